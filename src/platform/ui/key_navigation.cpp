#include "platform/ui/key_navigation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/input.h"
#include "platform/ui/widgets.h"

namespace contrail {
namespace {

constexpr std::array<std::string_view, 3> kPressKeys = {"Return", "Keypad Enter", "Pad A"};
constexpr std::array<std::string_view, 3> kNextKeys = {"Down", "Tab", "Pad Down"};
constexpr std::array<std::string_view, 2> kPreviousKeys = {"Up", "Pad Up"};
constexpr std::array<std::string_view, 2> kLeftKeys = {"Left", "Pad Left"};
constexpr std::array<std::string_view, 2> kRightKeys = {"Right", "Pad Right"};

// The panels shown, in the order they were shown: the last is in front.
struct ShownPanels {
  std::vector<Ref<Panel>> panels;
};

template <std::size_t N>
bool AnyWentDown(const Input& input, const std::array<std::string_view, N>& keys) {
  return std::any_of(keys.begin(), keys.end(), [&](auto key) { return input.GetKeyDown(key); });
}

template <std::size_t N>
bool AnyWentUp(const Input& input, const std::array<std::string_view, N>& keys) {
  return std::any_of(keys.begin(), keys.end(), [&](auto key) { return input.GetKeyUp(key); });
}

std::vector<Button*> PressableButtons(const SceneObject& panel) {
  std::vector<Button*> buttons;
  WalkHierarchy(panel, [&](const SceneObject& o) {
    if (!o.activeInHierarchy()) return Walk::SkipChildren;
    // A panel inside this one keeps its own buttons.
    if (&o != &panel && o.GetComponent<Panel>()) return Walk::SkipChildren;
    if (Button* button = o.GetComponent<Button>(); button && button->IsPressable())
      buttons.push_back(button);
    return Walk::Children;
  });
  return buttons;
}

// Pressed and released at once by a key: the pointer's down, up and click.
void Touch(PointerTarget& target, bool down) {
  if (down) {
    target.PointerDown();
    return;
  }
  if (!target.IsHeld()) return;
  target.PointerUp();
  if (auto* button = dynamic_cast<Button*>(&target)) button->Press();
}

}  // namespace

Panel* FrontPanel(World& world) {
  ShownPanels* shown = world.services.Find<ShownPanels>();
  if (!shown) return nullptr;
  for (auto it = shown->panels.rbegin(); it != shown->panels.rend(); ++it) {
    Panel* panel = it->TryGet();
    if (panel && panel->IsActiveAndEnabled() && !PressableButtons(panel->object()).empty())
      return panel;
  }
  return nullptr;
}

void Panel::OnEnable() {
  auto& shown = world().services.Own<ShownPanels>().panels;
  std::erase_if(shown, [&](const Ref<Panel>& p) { return !p || p.TryGet() == this; });
  shown.emplace_back(*this);
  focused_ = nullptr;  // back on the default
  pressing_ = nullptr;
}

void Panel::OnDisable() {
  if (auto* shown = world().services.Find<ShownPanels>())
    std::erase_if(shown->panels, [&](const Ref<Panel>& p) { return !p || p.TryGet() == this; });
  if (Button* held = pressing_.TryGet(); held && held->IsHeld()) held->PointerUp();
  pressing_ = nullptr;
}

bool Panel::IsFront() const { return FrontPanel(world()) == this; }

Button* Panel::Focused() const {
  const std::vector<Button*> buttons = PressableButtons(object());
  const auto pressable = [&](Button* b) {
    return b && std::find(buttons.begin(), buttons.end(), b) != buttons.end();
  };
  if (Button* focused = focused_.TryGet(); pressable(focused)) return focused;
  if (Button* preferred = defaultButton.TryGet(); pressable(preferred)) return preferred;
  return buttons.empty() ? nullptr : buttons.front();
}

void Panel::MoveFocus(int step) {
  const std::vector<Button*> buttons = PressableButtons(object());
  if (buttons.empty()) return;
  const auto at = std::find(buttons.begin(), buttons.end(), Focused());
  const int count = static_cast<int>(buttons.size());
  const int index = static_cast<int>(at - buttons.begin());
  focused_ = buttons[static_cast<std::size_t>(((index + step) % count + count) % count)];
}

void Panel::OnFrame() {
  const Input* input = world().services.Find<Input>();
  if (!input) return;
  // The key's release clicks what its press held, even if the panel went behind another.
  if (Button* held = pressing_.TryGet(); held && AnyWentUp(*input, kPressKeys)) {
    pressing_ = nullptr;
    Touch(*held, false);
    return;
  }
  if (!IsFront()) return;
  if (AnyWentDown(*input, kNextKeys)) MoveFocus(1);
  if (AnyWentDown(*input, kPreviousKeys)) MoveFocus(-1);
  // A turn is one whole press: a carousel moves once per key, on its way down.
  for (const auto& [keys, button] : {std::pair{kLeftKeys, &leftButton}, std::pair{kRightKeys, &rightButton}})
    if (Button* turn = button->TryGet(); turn && turn->IsPressable() && AnyWentDown(*input, keys)) {
      turn->PointerDown();
      Touch(*turn, false);
    }
  if (AnyWentDown(*input, kPressKeys) && !pressing_) {
    if (Button* button = Focused()) {
      pressing_ = button;
      Touch(*button, true);
      // Down and up within one frame, as a scenario's tap may be.
      if (AnyWentUp(*input, kPressKeys)) {
        pressing_ = nullptr;
        Touch(*button, false);
      }
    }
  }
}

void ControlShortcut::OnFrame() {
  const Input* input = world().services.Find<Input>();
  auto* target = object().GetComponent<PointerTarget>();
  if (!input || !target) return;
  // A release first: let go and pressed again between two frames is a
  // release and a new press, as two quick touches would be.
  // Read before the release, which may let go of the control itself.
  const bool held = input->GetButton(control);
  const bool wentDown = input->GetButtonDown(control);
  if (pressing_ && (input->GetButtonUp(control) || !held)) {
    pressing_ = false;
    Touch(*target, false);
  }
  if (wentDown && held && !target->IsHeld()) {
    Touch(*target, true);
    pressing_ = target->IsHeld();
  }
}

void ControlShortcut::OnDisable() { pressing_ = false; }

}  // namespace contrail
