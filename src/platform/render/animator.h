#pragma once
// An animator's parameters: named booleans that scene content sets to drive
// its animations (doors "open", passengers "Walk"). Playing the animations is
// the front end's; every change is reported on the "anim" channel as
// "OBJECT PARAM = true|false", so a scenario can see what would move.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace contrail {

class Animator : public Component {
 public:
  // A parameter never set reads false; setting the value it already holds is
  // no change and is not reported.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

 private:
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace contrail
