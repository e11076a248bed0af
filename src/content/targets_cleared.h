#pragma once
// A level's simple goal until its mission takes over: when the last target
// under this object is gone (shot down targets leave the hierarchy), the
// level is complete.
#include "platform/core/component.h"

namespace contrail::content {

class TargetsCleared : public Component {
 public:
  void OnFrame() override;

 private:
  bool reported_ = false;
};

}  // namespace contrail::content
