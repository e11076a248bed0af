/*
 * Stores named booleans and reports a write only when it changes what a read would return.
 */
#include "platform/render/animator.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace contrail {

void Animator::SetBool(std::string_view name, bool value) {
  auto it = bools_.find(name);
  // Taken before the write below replaces it; a first write of false is stored but not reported.
  const bool before = it != bools_.end() && it->second;
  if (it == bools_.end())
    bools_.emplace(std::string(name), value);
  else
    it->second = value;
  if (before == value) return;
  log::Report("anim",
              object().name() + " " + std::string(name) + " = " + (value ? "true" : "false"));
}

bool Animator::GetBool(std::string_view name) const {
  const auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

}  // namespace contrail
