/*
 * Plays the advert services as small state machines: the game's calls record themselves and move
 * flags or a queue, and the answering calls turn that state into events. A banner or interstitial
 * request goes from existing to pending to showing or ready, and a step has no effect unless the
 * one before it was reached. Video zones wait in a queue, followed by one delivered and one
 * showing video. State is updated before its event goes out, so a handler already sees the result
 * and may ask again.
 */
#include "platform/services/testing/scripted_ads.h"

namespace vantor {

// ---- banner and interstitial

void ScriptedAdService::setup(double stageWidth, double stageHeight, const std::string& appId) {
  calls_.add("setup");
  setUp_ = true;
  stageWidth_ = stageWidth;
  stageHeight_ = stageHeight;
  appId_ = appId;
}

void ScriptedAdService::onEvent(const Owner& owner, std::function<void(const AdEvent&)> handler) {
  handlers_.set(owner, std::move(handler));
}

// Called before setup(), this still records the unit id but leaves no banner, so a later
// bannerLoad() makes no pending request.
void ScriptedAdService::bannerSetup(const std::string& unitId, BannerSize) {
  calls_.add("bannerSetup");
  bannerUnitId_ = unitId;
  // A new banner replaces the old one, which is gone with its request.
  bannerExists_ = setUp_;
  bannerPending_ = false;
  bannerShowing_ = false;
}

void ScriptedAdService::bannerLoad(bool nonPersonalised) {
  calls_.add("bannerLoad");
  // One flag serves both kinds of advert and is written even when the load does not count.
  lastNonPersonalised_ = nonPersonalised;
  // Pending is a flag, not a count: two loads before an answer are met by a single fillBanner() or
  // failBanner().
  if (bannerExists_) bannerPending_ = true;
}

void ScriptedAdService::bannerDispose() {
  calls_.add("bannerDispose");
  bannerExists_ = bannerPending_ = bannerShowing_ = false;
}

void ScriptedAdService::bannerMove(double x, double y) {
  calls_.add("bannerMove");
  bannerX_ = x;
  bannerY_ = y;
}

void ScriptedAdService::interstitialSetup(const std::string& unitId) {
  calls_.add("interstitialSetup");
  interstitialUnitId_ = unitId;
  interstitialExists_ = setUp_;
  interstitialPending_ = interstitialReady_ = false;
}

void ScriptedAdService::interstitialLoad(bool nonPersonalised) {
  calls_.add("interstitialLoad");
  lastNonPersonalised_ = nonPersonalised;
  if (interstitialExists_) interstitialPending_ = true;
}

void ScriptedAdService::interstitialShow() {
  calls_.add("interstitialShow");
  if (!interstitialReady_ || refuseShow) return;
  interstitialReady_ = false;
  interstitialShowing_ = true;
}

void ScriptedAdService::interstitialDispose() {
  calls_.add("interstitialDispose");
  // An interstitial already showing is left alone, so closeInterstitial() can still report it
  // closed.
  interstitialExists_ = interstitialPending_ = interstitialReady_ = false;
}

bool ScriptedAdService::fillBanner() {
  if (!bannerPending_) return false;
  bannerPending_ = false;
  bannerShowing_ = true;
  send(AdEventType::Loaded, AdKind::Banner);
  return true;
}

bool ScriptedAdService::failBanner() {
  if (!bannerPending_) return false;
  // The showing flag is untouched: a banner filled earlier stays up when a reload fails.
  bannerPending_ = false;
  send(AdEventType::Failed, AdKind::Banner);
  return true;
}

bool ScriptedAdService::fillInterstitial() {
  if (!interstitialPending_) return false;
  interstitialPending_ = false;
  interstitialReady_ = true;
  send(AdEventType::Loaded, AdKind::Interstitial);
  return true;
}

bool ScriptedAdService::failInterstitial() {
  if (!interstitialPending_) return false;
  interstitialPending_ = false;
  send(AdEventType::Failed, AdKind::Interstitial);
  return true;
}

bool ScriptedAdService::closeInterstitial() {
  if (!interstitialShowing_) return false;
  interstitialShowing_ = false;
  send(AdEventType::Closed, AdKind::Interstitial);
  return true;
}

// ---- video

void ScriptedVideoAdService::onEvent(const Owner& owner,
                                     std::function<void(const VideoEvent&)> handler) {
  handlers_.set(owner, std::move(handler));
}

void ScriptedVideoAdService::configure(const VideoOptions& options, const std::string& appId,
                                       const std::string& zoneId) {
  calls_.add("configure");
  configured_ = supported_;
  options_ = options;
  appId_ = appId;
  zoneId_ = zoneId;
}

void ScriptedVideoAdService::request(const std::string& zoneId) {
  calls_.add("request");
  requestedZones_.push_back(zoneId);
  // Requests queue up and are answered oldest first: after zones "a" and "b", fillVideo() delivers
  // "a" and notFillVideo() then reports "b".
  if (configured_) pending_.push_back(zoneId);
}

bool ScriptedVideoAdService::show(const Video& video) {
  calls_.add("show");
  if (refuseShow || !delivered_ || delivered_->zoneId != video.zoneId) return false;
  showing_ = delivered_;
  delivered_.reset();
  return true;
}

bool ScriptedVideoAdService::fillVideo() {
  if (pending_.empty()) return false;
  const Video video{pending_.front()};
  pending_.pop_front();
  // There is one delivered slot, so a second fill before show() replaces the first video.
  delivered_ = video;
  handlers_.fire(VideoEvent{VideoEventType::RequestFilled, true, video, false, {}});
  return true;
}

bool ScriptedVideoAdService::notFillVideo() {
  if (pending_.empty()) return false;
  const std::string zone = pending_.front();
  pending_.pop_front();
  handlers_.fire(VideoEvent{VideoEventType::RequestNotFilled, false, {}, true, zone});
  return true;
}

bool ScriptedVideoAdService::closeVideo() {
  if (!showing_) return false;
  // Copied out first because the reset destroys the stored video, while the event still has to
  // carry it.
  const Video video = *showing_;
  showing_.reset();
  handlers_.fire(VideoEvent{VideoEventType::Close, true, video, false, {}});
  return true;
}

bool ScriptedVideoAdService::expireVideo() {
  if (!delivered_) return false;
  const Video video = *delivered_;
  delivered_.reset();
  handlers_.fire(VideoEvent{VideoEventType::Expiring, true, video, false, {}});
  return true;
}

}  // namespace vantor
