#pragma once
// One run of the trial ground as a new player flies it with the assist:
// chase mode on, fire held, nothing else. Used by the engagement tests and
// the trial-ground measurements.
#include <functional>
#include <memory>
#include <string>

#include "content/content.h"
#include "content/flight_range_trial.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/kits/damage.h"
#include "platform/storage/temp_folder.h"

namespace contrail::testing {

struct TrialResult {
  int destroyed = 0;      // enemies down
  double clearedAt = -1;  // game seconds when the last fell; -1 if not all did
  bool playerDestroyed = false;
  int playerHitPoints = 0;  // left at the end
};

struct TrialSetup {
  std::string enemy = "ai";
  int enemies = 3;
  float skill = 0.0f;
  unsigned seed = 1;
  double gameSeconds = 120;  // the run ends here at the latest
};

inline TrialResult RunTrialGround(const TrialSetup& setup) {
  const TempFolder folder("contrail-trial");
  Engine engine(EngineOptions{folder.path()});
  content::Install(engine);
  engine.settings.Set("range_enemy", setup.enemy);
  engine.settings.Set("range_enemies", std::to_string(setup.enemies));
  engine.settings.Set("range_skill", std::to_string(setup.skill));
  engine.settings.Set("range_seed", std::to_string(setup.seed));
  World& world = engine.world;
  world.BootScene("FlightRange");
  constexpr double kFrame = 1.0 / 60;
  const auto frame = [&] {
    world.Frame(kFrame);
    engine.input.EndFrame();
  };
  frame();
  engine.input.SetButton("ChaseBool", true);
  frame();
  engine.input.SetButton("ChaseBool", false);
  engine.input.SetButton("FireBool", true);

  const Ref<SceneObject> player = world.FindWithTag("Player");
  SceneObject* refereeObject = world.FindByName("RangeReferee");
  const Ref<content::RangeReferee> counts =
      refereeObject ? refereeObject->GetComponent<content::RangeReferee>() : nullptr;
  const Ref<DamageManager> health = player ? player->GetComponent<DamageManager>() : nullptr;
  TrialResult result;
  while (world.clock.gameTime < setup.gameSeconds && counts) {
    frame();
    result.playerHitPoints = health ? health->hitPoints : 0;
    result.destroyed = counts->destroyed();
    if (result.destroyed == setup.enemies) {
      result.clearedAt = world.clock.gameTime;
      break;
    }
    if (!player) {
      result.playerDestroyed = true;
      break;
    }
  }
  return result;
}

}  // namespace contrail::testing
