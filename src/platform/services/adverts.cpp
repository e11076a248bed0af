/*
 * Funnels the four advert calls into one recorder, which appends the kind and placement to a list
 * and then logs them as text, such as "banner 3" for a banner at placement 3.
 */
#include "platform/services/adverts.h"

#include <string>

#include "platform/core/log.h"

namespace contrail {
namespace {

const char* ReportName(AdRequest::Kind kind) {
  switch (kind) {
    case AdRequest::Kind::Banner:
      return "banner";
    case AdRequest::Kind::Interstitial:
      return "interstitial";
    case AdRequest::Kind::RewardedLoad:
      return "rewarded-load";
    case AdRequest::Kind::RewardedShow:
      return "rewarded-show";
  }
  // Reached only by a value outside the enumeration; with no default case above, a compiler can
  // warn about a kind left without a name.
  return "unknown";
}

}  // namespace

void AdService::ShowBanner(int placement) { Record(AdRequest::Kind::Banner, placement); }
void AdService::ShowInterstitial(int placement) {
  Record(AdRequest::Kind::Interstitial, placement);
}
void AdService::LoadRewardedVideo(int placement) {
  Record(AdRequest::Kind::RewardedLoad, placement);
}
void AdService::ShowRewardedVideo(int placement) {
  Record(AdRequest::Kind::RewardedShow, placement);
}

bool AdService::IsRewardedVideoReady(int /*placement*/) const { return false; }

void AdService::Record(AdRequest::Kind kind, int placement) {
  requests_.push_back({kind, placement});
  log::Report("ad", std::string(ReportName(kind)) + " " + std::to_string(placement));
}

}  // namespace contrail
