#pragma once
// The built-in advert service. Offline there is no advert network: requests
// are only recorded and reported on the "ad" channel, and no rewarded video
// ever becomes ready, so the game takes its no-advert paths.
#include <vector>

namespace contrail {

struct AdRequest {
  enum class Kind { Banner, Interstitial, RewardedLoad, RewardedShow };
  Kind kind;
  int placement;
};

class AdService {
 public:
  void ShowBanner(int placement);
  void ShowInterstitial(int placement);
  void LoadRewardedVideo(int placement);
  void ShowRewardedVideo(int placement);
  bool IsRewardedVideoReady(int placement) const;

  // Every request so far, oldest first.
  const std::vector<AdRequest>& requests() const { return requests_; }

 private:
  void Record(AdRequest::Kind kind, int placement);

  std::vector<AdRequest> requests_;
};

}  // namespace contrail
