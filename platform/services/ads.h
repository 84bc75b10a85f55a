#pragma once
// The advert services. The game uses only the operations and events listed here.
#include <functional>
#include <string>

#include "platform/core/owner.h"

namespace vantor {

enum class AdKind { Banner, Interstitial };
enum class AdEventType { Closed, Failed, LeftApplication, Loaded, Opened, BannerSize };

struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  AdKind kind = AdKind::Banner;
};

enum class BannerSize { SmartLandscape };

// Banner and interstitial adverts.
class AdService {
 public:
  virtual ~AdService() = default;
  // Set-up with the stage size and the advert application id.
  virtual void setup(double stageWidth, double stageHeight, const std::string& appId) = 0;
  virtual void onEvent(const Owner& owner, std::function<void(const AdEvent&)> handler) = 0;

  virtual void bannerSetup(const std::string& unitId, BannerSize size) = 0;
  // Loads with a new, empty request; nonPersonalised asks for adverts without personal data.
  virtual void bannerLoad(bool nonPersonalised) = 0;
  virtual void bannerDispose() = 0;
  virtual void bannerMove(double x, double y) = 0;
  virtual double bannerHeight() const = 0;

  virtual void interstitialSetup(const std::string& unitId) = 0;
  virtual void interstitialLoad(bool nonPersonalised) = 0;
  virtual void interstitialShow() = 0;
  virtual void interstitialDispose() = 0;
};

enum class VideoEventType {
  Click,
  Close,
  Expiring,
  InAppPurchase,
  LeftApplication,
  Open,
  RequestFilled,
  RequestNotFilled
};

struct Video {
  std::string zoneId;
};

struct VideoEvent {
  VideoEventType type = VideoEventType::Open;
  bool hasVideo = false;
  Video video;
  bool hasZone = false;
  std::string zoneId;
};

struct VideoOptions {
  bool consentRequired = true;
  std::string consent = "0";
};

// Hint videos: interstitial videos by zone.
class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual bool supported() const = 0;
  virtual void onEvent(const Owner& owner, std::function<void(const VideoEvent&)> handler) = 0;
  virtual void configure(const VideoOptions& options, const std::string& appId,
                         const std::string& zoneId) = 0;
  virtual void request(const std::string& zoneId) = 0;
  // False when the video can no longer be shown (expired, refused).
  virtual bool show(const Video& video) = 0;
};

}  // namespace vantor
