// The stage flattened for drawing: order, hidden and transparent subtrees, alpha, glow, and
// whether the screen changed since the last drawn frame.
#include "platform/display/display_list.h"

#include <gtest/gtest.h>

#include "render_library.h"

namespace vantor {
namespace {

using testing::addRect;
using testing::addText;
using testing::container;
using testing::placed;

// Builds a small stage and checks the flat list of draw items that DisplayList makes from it. The
// tree is a background, a group of two tiles and a label, which flatten to items 0 to 3 in that
// order, and the tests rely on these indexes. Tests change clips through main, then call listed()
// for a fresh list and compare its items, its size or the whole list with an earlier one. The
// library is declared before the stage because the stage is constructed from it.
class DisplayListTest : public ::testing::Test {
 protected:
  DisplayListTest() {
    // The order of these calls matters: Back becomes picture 0 and Tile picture 1, the numbers the
    // first test expects.
    addRect(lib, "Back", 800, 480, 0x202020);
    addRect(lib, "Tile", 50, 40, 0xff0000);
    addText(lib, "Label", "Score", TextStyle{20, 0xffffff, true, TextAlign::Left, 120, 30});
    lib.symbols["Group"] =
        container("Group", {placed("a", "Tile", 0, 0), placed("b", "Tile", 60, 0)});
    lib.symbols["Main"] =
        container("Main", {placed("back", "Back"), placed("group", "Group", 100, 200),
                           placed("label", "Label", 10, 10)});
    main = Clip::create(lib, "Main", "main");
    stage.root().addChild(main);
  }

  // Returns the list by value, so a caller that wants only the items must copy them before the
  // temporary list is gone.
  DisplayList listed() {
    DisplayList l;
    l.build(stage);
    return l;
  }

