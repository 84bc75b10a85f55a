#pragma once
// The advert flow: the banner, the interstitial with its 700 ms continuation, the hint videos
// with the walkthrough links, the end-of-level advert clip, and failed requests asked again. One
// instance, owned by the main object; it works on the main object's shared flags and asks the
// rest of it through AdvertHost. Adverts exist only on Android; elsewhere the flow runs on
// without them.
#include <string>
#include <vector>

#include "platform/core/owner.h"
#include "platform/services/services.h"
#include "seam/level_object.h"
#include "seam/shared_flags.h"

namespace vantor {

// What the advert flow needs of the main object beyond its flags.
class AdvertHost {
 public:
  // The main timeline: the screen it stands on ("a1" to "a5") and its children.
  virtual Clip& mainTimeline() = 0;
  // The live level object of level n, or null.
  virtual LevelObject* Obj(int levelNum) const = 0;
  virtual void Main_DisabledFunc() = 0;
  virtual void Main_EnabledFunc() = 0;
  // The exit dialog slides in.
  virtual void ETween1() = 0;
  // How many levels the game offers (the rows of its level list).
  virtual int levelCount() const = 0;

 protected:
  ~AdvertHost() = default;
};

class AdvertFlow {
 public:
  AdvertFlow(Services& services, SharedFlags& flags, AdvertHost& host);
  AdvertFlow(const AdvertFlow&) = delete;
  AdvertFlow& operator=(const AdvertFlow&) = delete;

  // ---- banner and interstitial adverts (banner_interstitial.cpp, interstitial.cpp)
  void AdServiceExample();
  void LOAD_BANNER();
  void showSmartBanner();
  void banner_new();
  void destroyAd();
  void preloadInterstitialAd();
  void showPendingInterstitial();
  void disposeInterstitial();
  void InterstitialAdFun();
  void PlayGoFun();
  void onAdClosed(const AdEvent& e);
  void onAdFailed(const AdEvent& e);
  void onAdLoaded(const AdEvent& e);

  // ---- hint videos (hint_videos.cpp)
  void VideoAdExample();
  void VideoRequestFun();
  void handleInterstitialEvent(const VideoEvent& e);
  void VideoShowFun();
  void HINT_CHECK_FUN();

  // ---- end-of-level advert clip (end_of_level_advert.cpp)
  void GAME_AD_FUN();
  void ADSCLIP_1();
  void ADSCLIP_2();
  void ADS_SUBCLIP_1();
  void ADS_SUBCLIP_2();
  void ADS_SUBCLIP_3();
  void ADS_SUBCLIP_4();
  void FinalPlayGoFun();

  // ---- failed requests (advert_retry.cpp): those that failed in the background, asked again
  void retryHeldRequests();

  // ---- hint video state
  std::vector<std::string> WalkIdArr;  // by level number, one per level; entry 0 empty
  Video interstitialVideoAd;
  bool hasInterstitialVideoAd = false;
  std::string zoneStr;
  std::string cur_app_id, cur_video_zone;

 private:
  enum class AdRequest { Banner, Interstitial, Video };
  struct RetryState {
    bool scheduled = false;  // waits on the clock
    bool held = false;       // failed while in the background: asked again on return
    bool asking = false;     // its own request is running
  };
  void retryLater(AdRequest request);
  void retryNow(AdRequest request);
  RetryState& retryState(AdRequest request);
  void openWalkthroughLink();
  void showFinalPage();
  Clip& mainTimeline() { return host_.mainTimeline(); }

  Services& services_;
  SharedFlags& flags_;
  AdvertHost& host_;
  Owner owner_;
  RetryState bannerRetry_, interstitialRetry_, videoRetry_;
};

}  // namespace vantor
