/*
 * Each enabling starts the named wait, whose end deactivates the whole object and not just this
 * component.
 */
#include "level/generic_coroutine.h"

#include "platform/core/scene_object.h"

namespace contrail {

void GenericCoroutine::OnEnable() { StartSequence("Wait", Wait(kHideAfter)); }

Sequence GenericCoroutine::Wait(float waitTime) {
  co_await WaitSeconds{waitTime};
  object().SetActive(false);
}

}  // namespace contrail
