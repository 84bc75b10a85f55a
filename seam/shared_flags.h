#pragma once
// The flags of the main object that the screens, the levels, the lifecycle and the advert flow
// share, with the end-of-level advert clips the level's exit door starts. They are fields of
// the main object (it derives from this); the level and the advert flow reach them through it.
#include "platform/display/clip.h"

namespace vantor {

struct SharedFlags {
  // ---- the end-of-level advert clip nMc and its inner clip ins, once the game screen holds them
  ClipPtr ADSCLIP, ADS_SUBCLIP;

  int LEVEL_NUM = 0;  // the level chosen, by its place in the level list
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
};

}  // namespace vantor
