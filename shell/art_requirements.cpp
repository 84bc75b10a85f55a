#include "shell/art_requirements.h"

#include <string>
#include <vector>

namespace vantor {
namespace {

std::vector<std::string> numberedLabels(int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back("a" + std::to_string(n));
  return names;
}

// A clip driven by label scripts "a1", "a2", ... whose first label stands on frame 1.
art::Requirements labelledFromFrameOne(const std::string& path, int labelCount) {
  art::Requirements r;
  r.labels(path, numberedLabels(labelCount)).labelAt(path, "a1", 1);
  return r;
}

}  // namespace

art::Requirements shellArtRequirements(int levelCount) {
  const std::string main = "Main";
  art::Requirements r;
  r.add(labelledFromFrameOne(main, 5));

  // The screens and the children each one wires.
  r.child(main, "mainloadmc", {"a1"});
  r.child(main, "play_btn", {"a2"});
  r.child(main, "rateBtn", {"a2", "a3"});
  r.child(main, "PrivacyClip", {"a3"});
  r.child(main, "next_btns", {"a3"});
  for (int k = 1; k <= levelCount; ++k) r.child(main, "L" + std::to_string(k), {"a4"});
  for (const char* part : {"Loadpan_mc", "StartGameMc", "nMc"}) r.child(main, part, {"a5"});
  const auto page = [&](const std::string& screen, const char* button) {
    r.tapTarget(main + "@" + screen + "/" + button, {art::tapView("page", main, screen)});
  };
  page("a2", "play_btn");
  page("a2", "rateBtn");
  page("a3", "rateBtn");
  page("a3", "PrivacyClip");
  page("a3", "next_btns");
  for (const char* button : {"L1", "L2", "L3"}) page("a4", button);

  // The exit dialog stands on every frame, with its two buttons wherever it stands.
  r.childOnEveryFrame(main, "ext_level");
  for (const std::string& screen : numberedLabels(5)) {
    const std::string dialog = main + "@" + screen + "/ext_level";
    r.childOnEveryFrame(dialog, "exYes").childOnEveryFrame(dialog, "exNo");
    if (screen == "a1")
      for (const char* button : {"exYes", "exNo"})
        r.tapTarget(dialog + "/" + button, {art::tapView("popup", main, "ext_level")});
  }

  r.add(labelledFromFrameOne("Main@a1/mainloadmc", 5));
  r.add(labelledFromFrameOne("Main@a5/Loadpan_mc", 4));

  // The level container: frame k is level k's, holding that level's root clip.
  const std::string container = "Main@a5/StartGameMc";
  r.frames(container, levelCount);
  for (int k = 1; k <= levelCount; ++k) {
    const std::string label = "a" + std::to_string(k);
    r.labelAt(container, label, k).child(container, "MainGameMc" + std::to_string(k), {label});
  }

  // The end-of-level advert clip: idle on "a1", running on "a2" with its inner clip.
  r.labels("Main@a5/nMc", {"a1", "a2"});
  r.child("Main@a5/nMc", "ins", {"a2"});
  r.add(labelledFromFrameOne("Main@a5/nMc@a2/ins", 4));

  r.sound("Button");
  return r;
}

}  // namespace vantor
