// Level 5: the open sea. The carrier's fighters first, then the carrier
// itself: its marker turns into a lock once it has been in view for 3 s, and
// the lock completes when the player has read the objective (its OK raises
// MainTargetLock::onUiOk).
#include "combat/main_target_lock.h"
#include "combat/render_arrow_on_enemy.h"
#include "content/levels.h"
#include "content/mission_setup.h"
#include "content/widgets.h"
#include "level/enemy_find.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/minimap.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

// The marker drawn over a target, with the distance label the lock shows.
std::shared_ptr<const Template> MarkerTemplate() {
  static const auto made = std::make_shared<const Template>(
      Template{"EnemyPointer", [](SceneObject& root) {
                 root.SetTag("EnemyPointer");
                 root.AddComponent<Image>().color = {1.0f, 0.3f, 0.2f, 1.0f};
                 SceneObject& label = root.world().CreateObject("Distance", &root);
                 label.AddComponent<TextLabel>().text = "CARRIER";
                 label.SetActive(false);
               }});
  return made;
}

void MarkTarget(LevelContext& level, SceneObject& target) {
  RenderArrowOnEnemy& marker = target.AddComponent<RenderArrowOnEnemy>();
  marker.arrowImage = MarkerTemplate();
  marker.canvas = MissionCanvas(level);
  marker.droneCam = level.mainCamera;
}

void BuildCarrierStrike(LevelContext& level) {
  AddLandscape(level, Landscape::Sea);
  MainTargetLock::onUiOk = false;  // shared by every lock; each load starts unconfirmed

  SceneObject& wing = AddGroup(level, "AirWing");
  for (int k = 0; k < 3; ++k) {
    SceneObject& fighter =
        AddFighter(level, wing, "CarrierFighter",
                   {-600.0f + 600.0f * static_cast<float>(k), 500.0f, 5000.0f}, 180.0f, 0.35f);
    MarkTarget(level, fighter);
  }
  CloseGroup(level, wing, "Logic");

  SceneObject& strike = AddGroup(level, "Carrier");
  SceneObject& carrier =
      AddGroundTarget(level, strike, "Carrier", 0.0f, 9000.0f, 400, {40.0f, 18.0f, 250.0f});
  carrier.GetComponent<MapItem>()->SetEnabled(false);  // on the map once locked
  MarkTarget(level, carrier);
  SceneObject& hull = level.world.CreateObject("Hull", &carrier);
  hull.AddComponent<MeshRenderer>();
  MainTargetLock& lock = hull.AddComponent<MainTargetLock>();
  lock.target = engine().resources.Load<Sprite>("UI/TargetLock");
  // "CARRIER IN RANGE" over the ship while anything is within 1.5 km of it.
  SceneObject& range = level.world.CreateObject("AlertRange", &hull);
  range.AddComponent<SphereCollider>().isTrigger = true;
  range.GetComponent<SphereCollider>()->radius = 1500.0f;
  SceneObject& alertCanvas = level.world.CreateObject("ExCanvas", &range);
  alertCanvas.AddComponent<Canvas>();
  TextLabel& alert = AddLabel(level.world, "ExclamationText", alertCanvas, "CARRIER IN RANGE");
  alert.color = {1.0f, 0.75f, 0.2f, 1.0f};
  alert.SetEnabled(false);
  alert.object().AddComponent<WorldMarker>().target = carrier;  // said over the ship
  range.AddComponent<EnemyFind>();
  lock.targetObj = carrier;
  lock.fpsCamera = level.mainCamera;
  CloseGroup(level, strike, "Logic");

  AddLevelFlow(
      level, {0.0f, 380.0f, 0.0f}, 0.0f,
      {{"The carrier has launched its air wing: three fighters, marked on your screen. Clear "
        "the sky.",
        &wing},
       {"Now the carrier. Keep it in view until the marker locks, then go in low and put it on "
        "the bottom of the sea.",
        &strike}});
  // Reading the objective confirms the lock.
  level.level.Find("MissionCanvas/ObjectivePanel/okeyObj")
      ->GetComponent<Button>()
      ->onClick.AddListener([] { MainTargetLock::onUiOk = true; });
  AddFuelTank(level, 0.0f);
}

}  // namespace

const ShippedLevel kCarrierStrike{
    .title = "Carrier Strike",
    .description =
        "Over open sea: clear the carrier's air wing, lock onto the carrier and send it to "
        "the bottom.",
    .objective = "Shoot down 3 fighters, lock on and sink the carrier",
    .picture = "carrier_strike",
    .totalEnemies = 4,
    .maxInWaves = 3,
    .build = BuildCarrierStrike};

}  // namespace contrail::content
