#pragma once
// A small art library for the shell tests, built by hand to what the shell requires of the art:
// the five screens with their buttons, the loader clip, the load panel, the level container and
// the end-of-level advert clip. The lengths of the stretches the tests time are options.
#include <string>
#include <utility>
#include <vector>

#include "platform/display/symbol.h"

namespace vantor::shelltest {

// The levels the test art holds: a level button and a frame of the level container each.
inline constexpr int kShellTestLevels = 3;

struct ArtTiming {
  int loaderA4Frames = 54;   // the loader's wait for its interstitial, 1.8 s at 30 frames/s
  int insA3ToA4Frames = 35;  // the end-of-level advert after its interstitial, about 1.2 s
};

inline Placement place(std::string name, std::string symbol, int first, int last, double x = 0,
                       double y = 0) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.firstFrame = first;
  p.lastFrame = last;
  p.base.x = x;
  p.base.y = y;
  return p;
}

inline ClipSymbol timeline(std::string id, int frames,
                           const std::vector<std::pair<std::string, int>>& labels) {
  ClipSymbol s;
  s.id = std::move(id);
  s.frames = frames;
  for (const auto& [name, frame] : labels) s.labels.push_back(FrameLabel{name, frame});
  return s;
}

inline SymbolLibrary shellTestArt(ArtTiming timing = {}) {
  SymbolLibrary lib;
  lib.frameRate = 30;

  // Every button is a 100 x 40 picture, so a tap in its middle reaches it.
  PictureDef picture;
  picture.id = "ButtonFace";
  picture.width = 100;
  picture.height = 40;
  lib.pictures.push_back(picture);
  ClipSymbol button = timeline("Button", 1, {});
  button.content.kind = Content::Kind::Picture;
  button.content.picture = 0;
  lib.symbols["Button"] = button;

  const int a4 = 6;
  const int a5 = a4 + timing.loaderA4Frames;
  lib.symbols["Loader"] =
      timeline("Loader", a5, {{"a1", 1}, {"a2", 2}, {"a3", 4}, {"a4", a4}, {"a5", a5}});
  lib.symbols["LoadPanel"] =
      timeline("LoadPanel", 20, {{"a1", 1}, {"a2", 3}, {"a3", 10}, {"a4", 20}});

  ClipSymbol container = timeline("LevelContainer", kShellTestLevels, {});
  for (int k = 1; k <= kShellTestLevels; ++k) {
    container.labels.push_back(FrameLabel{"a" + std::to_string(k), k});
    container.children.push_back(place("MainGameMc" + std::to_string(k), "LevelRoot", k, k));
  }
  lib.symbols["LevelContainer"] = container;
  lib.symbols["LevelRoot"] = timeline("LevelRoot", 1, {});

  const int insA4 = 5 + timing.insA3ToA4Frames;
  lib.symbols["EndAdvertInner"] =
      timeline("EndAdvertInner", insA4, {{"a1", 1}, {"a2", 2}, {"a3", 5}, {"a4", insA4}});
  ClipSymbol advert = timeline("EndAdvert", 2, {{"a1", 1}, {"a2", 2}});
  advert.children.push_back(place("ins", "EndAdvertInner", 2, 2));
  lib.symbols["EndAdvert"] = advert;

  // The dialog's backdrop covers the whole stage, so taps around its buttons never reach the
  // game beneath.
  PictureDef backdrop;
  backdrop.id = "DialogBackdrop";
  backdrop.width = 800;
  backdrop.height = 480;
  lib.pictures.push_back(backdrop);
  ClipSymbol backdropClip = timeline("DialogBackdrop", 1, {});
  backdropClip.content.kind = Content::Kind::Picture;
  backdropClip.content.picture = static_cast<int>(lib.pictures.size()) - 1;
  lib.symbols["DialogBackdrop"] = backdropClip;

  ClipSymbol dialog = timeline("ExitDialog", 1, {});
  dialog.children.push_back(place("", "DialogBackdrop", 1, 1));
  dialog.children.push_back(place("exYes", "Button", 1, 1, 250, 240));
  dialog.children.push_back(place("exNo", "Button", 1, 1, 450, 240));
  lib.symbols["ExitDialog"] = dialog;

  ClipSymbol main = timeline("Main", 5, {{"a1", 1}, {"a2", 2}, {"a3", 3}, {"a4", 4}, {"a5", 5}});
  auto& c = main.children;
  c.push_back(place("mainloadmc", "Loader", 1, 1));
  c.push_back(place("play_btn", "Button", 2, 2, 350, 300));
  c.push_back(place("rateBtn", "Button", 2, 3, 650, 400));  // one object on both pages
  c.push_back(place("PrivacyClip", "Button", 3, 3, 50, 400));
  c.push_back(place("next_btns", "Button", 3, 3, 350, 400));
  for (int k = 1; k <= kShellTestLevels; ++k)
    c.push_back(place("L" + std::to_string(k), "Button", 4, 4, 150.0 * k, 200));
  c.push_back(place("StartGameMc", "LevelContainer", 5, 5));
  c.push_back(place("Loadpan_mc", "LoadPanel", 5, 5));
  c.push_back(place("nMc", "EndAdvert", 5, 5));
  c.push_back(place("ext_level", "ExitDialog", 1, 5, 0, -800));
  lib.symbols["Main"] = main;

  lib.sounds["Button"] = SoundDef{"Button", "sounds/button.wav"};
  return lib;
}

}  // namespace vantor::shelltest
