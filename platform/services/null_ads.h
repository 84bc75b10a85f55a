#pragma once
// What a system without advert services has: every operation does nothing, nothing is ever
// loaded or shown, and the video service says it is not supported.
#include "platform/services/ads.h"

namespace vantor {

class NullAdService final : public AdService {
 public:
  void setup(double, double, const std::string&) override {}
  void onEvent(const Owner&, std::function<void(const AdEvent&)>) override {}
  void bannerSetup(const std::string&, BannerSize) override {}
  void bannerLoad(bool) override {}
  void bannerDispose() override {}
  void bannerMove(double, double) override {}
  double bannerHeight() const override { return 0; }
  void interstitialSetup(const std::string&) override {}
  void interstitialLoad(bool) override {}
  void interstitialShow() override {}
  void interstitialDispose() override {}
};

class NullVideoAdService final : public VideoAdService {
 public:
  bool supported() const override { return false; }
  void onEvent(const Owner&, std::function<void(const VideoEvent&)>) override {}
  void configure(const VideoOptions&, const std::string&, const std::string&) override {}
  void request(const std::string&) override {}
  bool show(const Video&) override { return false; }
};

}  // namespace vantor
