// Hint videos: before the first hint after each visit to the level-select page the player
// watches a video advert, and its close opens the level's walkthrough video page. Without a
// ready video, or once one has been watched, the page opens at once.
#include "shell/main_class.h"

namespace vantor {
namespace {

// The walkthrough page of the level being played, in the system browser; the game stays put.
void openWalkthroughLink(MainClass& main) {
  const auto levelNum = static_cast<std::size_t>(main.LEVEL_NUM);
  if (!main.isLevelNumber(main.LEVEL_NUM) || levelNum >= main.WalkIdArr.size()) return;
  main.services().browser.open(main.WalkIdArr[levelNum]);
}

}  // namespace

void MainClass::VideoAdExample() {
  const auto& links = services_.settings.walkthroughUrls;
  WalkIdArr.assign(links.begin(), links.end());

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

void MainClass::VideoRequestFun() {
  services_.video.request(services_.settings.videoZoneId);
}

void MainClass::handleInterstitialEvent(const VideoEvent& e) {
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
      RequestFilled = false;
      VideoRequestFun();
      if (HINT_PRESSED && !SCREEN_DISMISS) {
        // The hint is served: the clocks run again and the walkthrough opens.
        SCREEN_DISMISS = true;
        HINT_PRESSED = false;
        openWalkthroughLink(*this);
      }
      break;
    case VideoEventType::RequestFilled:
      if (hasInterstitialVideoAd) RequestFilled = true;
      break;
    case VideoEventType::RequestNotFilled:
      RequestFilled = false;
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

void MainClass::VideoShowFun() {
  if (hasInterstitialVideoAd && services_.video.show(interstitialVideoAd)) return;
  // The ready video can no longer be shown (it expired, or the service refused): the player
  // still gets the hint, and a fresh video is asked for the next one.
  RequestFilled = false;
  VideoRequestFun();
  HINT_PRESSED = false;
  openWalkthroughLink(*this);
}

void MainClass::HINT_CHECK_FUN() {
  if (services_.video.supported() && !SCREEN_DISMISS && RequestFilled) {
    // HINT_PRESSED stays set, so the level's clocks stay paused while the video plays; its
    // close opens the link. While play waits for the network no video shows.
    if (!gameInterPause) VideoShowFun();
  } else if (!SCREEN_DISMISS && HINT_PRESSED && !RequestFilled) {
    HINT_PRESSED = false;
    openWalkthroughLink(*this);
  } else if (SCREEN_DISMISS) {
    HINT_PRESSED = false;
    openWalkthroughLink(*this);
  }
}

}  // namespace vantor
