/*
 * Passes button presses on to the engine's adverts and requests the rewarded video ahead of its
 * showing.
 */
#include "menu/ads_helper.h"

#include "platform/engine.h"

namespace contrail {

void ADSHelper::OnFirstFrame() { engine().adverts.LoadRewardedVideo(kRewardedPlacement); }

void ADSHelper::ShowInterstial(int i) { engine().adverts.ShowInterstitial(i); }

void ADSHelper::ShowRewarded() {
  engine().adverts.ShowRewardedVideo(kRewardedPlacement);
  // Requested after the showing, so that the next press has its own video.
  engine().adverts.LoadRewardedVideo(kRewardedPlacement);
}

void ADSHelper::ShowBanner() { engine().adverts.ShowBanner(kBannerPlacement); }

}  // namespace contrail
