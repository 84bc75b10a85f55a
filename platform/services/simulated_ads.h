#pragma once
// Advert services that stand in for the phone's on the desktop in phone mode. They behave like
// the real ones as far as the game can tell: requests are filled a moment later on the game
// clock, the banner sits where the game moves it, a shown interstitial or video covers the
// stage until the player closes it, and every answer is an event. What they show are clips of
// the art (art/shell/adsim.json) placed on the stage's root above the main timeline, so the
// window and the runner's screenshots draw them and they take taps like everything else.
#include <optional>
#include <string>

#include "platform/core/scheduler.h"
#include "platform/display/player.h"
#include "platform/services/ads.h"
#include "platform/services/handlers.h"

namespace vantor {

// How long a simulated request takes to be filled.
inline constexpr Millis kSimulatedFillDelay = 400;

class SimulatedAdService final : public AdService {
 public:
  static constexpr double kBannerHeight = 50;

  explicit SimulatedAdService(Player& player, Millis fillDelay = kSimulatedFillDelay);
  ~SimulatedAdService() override;
  SimulatedAdService(const SimulatedAdService&) = delete;
  SimulatedAdService& operator=(const SimulatedAdService&) = delete;

  void setup(double stageWidth, double stageHeight, const std::string& appId) override;
  void onEvent(const Owner& owner, std::function<void(const AdEvent&)> handler) override;

  void bannerSetup(const std::string& unitId, BannerSize size) override;
  void bannerLoad(bool nonPersonalised) override;
  void bannerDispose() override;
  void bannerMove(double x, double y) override;
  double bannerHeight() const override { return kBannerHeight; }

  void interstitialSetup(const std::string& unitId) override;
  void interstitialLoad(bool nonPersonalised) override;
  void interstitialShow() override;
  void interstitialDispose() override;

  // ---- what is on the stage (null when nothing)
  const ClipPtr& bannerClip() const { return bannerClip_; }
  const ClipPtr& interstitialClip() const { return interstitialClip_; }
  bool interstitialReady() const { return interstitialReady_; }

 private:
  void send(AdEventType type, AdKind kind) { handlers_.fire(AdEvent{type, kind}); }
  void cancel(std::optional<TimerId>& timer);
  void fillBanner();
  void closeInterstitial();

  Player& player_;
  Millis fillDelay_;
  Owner owner_;
  OwnerHandlers<const AdEvent&> handlers_;
  bool setUp_ = false;
  bool bannerExists_ = false;
  double bannerX_ = 0, bannerY_ = 0;
  std::optional<TimerId> bannerFill_;
  ClipPtr bannerClip_;
  bool interstitialExists_ = false;
  bool interstitialReady_ = false;
  std::optional<TimerId> interstitialFill_;
  ClipPtr interstitialClip_;
};

class SimulatedVideoAdService final : public VideoAdService {
 public:
  // The simulated video plays this long before it can be closed.
  static constexpr int kVideoSeconds = 5;

  explicit SimulatedVideoAdService(Player& player, Millis fillDelay = kSimulatedFillDelay);
  ~SimulatedVideoAdService() override;
  SimulatedVideoAdService(const SimulatedVideoAdService&) = delete;
  SimulatedVideoAdService& operator=(const SimulatedVideoAdService&) = delete;

  bool supported() const override { return true; }
  void onEvent(const Owner& owner, std::function<void(const VideoEvent&)> handler) override;
  void configure(const VideoOptions& options, const std::string& appId,
                 const std::string& zoneId) override;
  void request(const std::string& zoneId) override;
  bool show(const Video& video) override;

  // ---- what is on the stage (null when nothing)
  const ClipPtr& videoClip() const { return videoClip_; }
  const std::optional<Video>& delivered() const { return delivered_; }

 private:
  void countDown();
  void closeVideo();

  Player& player_;
  Millis fillDelay_;
  Owner owner_;
  OwnerHandlers<const VideoEvent&> handlers_;
  bool configured_ = false;
  std::optional<Video> delivered_;
  std::optional<Video> showing_;
  std::optional<TimerId> countdown_;
  int secondsLeft_ = 0;
  ClipPtr videoClip_;
};

}  // namespace vantor
