#pragma once
// The main object: the one instance of MainClass, which is the main timeline itself. It drives
// the five screens, owns the flags that the levels, the lifecycle and the advert flow share, the
// input lock and the button sound, and holds the live level object.
//
// Its operations are spread over the folders of the layers that own them: shell/ (screens,
// lifecycle, exit dialog), ads/ (banner, interstitial, hint videos, end-of-level advert clip).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/services.h"
#include "shell/level_list.h"
#include "shell/level_object.h"

namespace vantor {

class MainClass : public Clip {
 public:
  // Construction: binds the main timeline symbol "Main", stops it on "a1", opens "MAINSHARED".
  // `levels` is the level list: what the level-select page offers.
  static std::shared_ptr<MainClass> create(Services& services, LevelList levels);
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
  std::vector<std::string> WalkIdArr;  // by level number; entry 0 unused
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
  // LEVEL_1_FUN, LEVEL_2_FUN, ...: the label script of the level container's frame "a" + n,
  // which makes level n's object.
  void LEVEL_N_FUN(int levelNum);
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

  // ---- the levels: one slot per row of the level list
  const LevelList& levels() const { return levels_; }
  int levelCount() const { return static_cast<int>(levels_.size()); }
  bool isLevelNumber(int levelNum) const { return levelNum >= 1 && levelNum <= levelCount(); }
  // Whether this build holds the level's content. The level-select page shows the others
  // dimmed and without a handler, so a player never reaches an empty level.
  bool levelPlayable(int levelNum) const {
    return isLevelNumber(levelNum) && levels_[static_cast<std::size_t>(levelNum - 1)].make;
  }
  // The slot Obj1, Obj2, ... of level n: its live level object, or null.
  LevelObject* Obj(int levelNum) const;
  // GAME_MC_SUB_LEVEL1, ...: the root clip last handed to an object of level n, or null.
  ClipPtr GAME_MC_SUB_LEVEL(int levelNum) const;
  // The live level object (the first slot that is set), or null, and its number (0 for none).
  LevelObject* liveLevel();
  int liveLevelNumber() const;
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
  MainClass(Services& services, LevelList levels);

 private:
  struct LevelSlot {
    ClipPtr GAME_MC_SUB_LEVEL;
    std::unique_ptr<LevelObject> Obj;
  };
  LevelSlot* slot(int levelNum);
  const LevelSlot* slot(int levelNum) const;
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
  LevelList levels_;
  std::vector<LevelSlot> slots_;  // slots_[n - 1] is level n's
  Owner owner_;
  std::shared_ptr<Store> mainShared_, adFree_;
  std::vector<std::unique_ptr<LevelObject>> dropped_;
  bool inputLocked_ = false;
  bool exitDialogOpen_ = false;
  bool stageInitDone_ = false;
  RetryState bannerRetry_, interstitialRetry_, videoRetry_;
};

}  // namespace vantor
