/*
 * Keeps one name-to-state table for keys and one for buttons, beside a device stick and a touch
 * stick. Set records an edge only when the held state really changes, and the queries look names
 * up through Find. Edges pile up until EndFrame wipes them, while a held state lasts until the
 * opposite Set. Save and Restore carry the tables and the device stick and leave the touch stick
 * untouched.
 */
#include "platform/services/input.h"

#include <algorithm>
#include <cmath>

namespace contrail {
namespace {

// NaN is tested first because std::clamp would hand it back unchanged: both of its comparisons are
// false.
float ClampAxis(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f); }

}  // namespace

void Input::SetStick(float x, float y, StickSource source) {
  stick_ = {ClampAxis(x), ClampAxis(y)};
  source_ = source;
}

void Input::SetTouchStick(glm::vec2 axes) {
  touchStick_ = {ClampAxis(axes.x), ClampAxis(axes.y)};
  touchHeld_ = true;
}

void Input::EndFrame() {
  keys_.EndFrame();
  buttons_.EndFrame();
}

void Input::Switches::Set(std::string_view name, bool down) {
  auto it = states_.find(name);
  if (it == states_.end()) it = states_.emplace(std::string(name), State{}).first;
  State& state = it->second;
  // Repeats of the same state (key repeat, a second hold) are not new edges.
  if (state.held == down) return;
  // A press and a release within one frame leave held false with both edges set, so a quick tap
  // still shows in WentDown.
  state.held = down;
  (down ? state.wentDown : state.wentUp) = true;
}

const Input::Switches::State* Input::Switches::Find(std::string_view name) const {
  const auto it = states_.find(name);
  return it == states_.end() ? nullptr : &it->second;
}

bool Input::Switches::Held(std::string_view name) const {
  const State* state = Find(name);
  return state && state->held;
}

bool Input::Switches::WentDown(std::string_view name) const {
  const State* state = Find(name);
  return state && state->wentDown;
}

bool Input::Switches::WentUp(std::string_view name) const {
  const State* state = Find(name);
  return state && state->wentUp;
}

void Input::Switches::EndFrame() {
  for (auto& [name, state] : states_) state.wentDown = state.wentUp = false;
}


Input::Snapshot Input::Save() const {
  return {keys_.Save(), buttons_.Save(), stick_, source_};
}

void Input::Restore(const Snapshot& snapshot) {
  keys_.Restore(snapshot.keys);
  buttons_.Restore(snapshot.buttons);
  stick_ = snapshot.stick;
  source_ = snapshot.source;
}

std::vector<Input::Switch> Input::Switches::Save() const {
  std::vector<Switch> switches;
  for (const auto& [name, state] : states_)
    if (state.held || state.wentDown || state.wentUp)
      switches.push_back({name, state.held, state.wentDown, state.wentUp});
  return switches;
}

void Input::Switches::Restore(const std::vector<Switch>& switches) {
  // Save skips switches at rest, so clearing first is what puts names absent from the snapshot
  // back at rest.
  states_.clear();
  for (const Switch& s : switches) states_[s.name] = {s.held, s.wentDown, s.wentUp};
}

}  // namespace contrail
