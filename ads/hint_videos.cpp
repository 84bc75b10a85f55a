// Hint videos: before the first hint after each visit to the level-select page the player
// watches a video advert, and its close opens the level's walkthrough video page. Without a
// ready video, or once one has been watched, the page opens at once.
#include "ads/advert_flow.h"

namespace vantor {

// The walkthrough page of the level being played, in the system browser; the game stays put.
void AdvertFlow::openWalkthroughLink() {
  if (flags_.LEVEL_NUM < 1 || static_cast<std::size_t>(flags_.LEVEL_NUM) >= WalkIdArr.size())
    return;
  services_.browser.open(WalkIdArr[static_cast<std::size_t>(flags_.LEVEL_NUM)]);
}

void AdvertFlow::VideoAdExample() {
  WalkIdArr.assign(1, std::string());
  for (int level = 1; level <= host_.levelCount(); ++level)
    WalkIdArr.push_back(services_.settings.walkthroughUrl(level));

  VideoAdService& video = services_.video;
  // The player's consent is required and has not been given: no personal data goes with it.
  VideoOptions options;
  options.consentRequired = true;
  options.consent = "0";
  if (!video.supported()) return;
  video.onEvent(owner_, [this](const VideoEvent& e) { handleInterstitialEvent(e); });
  cur_app_id = services_.settings.videoAppId;
  cur_video_zone = services_.settings.videoZoneId;
  video.configure(options, cur_app_id, cur_video_zone);
}

void AdvertFlow::VideoRequestFun() {
  services_.video.request(services_.settings.videoZoneId);
}

void AdvertFlow::handleInterstitialEvent(const VideoEvent& e) {
  const std::string& videoZone = services_.settings.videoZoneId;
  if (e.hasVideo) {
    zoneStr = e.video.zoneId;
    if (zoneStr == videoZone) {
      interstitialVideoAd = e.video;
      hasInterstitialVideoAd = true;
    }
  } else if (e.hasZone) {
    zoneStr = e.zoneId;
  }

  switch (e.type) {
    case VideoEventType::Close:
      flags_.RequestFilled = false;
      VideoRequestFun();
      if (flags_.HINT_PRESSED && !flags_.SCREEN_DISMISS) {
        // The hint is served: the clocks run again and the walkthrough opens.
        flags_.SCREEN_DISMISS = true;
        flags_.HINT_PRESSED = false;
        openWalkthroughLink();
      }
      break;
    case VideoEventType::RequestFilled:
      if (hasInterstitialVideoAd) flags_.RequestFilled = true;
      break;
    case VideoEventType::RequestNotFilled:
      flags_.RequestFilled = false;
      retryLater(AdRequest::Video);
      break;
    case VideoEventType::Click:
    case VideoEventType::Expiring:
    case VideoEventType::InAppPurchase:
    case VideoEventType::LeftApplication:
    case VideoEventType::Open:
      break;
  }
}

void AdvertFlow::VideoShowFun() {
  if (hasInterstitialVideoAd && services_.video.show(interstitialVideoAd)) return;
  // The ready video can no longer be shown (it expired, or the service refused): the player
  // still gets the hint, and a fresh video is asked for the next one.
  flags_.RequestFilled = false;
  VideoRequestFun();
  flags_.HINT_PRESSED = false;
  openWalkthroughLink();
}

void AdvertFlow::HINT_CHECK_FUN() {
  if (services_.video.supported() && !flags_.SCREEN_DISMISS && flags_.RequestFilled) {
    // HINT_PRESSED stays set, so the level's clocks stay paused while the video plays; its
    // close opens the link. While play waits for the network no video shows.
    if (!flags_.gameInterPause) VideoShowFun();
  } else if (!flags_.SCREEN_DISMISS && flags_.HINT_PRESSED && !flags_.RequestFilled) {
    flags_.HINT_PRESSED = false;
    openWalkthroughLink();
  } else if (flags_.SCREEN_DISMISS) {
    flags_.HINT_PRESSED = false;
    openWalkthroughLink();
  }
}

}  // namespace vantor
