#pragma once
// Advert services under the test's control. They record every call and answer nothing by
// themselves: a request stays pending until the test fills it, fails it or (for video) reports
// it not filled; a shown advert stays up until the test closes it. Every answer is an event to
// the subscribers, as the real services send them. The answering calls return false, and send
// nothing, when there is nothing to answer (no pending request, nothing showing), so a test
// notices when the game never asked.
//
// A request counts only after the set-up the real services need: setup() before anything,
// bannerSetup() before bannerLoad(), interstitialSetup() before interstitialLoad(), configure()
// before request().
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ads.h"
#include "platform/services/handlers.h"
#include "platform/services/testing/call_log.h"

namespace vantor {

class ScriptedAdService final : public AdService {
 public:
  // ---- AdService; each call is recorded under its own name ("setup", "bannerLoad", ...)
  void setup(double stageWidth, double stageHeight, const std::string& appId) override;
  void onEvent(const Owner& owner, std::function<void(const AdEvent&)> handler) override;
  void bannerSetup(const std::string& unitId, BannerSize size) override;
  void bannerLoad(bool nonPersonalised) override;
  void bannerDispose() override;
  void bannerMove(double x, double y) override;
  double bannerHeight() const override { return bannerHeight_; }
  void interstitialSetup(const std::string& unitId) override;
  void interstitialLoad(bool nonPersonalised) override;
  void interstitialShow() override;
  void interstitialDispose() override;

  // ---- the test answers
  bool fillBanner();         // Loaded (banner): the banner shows
  bool failBanner();         // Failed (banner)
  bool fillInterstitial();   // Loaded (interstitial): ready to show
  bool failInterstitial();   // Failed (interstitial)
  bool closeInterstitial();  // Closed (interstitial): the showing one goes away
  void fire(const AdEvent& event) { handlers_.fire(event); }  // any other event
  // While set, interstitialShow() shows nothing even when one is ready.
  bool refuseShow = false;
  void setBannerHeight(double height) { bannerHeight_ = height; }

  // ---- what the game asked
  const CallLog& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  bool isSetUp() const { return setUp_; }
  const std::string& appId() const { return appId_; }
  double stageWidth() const { return stageWidth_; }
  double stageHeight() const { return stageHeight_; }
  bool lastRequestNonPersonalised() const { return lastNonPersonalised_; }

  const std::string& bannerUnitId() const { return bannerUnitId_; }
  bool bannerExists() const { return bannerExists_; }
  bool bannerRequestPending() const { return bannerPending_; }
  bool bannerShowing() const { return bannerShowing_; }
  double bannerX() const { return bannerX_; }
  double bannerY() const { return bannerY_; }

  const std::string& interstitialUnitId() const { return interstitialUnitId_; }
  bool interstitialExists() const { return interstitialExists_; }
  bool interstitialRequestPending() const { return interstitialPending_; }
  bool interstitialReady() const { return interstitialReady_; }
  bool interstitialShowing() const { return interstitialShowing_; }

 private:
  void send(AdEventType type, AdKind kind) { handlers_.fire(AdEvent{type, kind}); }

  CallLog calls_;
  OwnerHandlers<const AdEvent&> handlers_;
  bool setUp_ = false;
  std::string appId_;
  double stageWidth_ = 0, stageHeight_ = 0;
  bool lastNonPersonalised_ = false;
  double bannerHeight_ = 50;
  std::string bannerUnitId_;
  bool bannerExists_ = false, bannerPending_ = false, bannerShowing_ = false;
  double bannerX_ = 0, bannerY_ = 0;
  std::string interstitialUnitId_;
  bool interstitialExists_ = false, interstitialPending_ = false;
  bool interstitialReady_ = false, interstitialShowing_ = false;
};

class ScriptedVideoAdService final : public VideoAdService {
 public:
  // ---- VideoAdService; each call is recorded ("configure", "request", "show")
  bool supported() const override { return supported_; }
  void onEvent(const Owner& owner, std::function<void(const VideoEvent&)> handler) override;
  void configure(const VideoOptions& options, const std::string& appId,
                 const std::string& zoneId) override;
  void request(const std::string& zoneId) override;
  // True when the video was delivered, has not expired or been shown, and refuseShow is off.
  bool show(const Video& video) override;

  // ---- the test answers
  bool fillVideo();     // RequestFilled with a video of the oldest pending request's zone
  bool notFillVideo();  // RequestNotFilled with the zone of the oldest pending request
  bool closeVideo();    // Close with the showing video
  bool expireVideo();   // Expiring with the delivered video, which can no longer be shown
  void fire(const VideoEvent& event) { handlers_.fire(event); }  // any other event
  bool refuseShow = false;
  void setSupported(bool supported) { supported_ = supported; }

  // ---- what the game asked
  const CallLog& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  bool configured() const { return configured_; }
  const VideoOptions& options() const { return options_; }
  const std::string& appId() const { return appId_; }
  const std::string& zoneId() const { return zoneId_; }
  int pendingRequests() const { return static_cast<int>(pending_.size()); }
  const std::vector<std::string>& requestedZones() const { return requestedZones_; }
  // The delivered video waiting to be shown, if any.
  const std::optional<Video>& delivered() const { return delivered_; }
  bool showing() const { return showing_.has_value(); }

 private:
  CallLog calls_;
  OwnerHandlers<const VideoEvent&> handlers_;
  bool supported_ = true;
  bool configured_ = false;
  VideoOptions options_;
  std::string appId_, zoneId_;
  std::deque<std::string> pending_;
  std::vector<std::string> requestedZones_;
  std::optional<Video> delivered_;
  std::optional<Video> showing_;
};

}  // namespace vantor
