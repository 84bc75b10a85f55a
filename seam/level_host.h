#pragma once
// All that a level may ask of the main object: its shared flags, the button sound, the input
// lock, the advert calls made at fixed points of play, and leaving the level. The main object
// implements it; the levels (engine/, levels/) know the main object only through it, so they
// include nothing of the shell.
#include <string>

#include "platform/services/services.h"
#include "seam/shared_flags.h"

namespace vantor {

class LevelHost : public SharedFlags {
 public:
  virtual Services& services() = 0;

  // ---- the main object's own operations
  virtual void playSound(const std::string& name) = 0;
  virtual void Main_DisabledFunc() = 0;  // the input lock on
  virtual void Main_EnabledFunc() = 0;   // and off
  // The level leaves: its slot is cleared (the object is freed between events, after the call
  // that asked this has returned).
  virtual void dropLevel(int levelNum) = 0;
  // The main timeline to the level-select page ("a4").
  virtual void showLevelSelectPage() = 0;
  // From a final page: the next level's game screen, or the level-select page after the last.
  virtual void Level_next() = 0;
  // The background music again, once play goes on after the network came back.
  virtual void soundFun_new() = 0;

  // ---- the advert flow, at the points of play that call it
  virtual void banner_new() = 0;
  virtual void destroyAd() = 0;
  virtual void preloadInterstitialAd() = 0;
  virtual void disposeInterstitial() = 0;
  virtual void HINT_CHECK_FUN() = 0;

 protected:
  ~LevelHost() = default;
};

}  // namespace vantor
