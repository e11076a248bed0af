/*
 * Invokes the matching bound event from each of the two component callbacks.
 */
#include "level/cross_promotion_enable_disable.h"

namespace contrail {

void CrossPromotionEnableDisable::OnEnable() { onEnable.Invoke(); }

void CrossPromotionEnableDisable::OnDisable() { onDisable.Invoke(); }

}  // namespace contrail
