#pragma once
// The main object: the one instance of MainClass, which is the main timeline itself. It drives
// the five screens, owns the flags that the levels, the lifecycle and the advert flow share, the
// input lock and the button sound, and holds the live level object.
//
// Its operations are spread over the folders of the layers that own them: shell/ (screens,
// lifecycle, exit dialog), ads/ (banner, interstitial, hint videos, end-of-level advert clip).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/services.h"
#include "shell/level_object.h"

namespace vantor {

class MainClass;
// Creates the level object of level `levelNum` (1 to 3) over its root clip.
using LevelFactory =
    std::function<std::unique_ptr<LevelObject>(int levelNum, ClipPtr rootClip, MainClass& main)>;

class MainClass : public Clip {
 public:
  // Construction: binds the main timeline symbol "Main", stops it on "a1", opens "MAINSHARED".
  static std::shared_ptr<MainClass> create(Services& services, LevelFactory levels);
  ~MainClass() override;

  // Places the main timeline on the stage; StageInit runs, once.
  void placeOnStage();

  Services& services() { return services_; }
  const Owner& owner() const { return owner_; }

  // ---- references
  MainClass* GAME_MC = nullptr;
  ClipPtr GAME_MC_SUB;
  ClipPtr LOADPANCLIP;
  ClipPtr SELECT_CLIP;
  ClipPtr GAME_MC_SUB_LEVEL1, GAME_MC_SUB_LEVEL2, GAME_MC_SUB_LEVEL3;
  std::unique_ptr<LevelObject> Obj1, Obj2, Obj3;
  ClipPtr ADSCLIP, ADS_SUBCLIP;

  // ---- flags shared with the levels and the advert flow
  int LEVEL_NUM = 0;
  bool GAME_ONCE = false;
  bool GAME_STARTED = false;
  bool HOME_PRESSED = false;
  bool HINT_PRESSED = false;
  bool GAME_DEACTIVE = false;
  bool gameInterPause = false;
  bool LevelCompletbg = false;
  bool SCREEN_DISMISS = false;
  bool RequestFilled = false;
  bool onLoaderStart = false;
  bool isBackground = false;
  bool BackPressed = false;
  bool LoadOnce = false;
  bool OnLoaderComplete = false;
  bool ExitAdShow = false;
  bool FinalAdShow = false;
  bool adIsshowed = false;
  bool adStatus = false;
  bool OnAdComplete = false;
  bool addisposed = false;

  // ---- hint videos
  std::array<std::string, 4> WalkIdArr;
  Video interstitialVideoAd;
  bool hasInterstitialVideoAd = false;
  std::string zoneStr;
  std::string cur_app_id, cur_video_zone;

  // ---- start-up and screens (shell/)
  void StageInit();
  void GAME_START_FUN();
  void MAIN_LOADER_FUN();
  void PLAY_PAGE_FUN();
  void INSTRUCTION_PAGE_FUN();
  void LEVEL_SELECT_PAGE_FUN();
  void GAME_PROCESS_FUN();
  void loader_FUN1();
  void loader_FUN2();
  void loader_FUN3();
  void loader_FUN4();
  void loader_FUN5();
  void LOADPANCLIP_1();
  void LOADPANCLIP_2();
  void LOADPANCLIP_3();
  void LOADPANCLIP_4();
  void LEVEL_1_FUN();
  void LEVEL_2_FUN();
  void LEVEL_3_FUN();
  void PLAY_FUN();
  void rateBtnFun();
  void PrivacyBtnFun();
  void nextBtnFun();
  void SELECT_LEVEL_FUN(Clip& button);
  void GAMELEVEL_START_FUN();
  void Level_next();
  void playSound(const std::string& name);
  void Main_DisabledFunc();
  void Main_EnabledFunc();
  void soundFun_new();
  bool inputLocked() const { return inputLocked_; }

  // Which levels this build can play (all three unless told otherwise). The level-select page
  // shows the others dimmed and without a handler, so a player never reaches an empty level.
  void setPlayableLevels(std::array<bool, 4> playable) { playableLevels_ = playable; }
  bool levelPlayable(int levelNum) const {
    return levelNum >= 1 && levelNum <= 3 && playableLevels_[static_cast<std::size_t>(levelNum)];
  }

  // The live level object (the first slot that is set), or null.
  LevelObject* liveLevel();
  // Clears a slot: the level object is dropped at once and destroyed after the current event.
  void dropLevel(int levelNum);
  // Frees dropped level objects; the loop calls it between events.
  void collectDroppedLevels();

  // ---- lifecycle and exit dialog (shell/)
  void handleActivate();
  void handleDeactivate();
  void onResume();
  void onInvoke();
  void handleKeys(KeyEvent& e);
  void ExitAdFun();
  void ETween1();
  void ETween2();
  void ETween3();
  bool exitDialogOpen() const { return exitDialogOpen_; }

  // ---- banner and interstitial adverts (ads/)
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

  // ---- hint videos (ads/)
  void VideoAdExample();
  void VideoRequestFun();
  void handleInterstitialEvent(const VideoEvent& e);
  void VideoShowFun();
  void HINT_CHECK_FUN();

  // ---- end-of-level advert clip (ads/)
  void GAME_AD_FUN();
  void ADSCLIP_1();
  void ADSCLIP_2();
  void ADS_SUBCLIP_1();
  void ADS_SUBCLIP_2();
  void ADS_SUBCLIP_3();
  void ADS_SUBCLIP_4();
  void FinalPlayGoFun();

 protected:
  MainClass(Services& services, LevelFactory levels);

 private:
  std::unique_ptr<LevelObject>& slot(int levelNum);
  void applyInputLock();

  // ---- failed advert requests, asked again (ads/advert_retry.cpp)
  enum class AdRequest { Banner, Interstitial, Video };
  struct RetryState {
    bool scheduled = false;  // waits on the clock
    bool held = false;       // failed while in the background: asked again on return
    bool asking = false;     // its own request is running
  };
  void retryLater(AdRequest request);
  void retryNow(AdRequest request);
  void retryHeldRequests();
  RetryState& retryState(AdRequest request);

  Services& services_;
  LevelFactory levelFactory_;
  Owner owner_;
  std::shared_ptr<Store> mainShared_, adFree_;
  std::vector<std::unique_ptr<LevelObject>> dropped_;
  bool inputLocked_ = false;
  bool exitDialogOpen_ = false;
  bool stageInitDone_ = false;
  std::array<bool, 4> playableLevels_{false, true, true, true};
  RetryState bannerRetry_, interstitialRetry_, videoRetry_;
};

}  // namespace vantor
