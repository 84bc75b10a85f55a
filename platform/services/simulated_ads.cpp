/*
 * Plays adverts on the game's own scheduler: a load or request starts a timer, and when it ends
 * the service marks the advert ready or places the banner, then fires an event to the subscribed
 * handlers. Showing puts a clip on the stage's root, and a tap on its close button removes it and
 * fires the closing event. A banner or interstitial needs setup(), then its own setup call, then a
 * load; a video needs configure(), request() and show() with the delivered zone. A load, request
 * or show made too early is dropped without an event.
 */
#include "platform/services/simulated_ads.h"

#include <string>
#include <utility>

namespace vantor {
namespace {

// The art's stand-ins (art/shell/adsim.json) and the children the services drive.
constexpr const char* kBannerSymbol = "AdSim.Banner";
constexpr const char* kInterstitialSymbol = "AdSim.Interstitial";
constexpr const char* kVideoSymbol = "AdSim.Video";
constexpr const char* kCloseButton = "closeBtn";
constexpr const char* kCountdown = "countdown";

// Empties the caller's own pointer, because a null clip member is how the services tell that
// nothing is showing. A clip that has already lost its parent is just released.
void takeOffStage(ClipPtr& clip) {
  if (!clip) return;
  if (Clip* parent = clip->parent()) parent->removeChild(*clip);
  clip.reset();
}

ClipPtr placeOnTop(Player& player, const char* symbol, std::string name) {
  Stage& stage = player.stage();
  ClipPtr clip = Clip::create(stage.library(), symbol, std::move(name));
  stage.root().addChild(clip);
  return clip;
}

// A full-screen advert covers everything while it shows, also what the game places later.
void keepOnTop(Player& player, const ClipPtr& clip) {
  // Does nothing for a null clip or one no longer directly under the root, so the frame hooks can
  // call it while no advert shows. With four children the top index is 3, and a clip already there
  // is left alone.
  if (!clip || clip->parent() != &player.stage().root()) return;
  Clip& root = player.stage().root();
  const int top = root.numChildren() - 1;
  if (root.childIndex(*clip) != top) root.setChildIndex(*clip, top);
}

void onClose(const ClipPtr& overlay, const Owner& owner, std::function<void()> close) {
  const ClipPtr button = overlay->child(kCloseButton);
  if (!button) return;
  button->setButtonMode(true);
  button->addListener(MouseEventType::Tap, owner, "close",
                      [close = std::move(close)](const MouseEvent&) { close(); });
}

}  // namespace

// ---- banner and interstitial

SimulatedAdService::SimulatedAdService(Player& player, Millis fillDelay)
    : player_(player), fillDelay_(fillDelay) {
  // The hook reads the member each time it runs, so it follows whichever interstitial is showing
  // at that moment.
  player_.addFrameHook(owner_, [this] { keepOnTop(player_, interstitialClip_); });
}

SimulatedAdService::~SimulatedAdService() {
  // The clips sit under the player's root, which this object does not own, so they are taken off
  // explicitly. No closing event is sent.
  takeOffStage(bannerClip_);
  takeOffStage(interstitialClip_);
}

void SimulatedAdService::cancel(std::optional<TimerId>& timer) {
  if (timer) player_.scheduler().cancel(*timer);
  timer.reset();
}

void SimulatedAdService::setup(double, double, const std::string&) {
  setUp_ = true;
}

void SimulatedAdService::onEvent(const Owner& owner, std::function<void(const AdEvent&)> handler) {
  handlers_.set(owner, std::move(handler));
}

void SimulatedAdService::bannerSetup(const std::string&, BannerSize) {
  // A new banner replaces the old one, which goes with its request.
  cancel(bannerFill_);
  takeOffStage(bannerClip_);
  // Before setup() this stays false, and bannerLoad() then ignores its calls.
  bannerExists_ = setUp_;
}

void SimulatedAdService::bannerLoad(bool) {
  if (!bannerExists_) return;
  // A repeated load restarts the wait: with a delay of 400, loads at 0 and 300 give one fill at
  // 700.
  cancel(bannerFill_);
  bannerFill_ = player_.scheduler().delay(owner_, fillDelay_, [this] {
    bannerFill_.reset();
    fillBanner();
  });
}

void SimulatedAdService::fillBanner() {
  // A reload while the banner is up keeps its clip and only reports Loaded again.
  if (!bannerClip_) {
    bannerClip_ = placeOnTop(player_, kBannerSymbol, "simulatedBanner");
    bannerClip_->setPosition(bannerX_, bannerY_);
    // The new banner was just added above everything, so a showing interstitial is lifted back at
    // once instead of at the next frame hook.
    keepOnTop(player_, interstitialClip_);
  }
  send(AdEventType::Loaded, AdKind::Banner);
}

void SimulatedAdService::bannerDispose() {
  cancel(bannerFill_);
  takeOffStage(bannerClip_);
  bannerExists_ = false;
}

void SimulatedAdService::bannerMove(double x, double y) {
  // Kept even while no banner is up: fillBanner() places the next one here, also after a dispose.
  bannerX_ = x;
  bannerY_ = y;
  if (bannerClip_) bannerClip_->setPosition(x, y);
}

void SimulatedAdService::interstitialSetup(const std::string&) {
  // A fresh interstitial; one that is showing stays until the player closes it.
  cancel(interstitialFill_);
  interstitialReady_ = false;
  interstitialExists_ = setUp_;
}

void SimulatedAdService::interstitialLoad(bool) {
  if (!interstitialExists_) return;
  cancel(interstitialFill_);
  interstitialFill_ = player_.scheduler().delay(owner_, fillDelay_, [this] {
    interstitialFill_.reset();
    interstitialReady_ = true;
    send(AdEventType::Loaded, AdKind::Interstitial);
  });
}

void SimulatedAdService::interstitialShow() {
  // Like the real service: nothing shows until one has loaded.
  if (!interstitialReady_ || interstitialClip_) return;
  // Each load is good for one showing; the next needs another load, which may already run while
  // this one is up.
  interstitialReady_ = false;
  interstitialClip_ = placeOnTop(player_, kInterstitialSymbol, "simulatedInterstitial");
  onClose(interstitialClip_, owner_, [this] { closeInterstitial(); });
  send(AdEventType::Opened, AdKind::Interstitial);
}

void SimulatedAdService::closeInterstitial() {
  if (!interstitialClip_) return;
  // The clip goes before the event, so a handler of Closed can show an interstitial that has
  // loaded meanwhile.
  takeOffStage(interstitialClip_);
  send(AdEventType::Closed, AdKind::Interstitial);
}

// An interstitial already on the stage stays there, and closing it still fires Closed.
void SimulatedAdService::interstitialDispose() {
  cancel(interstitialFill_);
  interstitialExists_ = false;
  interstitialReady_ = false;
}

// ---- video

SimulatedVideoAdService::SimulatedVideoAdService(Player& player, Millis fillDelay)
    : player_(player), fillDelay_(fillDelay) {
  player_.addFrameHook(owner_, [this] { keepOnTop(player_, videoClip_); });
}

SimulatedVideoAdService::~SimulatedVideoAdService() {
  takeOffStage(videoClip_);
}

void SimulatedVideoAdService::onEvent(const Owner& owner,
                                      std::function<void(const VideoEvent&)> handler) {
  handlers_.set(owner, std::move(handler));
}

void SimulatedVideoAdService::configure(const VideoOptions&, const std::string&,
                                        const std::string&) {
  configured_ = true;
}

void SimulatedVideoAdService::request(const std::string& zoneId) {
  if (!configured_) return;
  // The zone is copied into the timer, which outlives the caller's reference. Requests are not
  // merged: each one is filled, and a later fill replaces a delivered video not yet shown.
  player_.scheduler().delay(owner_, fillDelay_, [this, zoneId] {
    const Video video{zoneId};
    // Stored before the event, so a handler of RequestFilled can call show() straight away.
    delivered_ = video;
    handlers_.fire(VideoEvent{VideoEventType::RequestFilled, true, video, false, {}});
  });
}

bool SimulatedVideoAdService::show(const Video& video) {
  // A refusal leaves the delivered video in place for a later call with the right zone.
  if (showing_ || !delivered_ || delivered_->zoneId != video.zoneId) return false;
  showing_ = std::move(delivered_);
  // Moving from an optional leaves it engaged, so it must be emptied here or the same video could
  // be shown twice.
  delivered_.reset();
  videoClip_ = placeOnTop(player_, kVideoSymbol, "simulatedVideo");
  onClose(videoClip_, owner_, [this] { closeVideo(); });
  if (const ClipPtr close = videoClip_->child(kCloseButton)) close->setVisible(false);
  secondsLeft_ = kVideoSeconds;
  if (const ClipPtr text = videoClip_->child(kCountdown))
    text->setText(std::to_string(secondsLeft_));
  countdown_ = player_.scheduler().interval(owner_, 1000, [this] { countDown(); });
  handlers_.fire(VideoEvent{VideoEventType::Open, true, *showing_, false, {}});
  return true;
}

// Runs once a second: the text starts at 5, the first four ticks show 4, 3, 2 and 1, and the fifth
// reaches 0, stops the interval and swaps the text for the close button.
void SimulatedVideoAdService::countDown() {
  if (!videoClip_) return;
  --secondsLeft_;
  const ClipPtr text = videoClip_->child(kCountdown);
  if (secondsLeft_ > 0) {
    if (text) text->setText(std::to_string(secondsLeft_));
    return;
  }
  // The video has played out: it can be closed now.
  if (countdown_) player_.scheduler().cancel(*countdown_);
  countdown_.reset();
  if (text) text->setVisible(false);
  if (const ClipPtr close = videoClip_->child(kCloseButton)) close->setVisible(true);
}

void SimulatedVideoAdService::closeVideo() {
  if (!showing_) return;
  if (countdown_) player_.scheduler().cancel(*countdown_);
  countdown_.reset();
  takeOffStage(videoClip_);
  // Copied out first because the event needs the video after showing_ is cleared; with it cleared,
  // a handler of Close can show the next delivered one.
  const Video video = *showing_;
  showing_.reset();
  handlers_.fire(VideoEvent{VideoEventType::Close, true, video, false, {}});
}

}  // namespace vantor
