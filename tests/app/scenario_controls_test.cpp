// The scenario runner's pointer and stick commands on the on-screen controls.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/scenario_runner.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/storage/float_text.h"
#include "platform/ui/on_screen_controls.h"

namespace contrail {
namespace {

// Logs the fire control and the stick as the game reads them.
class ControlsProbe : public Component {
 public:
  // The stick is logged when it differs from the last value seen, starting at rest, so a stick
  // held still adds no lines.
  void OnFrame() override {
    const Input& input = engine().input;
    if (input.GetButtonDown("FireBool")) log::Info("FireBool down");
    if (input.GetButtonUp("FireBool")) log::Info("FireBool up");
    if (input.stick() != stick_) {
      stick_ = input.stick();
      log::Info("stick " + FloatText(stick_.x) + " " + FloatText(stick_.y));
    }
  }

 private:
  glm::vec2 stick_{0, 0};
};

// Controls: FireButton (virtual button), JoyStick (joystick)
void BuildCockpit(World& world) {
  SceneObject& controls = world.CreateObject("Controls");
  controls.AddComponent<ControlsProbe>();
  world.CreateObject("FireButton", &controls).AddComponent<VirtualButton>().button = "FireBool";
  Joystick& stick = world.CreateObject("JoyStick", &controls).AddComponent<Joystick>();
  stick.onMove.AddListener([] { log::Info("joystick moved"); });
  stick.onPointerUp.AddListener([] { log::Info("joystick released"); });
}

// The exit status is dropped; a failed run shows in the "fail:" line that ends the text.
std::string Play(const std::string& scenario) {
  RunnerOptions options;
  options.extraContent = [](Engine& e) { e.world.scenes.Register("Cockpit", 9, BuildCockpit); };
  std::istringstream in(scenario);
  std::ostringstream out;
  RunScenario(in, out, options);
  return out.str();
}

// The controls' own events are logged at the command, while the game's view of them comes with the
// next frame: "joystick moved" bears frame 1, "stick 0.5 -1" frame 2. Repeating the same stick
// position raises no second move, and letting go brings the stick back to 0 0. Numbers after a
// name count from 0, so "JoyStick 1" asks for a second one, which the scene lacks.
TEST(ScenarioControls, DownUpAndStickReachTheOnScreenControls) {
  EXPECT_EQ(Play(R"(boot Cockpit
down FireButton
frames 1
up FireButton
stick 0.5 -1
frames 1
stick 0.5 -1
up JoyStick
frames 1
show active JoyStick
down JoyStick 1
)"),
            R"(0 scene: Cockpit 9
1 log: FireBool down
1 log: joystick moved
2 log: FireBool up
2 log: stick 0.5 -1
2 log: joystick released
3 log: stick 0 0
3 active: JoyStick = true
fail: line 11: no button JoyStick
)");
}

}  // namespace
}  // namespace contrail