  SymbolLibrary lib;
  Stage stage{lib};
  ClipPtr main;
};

TEST_F(DisplayListTest, ItemsComeBackToFrontWithTheirStagePlaces) {
  const DisplayList l = listed();
  ASSERT_EQ(l.size(), 4u);
  const auto& it = l.items();
  EXPECT_EQ(it[0].picture, 0);
  EXPECT_EQ(it[1].picture, 1);
  EXPECT_EQ(it[1].rect.x, 100);
  EXPECT_EQ(it[1].rect.y, 200);
  // The tile's place adds up through its parents: 100 for the group plus 60 inside it.
  EXPECT_EQ(it[2].rect.x, 160);
  EXPECT_EQ(it[2].rect.w, 50);
  EXPECT_EQ(it[3].kind, DrawItem::Kind::Text);
  EXPECT_EQ(it[3].text, "Score");
  EXPECT_EQ(it[3].rect.w, 120);
}

TEST_F(DisplayListTest, ScaleMovesAndSizesChildrenAndTextSize) {
  main->setScaleX(2);
  main->setScaleY(0.5);
  const auto it = listed().items();  // a copy: the list is a temporary
  ASSERT_EQ(it.size(), 4u);
  // Scale applies to the summed offset, not only to the size: (100 + 60) * 2 = 320 across and 200
  // * 0.5 = 100 down.
  EXPECT_EQ(it[2].rect.x, 320);
  EXPECT_EQ(it[2].rect.y, 100);
  EXPECT_EQ(it[2].rect.w, 100);
  EXPECT_EQ(it[2].rect.h, 20);
  // The font size follows the vertical scale, 20 * 0.5, while the box width follows the horizontal
  // one, 120 * 2.
  EXPECT_EQ(it[3].style.size, 10);
  EXPECT_EQ(it[3].style.width, 240);
}

TEST_F(DisplayListTest, HiddenOrFullyTransparentSubtreesAreLeftOut) {
  struct Case {
    const char* what;
    std::function<void(Clip&)> change;
    std::size_t items;
  };
  // The untouched stage gives four items. Losing the group takes both tiles away and leaves 2,
  // while losing one tile or the label leaves 3.
  const Case cases[] = {
      {"hidden group", [](Clip& m) { m.child("group")->setVisible(false); }, 2},
      {"transparent group", [](Clip& m) { m.child("group")->setAlpha(0); }, 2},
      {"one hidden tile", [](Clip& m) { m.find("group/a")->setVisible(false); }, 3},
      {"hidden main", [](Clip& m) { m.setVisible(false); }, 0},
      {"empty text", [](Clip& m) { m.child("label")->setText(""); }, 3},
      {"zero scale", [](Clip& m) { m.child("group")->setScaleX(0); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClipPtr fresh = Clip::create(lib, "Main", "main");
    // The old clip has to leave the stage before main is pointed at the new one. Each case then
    // starts from an unchanged tree, with no second Main beneath it.
    stage.root().removeChild(*main);
    main = fresh;
    stage.root().addChild(main);
    c.change(*main);
    EXPECT_EQ(listed().size(), c.items);
  }
}

TEST_F(DisplayListTest, AlphaMultipliesDownTheTree) {
  main->setAlpha(0.5);
  main->child("group")->setAlpha(0.5);
  main->find("group/b")->setAlpha(0.5);
  const auto it = listed().items();  // a copy: the list is a temporary
  EXPECT_DOUBLE_EQ(it[0].alpha, 0.5);
  EXPECT_DOUBLE_EQ(it[1].alpha, 0.25);
  // Three levels at one half each give 0.125, which a double holds exactly.
  EXPECT_DOUBLE_EQ(it[2].alpha, 0.125);
}

TEST_F(DisplayListTest, AGlowLightsEveryDescendantAsOneGroup) {
  main->child("group")->setGlow(GlowFilter{});
  const auto it = listed().items();  // a copy: the list is a temporary
  // Group 0 means no glow. The background and the label lie outside the glowing clip, so they keep
  // it.
  EXPECT_EQ(it[0].glowGroup, 0);
  EXPECT_NE(it[1].glowGroup, 0);
  EXPECT_EQ(it[1].glowGroup, it[2].glowGroup);
  EXPECT_EQ(it[1].glow.color, 0x00FF00u);
  EXPECT_EQ(it[3].glowGroup, 0);
}

TEST_F(DisplayListTest, TwoGlowingSiblingsAreSeparateGroups) {
  main->find("group/a")->setGlow(GlowFilter{});
  main->find("group/b")->setGlow(GlowFilter{});
  const auto it = listed().items();  // a copy: the list is a temporary
  EXPECT_NE(it[1].glowGroup, 0);
  EXPECT_NE(it[2].glowGroup, 0);
  EXPECT_NE(it[1].glowGroup, it[2].glowGroup);
}

TEST_F(DisplayListTest, NegativeScaleFlips) {
  main->find("group/a")->setScaleX(-1);
  const auto it = listed().items();  // a copy: the list is a temporary
  EXPECT_TRUE(it[1].flipX);
  EXPECT_FALSE(it[1].flipY);
  // The tile starts at x 100 and is mirrored to the left, so it covers 50 to 100. The rectangle
  // keeps a positive width and the flip is carried by the flag.
  EXPECT_EQ(it[1].rect.x, 50);  // mirrored about the clip's origin
  EXPECT_EQ(it[1].rect.w, 50);
}

TEST_F(DisplayListTest, AnIdleStageGivesAnEqualList) {
  const DisplayList before = listed();
  stage.tick();
  EXPECT_EQ(listed(), before);
}

TEST_F(DisplayListTest, EveryVisibleChangeMakesTheListDiffer) {
  struct Case {
    const char* what;
    std::function<void(Clip&)> change;
  };
  // The changes pile up on the same clip, so their order matters: the tile is moved and faded
  // before it is hidden, since a hidden tile would show neither change. Later cases still have the
  // second tile and the label to act on.
  const Case cases[] = {
      {"moved", [](Clip& m) { m.find("group/a")->setX(1); }},
      {"faded", [](Clip& m) { m.find("group/a")->setAlpha(0.9); }},
      {"hidden", [](Clip& m) { m.find("group/a")->setVisible(false); }},
      {"text", [](Clip& m) { m.child("label")->setText("Score 10"); }},
      {"glow on", [](Clip& m) { m.child("group")->setGlow(GlowFilter{}); }},
      {"depth", [](Clip& m) { m.setChildIndex(*m.child("group"), 2); }},
      {"scaled", [](Clip& m) { m.child("label")->setScaleY(1.5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for each case, so the comparison sees only that case's change.
    const DisplayList before = listed();
    c.change(*main);
    EXPECT_NE(listed(), before);
  }
}

TEST_F(DisplayListTest, RebuildingInPlaceMatchesAFreshBuild) {
  DisplayList reused;
  reused.build(stage);
  main->child("group")->setVisible(false);
  main->child("label")->setText("x");
  reused.build(stage);
  EXPECT_EQ(reused, listed());
  // Only the background and the label remain; items left over from the first build would raise the
  // count.
  EXPECT_EQ(reused.size(), 2u);
}

}  // namespace
}  // namespace vantor
