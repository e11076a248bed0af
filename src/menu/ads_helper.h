#pragma once
// Advert requests for buttons placed in the scenes: interstitials by
// placement, the rewarded video of placement 7 and the banner of placement 0.
#include "platform/core/component.h"

namespace contrail {

class ADSHelper : public Component {
 public:
  static constexpr int kRewardedPlacement = 7;
  static constexpr int kBannerPlacement = 0;

  // Has the rewarded video loading before anyone asks for it.
  void OnFirstFrame() override;

  void ShowInterstial(int i);
  // Shows the rewarded video and loads the next one.
  void ShowRewarded();
  void ShowBanner();
};

}  // namespace contrail
