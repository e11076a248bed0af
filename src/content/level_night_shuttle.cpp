// Level 7: the airfield at night, a stop-and-wait mission. Taxi to each
// passenger stop and hold still; the doors open, the passengers walk to them
// and board. Each stop's fade picture ("Boarded") is its task's target and
// removes itself a second after it shows. Then take off: a saboteur's truck
// is driving for the fuel depot, and if it parks there for 2 s (the depot's
// hold-still spot) the depot goes up and the mission fails.
#include <array>
#include <string>

#include "content/ground_start.h"
#include "content/levels.h"
#include "content/mission_setup.h"
#include "content/scenery.h"
#include "content/widgets.h"
#include "level/destroy_it.h"
#include "level/in_check.h"
#include "level/on_event.h"
#include "level/player_move.h"
#include "missions/bus_parking.h"
#include "missions/parking_spot_collider.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/kits/ground_vehicle.h"
#include "platform/kits/navigation_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/widgets.h"

namespace contrail::content {
namespace {

constexpr float kApronY = 0.0f;  // the airfield is flat around the runway
constexpr float kSecondStand = 520.0f;

// The lines painted round a stand on the apron and an arrow over it, so a
// taxiing player sees where to stop; they show while the stand is on.
void PaintStand(LevelContext& level, SceneObject& stand, glm::vec2 size, float groundBelow) {
  static const std::shared_ptr<Material> paint = Paint("StandLines", {0.95f, 0.8f, 0.2f, 1.0f});
  constexpr float kLine = 1.0f, kHeight = 0.2f;
  const float y = -groundBelow + 0.5f + kHeight / 2;  // on the runway's top
  const glm::vec2 half = size / 2.0f;
  for (const float side : {-1.0f, 1.0f}) {
    AddBoxModel(level.world, stand, {kLine, kHeight, size.y}, paint).transform().localPosition = {
        side * half.x, y, 0.0f};
    AddBoxModel(level.world, stand, {size.x, kHeight, kLine}, paint).transform().localPosition = {
        0.0f, y, side * half.y};
  }
  SceneObject& canvas = level.world.CreateObject("Canvas", &stand);
  canvas.AddComponent<Canvas>();
  AddImage(level.world, "Indicator", canvas, {0.95f, 0.8f, 0.2f, 1.0f})
      .object()
      .AddComponent<WorldMarker>()
      .target = stand;
}

// A task whose target is the stop's fade picture.
SceneObject& BoardingTask(LevelContext& level, const std::string& name) {
  SceneObject& task = AddGroup(level, name);
  SceneObject& faded = level.world.CreateObject("Boarded", &task);
  faded.AddComponent<Image>().color = {0, 0, 0, 0.6f};
  faded.AddComponent<DestroyIt>();
  faded.SetActive(false);
  CloseGroup(level, task, "Logic");
  return task;
}

BusParking& Stop(LevelContext& level, const std::string& name, int station, float z,
                 SceneObject* faded) {
  SceneObject& stop = AddMarker(level, level.level, name, {0.0f, kApronY + 10.0f, z});
  BoxCollider& volume = stop.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.size = {60.0f, 20.0f, 100.0f};
  PaintStand(level, stop, {volume.size.x, volume.size.z}, 10.0f);
  BusParking& parking = stop.AddComponent<BusParking>();
  parking.Station = station;
  parking.FadingImg = faded;
  SceneObject& cam = AddMarker(level, stop, "parkingCam", {40.0f, 8.0f, 0.0f});
  // Across the stand and down on the plane and the passengers' walk to it.
  cam.transform().SetLocalEulerAngles({25.0f, -90.0f, 0.0f});
  cam.AddComponent<Camera>().depth = 1.0f;  // shown over the main camera while it is on
  cam.AddComponent<PlayerMove>();           // W, A, S, D nudge the boarding view
  // No steering while the passengers board: the joystick goes with the view.
  OnEvent& relay = cam.AddComponent<OnEvent>();
  const Ref<SceneObject> stick = level.hud.Find("Joystick");
  relay.onEnable.AddListener([stick] {
    if (SceneObject* s = stick.TryGet()) s->SetActive(false);
  });
  relay.onDisable.AddListener([stick] {
    if (SceneObject* s = stick.TryGet()) s->SetActive(true);
  });
  cam.SetActive(false);
  parking.parkingCam = cam;
  for (int k = 0; k < 3; ++k) {
    SceneObject& walker =
        AddMarker(level, stop, "Passenger", {25.0f, -9.0f, -6.0f + 6.0f * static_cast<float>(k)});
    // Coats of three colours, so the three read as people apart.
    static const std::array<std::shared_ptr<Material>, 3> coats = {
        Paint("Passenger", {0.85f, 0.5f, 0.25f, 1.0f}),
        Paint("Passenger", {0.3f, 0.5f, 0.85f, 1.0f}),
        Paint("Passenger", {0.75f, 0.75f, 0.7f, 1.0f})};
    AddPerson(level.world, walker, coats[static_cast<std::size_t>(k)]);
    walker.AddComponent<Animator>();
    NavigationAgent& agent = walker.AddComponent<NavigationAgent>();
    agent.speed = 1.5f;
    agent.SetEnabled(false);
    parking.WalkingPassengers.push_back(walker);
  }
  parking.PassengerAnim.resize(3);
  parking.NavMesh.resize(3);
  return parking;
}

// What the stops look for on the plane: its doors, the door the passengers
// walk to, and the seated passengers shown once they are aboard.
void AddCabin(LevelContext& level, SceneObject& plane) {
  SceneObject& doors = level.world.CreateObject("Doors", &plane);
  doors.SetTag("Doors");
  doors.AddComponent<Animator>();
  AddMarker(level, plane, "Dest1", {3.0f, -1.0f, 1.0f}).SetTag("Dest1");
  level.world.CreateObject("SittingPassengers", &plane).SetTag("OnBusPass");
}

void BuildNightShuttle(LevelContext& level) {
  AddLandscape(level, Landscape::NightAirfield);
  AddRunway(level, 1000.0f, 3000.0f);
  AddRunwayLights(level, 1000.0f, 3000.0f);
  level.level.AddComponent<GroundStart>();
  for (const Ref<SceneObject>& plane : level.planes) AddCabin(level, *plane);

  SceneObject& first = BoardingTask(level, "FirstStop");
  SceneObject& second = BoardingTask(level, "SecondStop");
  BusParking& stop1 = Stop(level, "Stand1", 0, 0.0f, &first.child(0));
  BusParking& stop2 = Stop(level, "Stand2", 1, kSecondStand, &second.child(0));
  // "IN" on the HUD while the plane is inside the second stand, said so beside it.
  stop2.object().AddComponent<InCheck>();
  SceneObject& canvas = MissionCanvas(level);
  TextLabel& meaning = AddLabel(level.world, "StandSign", canvas, "Inside the second stand:");
  meaning.fontSize = kBodyText;
  meaning.alignment = TextAlign::Left;
  meaning.object().AddComponent<WidgetRect>().At({0.5f, 1}, {-90, -70}, {330, 40});
  TextLabel& sign = AddLabel(level.world, "Text", canvas, "OUT");
  sign.fontSize = 30;
  sign.bold = true;
  sign.color = {1.0f, 0.85f, 0.35f, 1};
  sign.object().AddComponent<WidgetRect>().At({0.5f, 1}, {130, -70}, {90, 40});
  stop1.parking2 = stop2.object();
  // The second stop waits for its turn, so it finds the seated passengers
  // still shown when it comes on.
  stop2.object().SetActive(false);

  SceneObject& saboteur = AddGroup(level, "Saboteur");
  AddVehicle(level, saboteur, "SaboteurTruck", {{-300.0f, 3400.0f}, {-300.0f, 1600.0f}}, 10.0f, 60)
      .GetComponent<GroundVehicle>()
      ->loop = false;  // it stops on the depot's pad
  CloseGroup(level, saboteur, "Logic");

  SceneObject& depot = AddMarker(level, level.level, "FuelDepot", {-300.0f, 10.0f, 1600.0f});
  BoxCollider& pad = depot.AddComponent<BoxCollider>();
  pad.isTrigger = true;
  pad.size = {40.0f, 20.0f, 40.0f};
  ParkingSpotCollider& spot = depot.AddComponent<ParkingSpotCollider>();
  spot.Station = 0;  // not the last: a truck parked there accomplishes no mission of ours
  spot.Spinner = AddImage(level.world, "Spinner", MissionCanvas(level)).object();
  SceneObject& blast = AddFailZone(level, "DepotBlast", {-300.0f, 10.0f, 1600.0f}, {60, 40, 60});
  blast.SetActive(false);
  spot.FadingImg = blast;

  AddLevelFlow(level, {0.0f, kApronY + 2.0f, 0.0f}, 0.0f,
               {{"Night shuttle. Three passengers wait at your stand: hold still until the "
                 "doors close behind them.",
                 &first},
                {"Taxi down to the second stand, 500 m on: open the throttle a little, brake, "
                 "and stop inside it.",
                 &second},
                {"A saboteur's truck is making for the fuel depot. Take off and stop it before "
                 "it parks there.",
                 &saboteur}});
  AddFuelTank(level, 0.0f);
}

}  // namespace

const ShippedLevel kNightShuttle{
    .title = "Night Shuttle",
    .description =
        "At night on the home airfield: taxi to the stands, board the passengers, then stop "
        "a saboteur.",
    .objective = "Board 2 stands of passengers, then destroy the saboteur's truck",
    .picture = "night_shuttle",
    .totalEnemies = 1,
    .maxInWaves = 1,
    .build = BuildNightShuttle};

}  // namespace contrail::content
