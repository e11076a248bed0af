#pragma once
// The player's plane as the game builds it, over the ground with the flight
// HUD, in a booted "Flight" scene with real physics; flown frame by frame as
// the front end does, clearing the input's edges after each frame.
#include <glm/vec3.hpp>

#include "content/cone_template.h"
#include "content/flight_range_parts.h"
#include "platform/core/scene_object.h"
#include "support/engine_test.h"

namespace contrail::testing {

class FlightTest : public EngineTest {
 protected:
  void RegisterScenes(SceneRegistry& scenes) override {
    scenes.Register("Flight", 0, [this](World& w) {
      content::AddGround(w);
      content::AddFlightHud(w);
      plane = content::AddPlayerPlane(w, {0, 300, 0});
      AddTraffic(w);
    });
  }
  // Whatever else the scene holds from the start.
  virtual void AddTraffic(World&) {}

  void SetUp() override {
    EngineTest::SetUp();
    content::AddConeTemplate(engine->resources);
    world().BootScene("Flight");
  }

  void Frame() {
    world().Frame(kFrame);
    engine->input.EndFrame();
  }
  // Runs frames until `done` holds or `seconds` of game time have passed.
  template <class Done>
  bool FlyUntil(double seconds, Done done) {
    const double end = world().clock.gameTime + seconds;
    while (world().clock.gameTime < end) {
      Frame();
      if (done()) return true;
    }
    return false;
  }

  Ref<SceneObject> plane;
};

}  // namespace contrail::testing
