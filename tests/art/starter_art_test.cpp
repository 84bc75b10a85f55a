// The art in the repository loads, and carries what the shell looks for.
#include <gtest/gtest.h>

#include "platform/art/art_loader.h"
#include "platform/art/requirements.h"
#include "platform/display/clip.h"
#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::joined;

// The shell's screens as the shell's code uses them.
Requirements shellScreens() {
  // These are demands only; nothing is looked up until check is given a library. Labels listed
  // with a child name the frames on which it must stand, so "rateBtn" is needed on two screens.
  // "ext_level" must be there on every frame.
  Requirements r;
  r.labels("Main", {"a1", "a2", "a3", "a4", "a5"})
      .labelAt("Main", "a1", 1)
      .child("Main", "mainloadmc", {"a1"})
      .labels("Main@a1/mainloadmc", {"a1", "a2", "a3", "a4", "a5"})
      .labelAt("Main@a1/mainloadmc", "a1", 1)
      .child("Main", "play_btn", {"a2"})
      .child("Main", "rateBtn", {"a2", "a3"})
      .child("Main", "PrivacyClip", {"a3"})
      .child("Main", "next_btns", {"a3"})
      .child("Main", "L1", {"a4"})
      .child("Main", "L2", {"a4"})
      .child("Main", "L3", {"a4"})
      .child("Main", "Loadpan_mc", {"a5"})
      .labels("Main@a5/Loadpan_mc", {"a1", "a2", "a3", "a4"})
      .labelAt("Main@a5/Loadpan_mc", "a1", 1)
      .child("Main", "StartGameMc", {"a5"})
      .frames("Main@a5/StartGameMc", 3)
      .child("Main", "nMc", {"a5"})
      .labels("Main@a5/nMc", {"a1", "a2"})
      .child("Main@a5/nMc", "ins", {"a2"})
      .labels("Main@a5/nMc@a2/ins", {"a1", "a2", "a3", "a4"})
      .childOnEveryFrame("Main", "ext_level")
      .child("Main/ext_level", "exYes")
      .child("Main/ext_level", "exNo")
      .sound("Button");
  // The three games follow one pattern: for k = 2, label "a2" must stand on frame 2 and the child
  // "MainGameMc2" must be there. Frame number, label and child name have to stay in step.
  for (int k = 1; k <= 3; ++k) {
    const std::string label = "a" + std::to_string(k);
    r.labelAt("Main@a5/StartGameMc", label, k)
        .child("Main@a5/StartGameMc", "MainGameMc" + std::to_string(k), {label});
  }
  return r;
}

class StarterArt : public ::testing::Test {
 protected:
  // Read from disk anew for each test, since every test has its own fixture object.
  LoadResult result_ = loadArt(std::filesystem::path(VANTOR_ART_DIR));
};

TEST_F(StarterArt, LoadsWithoutFaultOrWarning) {
  EXPECT_TRUE(result_.ok()) << joined(result_.errors);
  EXPECT_TRUE(result_.warnings.empty()) << joined(result_.warnings);
  ASSERT_TRUE(result_.library);
  EXPECT_EQ(result_.library->frameRate, 30);
  EXPECT_DOUBLE_EQ(result_.library->stageWidth, 800);
  EXPECT_DOUBLE_EQ(result_.library->stageHeight, 480);
  // The game carries its own font rather than relying on the system's.
  EXPECT_TRUE(result_.library->fontFile.ends_with("art/fonts/DejaVuSans.ttf"));
  EXPECT_TRUE(std::filesystem::exists(result_.library->fontFile));
}

TEST_F(StarterArt, HoldsTheScreensTheShellUses) {
  ASSERT_TRUE(result_.library);
  // The set is checked as a whole, so one run lists every unmet demand instead of stopping at the
  // first.
  const auto faults = shellScreens().check(*result_.library);
  EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(StarterArt, EachScreenShowsATitle) {
  // Without a library the next line would dereference an empty optional, so the test has to stop
  // here.
  ASSERT_TRUE(result_.library);
  const SymbolLibrary& lib = *result_.library;
  auto main = Clip::create(lib, "Main");
  // The order is that of the main timeline's frames: frame 3 must show titles[2], "How to play".
  const std::vector<std::string> titles = {"Loading", "Play", "How to play", "Choose a level",
                                           "Game"};
  for (int frame = 1; frame <= 5; ++frame) {
    // The move must come before the texts are gathered, because the clip's children depend on the
    // frame it stands on.
    main->gotoAndStop(frame);
    // A title is an anonymous text field somewhere beneath the screen.
    std::vector<std::string> texts;
    // A std::function is used because the lambda calls itself by name, which a variable declared
    // with auto could not do in its own initialiser.
    std::function<void(const Clip&)> gather = [&](const Clip& c) {
      // The clip itself is tested before its children, so a text field is found at any depth.
      if (c.isTextField()) texts.push_back(c.text());
      for (int i = 0; i < c.numChildren(); ++i) gather(*c.childAt(i));
    };
    gather(*main);
    // The title must equal a field's whole text, and other texts on the same screen do no harm.
    // Indexes start at 0 and frames at 1, hence the subtraction.
    EXPECT_NE(std::find(texts.begin(), texts.end(), titles[frame - 1]), texts.end())
        << "frame " << frame;
  }
}

}  // namespace
}  // namespace vantor::art
