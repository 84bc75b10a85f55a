// How the loader turns frames, labels, keyframes and inline children into the library.
#include <gtest/gtest.h>

#include "tests/art/art_fixture.h"

namespace vantor::art {
namespace {

using testing::artSet;
using testing::joined;

// Loads one symbol rich in timeline features before each test and checks how the library holds it:
// labels, child frame ranges, keyframes, and the symbols generated for inline content. The tests
// share the load result, a pointer to the loaded symbol and a lookup of its children by index. A
// separate test loads its own set to check the size and identity of pictures read from SVG files.
class LoadedTimeline : public ::testing::Test {
 protected:
  void SetUp() override {
    // The labels and the bar's keys are deliberately listed out of frame order, so that the tests
    // can tell sorting from mere copying.
    result_ = loadArt(artSet(R"({ "symbols": {
      "Loader": {
        "frames": 60,
        "labels": { "a5": 60, "a1": 1, "a3": 20, "a2": 2, "a4": 40 },
        "draw": [ { "rect": [0, 0, 800, 480], "fill": "#1b2a41" },
                  { "text": "Loading", "x": 0, "y": 200, "w": 800, "h": 40, "size": 32,
                    "align": "center", "bold": true } ],
        "children": [
          { "name": "bar", "symbol": "Bar", "x": 200, "y": 300, "frames": ["a1", "a5"],
            "keys": [ { "f": "a4", "scaleX": 1 }, { "f": 1, "scaleX": 0.01, "tween": true } ] },
          { "name": "spot", "symbol": "Bar", "frames": ["a2", "a2"] },
          { "name": "spot", "symbol": "Bar", "frame": "a4", "mouse": false, "visible": false },
          { "shape": { "circle": [10, 10, 5], "fill": "#fff" }, "frames": [3, "a3"] },
          { "name": "score", "text": { "value": "0", "w": 120, "h": 30, "color": "#ff8800" } }
        ]
      },
      "Bar": {}
    } })"));
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the library
    // and the pointer without checking them again.
    ASSERT_TRUE(result_.ok()) << joined(result_.errors);
    loader_ = result_.library->find("Loader");
    ASSERT_NE(loader_, nullptr);
  }

  // Index 0 is the text from the draw list, which shifts the art's own children by one: bar is 1,
  // the two spots are 2 and 3, the circle is 4 and score is 5. An index out of range throws
  // instead of reading past the end.
  const Placement& child(std::size_t i) const { return loader_->children.at(i); }

  LoadResult result_;
  // Points into the library inside result_, so it is valid only while that library is left in
  // place.
  const ClipSymbol* loader_ = nullptr;
};

TEST_F(LoadedTimeline, LabelsStandInTimelineOrder) {
  std::vector<std::string> names;
  for (const auto& l : loader_->labels) names.push_back(l.name + "@" + std::to_string(l.frame));
  EXPECT_EQ(names, (std::vector<std::string>{"a1@1", "a2@2", "a3@20", "a4@40", "a5@60"}));
}

TEST_F(LoadedTimeline, DrawnTextsBecomeAnonymousTextFieldsAtTheBack) {
  // The draw list's text comes first among the children, beneath the art's own children.
  const Placement& text = child(0);
  EXPECT_TRUE(text.name.empty());
  EXPECT_EQ(text.firstFrame, 1);
  EXPECT_EQ(text.lastFrame, 60);
  EXPECT_DOUBLE_EQ(text.base.y, 200);
  const ClipSymbol* field = result_.library->find(text.symbol);
  ASSERT_NE(field, nullptr);
  // The generated id joins the owner's id with "#text" and a number from 1. Symbol ids in the art
  // may not hold '#', so it cannot clash with one of them.
  EXPECT_EQ(field->id, "Loader#text1");
  EXPECT_EQ(field->content.kind, Content::Kind::Text);
  EXPECT_EQ(field->content.text, "Loading");
  EXPECT_TRUE(field->content.style.bold);
  EXPECT_EQ(field->content.style.align, TextAlign::Center);
  // The picture holds the rest, without any <text>.
  ASSERT_EQ(loader_->content.kind, Content::Kind::Picture);
  const PictureDef& picture = result_.library->pictures.at(loader_->content.picture);
  EXPECT_EQ(picture.svg.find("<text"), std::string::npos);
  EXPECT_NE(picture.svg.find("#1b2a41"), std::string::npos);
}

TEST_F(LoadedTimeline, KeyframesResolveLabelsAndRunInFrameOrder) {
  const Placement& bar = child(1);
  ASSERT_EQ(bar.keys.size(), 2u);
  // The key written as "a4" came first in the file but resolves to frame 40, so it must follow the
  // key on frame 1.
  EXPECT_EQ(bar.keys[0].frame, 1);
  EXPECT_TRUE(bar.keys[0].tweenToNext);
  EXPECT_DOUBLE_EQ(*bar.keys[0].scaleX, 0.01);
  EXPECT_EQ(bar.keys[1].frame, 40);
  // A field the key leaves out stays empty, which keeps "not set" apart from a position of 0.
  EXPECT_FALSE(bar.keys[1].x.has_value());
}

TEST_F(LoadedTimeline, FrameRangesTakeLabelsAsSectionsAtTheirEnd) {
  EXPECT_EQ(child(1).firstFrame, 1);
  EXPECT_EQ(child(1).lastFrame, 60);  // "a5" ends with the timeline
  EXPECT_EQ(child(2).firstFrame, 2);
  // A label closing a range stands for its whole section: "a2" starts on 2 and "a3" on 20, so the
  // last frame is 20 - 1 = 19.
  EXPECT_EQ(child(2).lastFrame, 19);   // the "a2" section ends before "a3"
  EXPECT_EQ(child(3).firstFrame, 40);  // "frame": "a4" is that one frame
  EXPECT_EQ(child(3).lastFrame, 40);
  EXPECT_FALSE(child(3).mouseEnabled);
  EXPECT_FALSE(child(3).base.visible);
  EXPECT_EQ(child(4).firstFrame, 3);
  // Numbers and labels may be mixed: the range starts on the plain frame 3 and ends with the "a3"
  // section, just before "a4" on 40.
  EXPECT_EQ(child(4).lastFrame, 39);
}

TEST_F(LoadedTimeline, InlineChildrenBecomeGeneratedSymbols) {
  // The number counts the art's own children from 1, where the circle is fourth. It equals the
  // index here only because one drawn text stands before them.
  EXPECT_EQ(child(4).symbol, "Loader#4");
  const ClipSymbol* circle = result_.library->find("Loader#4");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->content.kind, Content::Kind::Picture);

  const Placement& score = child(5);
  EXPECT_EQ(score.name, "score");
  const ClipSymbol* field = result_.library->find(score.symbol);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->content.kind, Content::Kind::Text);
  EXPECT_EQ(field->content.text, "0");
  EXPECT_EQ(field->content.style.color, 0xFF8800u);
  EXPECT_DOUBLE_EQ(field->content.style.width, 120);
}

TEST(LoadedSvgFile, TakesItsSizeFromTheViewBoxOrTheGivenBox) {
  ArtFileMap files = artSet(R"({ "symbols": {
      "Door": { "svg": "svg/door.svg" },
      "BigDoor": { "svg": "svg/door.svg", "box": [-10, -20, 100, 200] },
      "SameDoor": { "svg": "./svg/../svg/door.svg" } } })");
  // The symbols say "svg/door.svg" and their file lies in shell, so this is the key the loader has
  // to look up.
  files["shell/svg/door.svg"] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 80"><rect width="50" height="80"/></svg>)";
  const LoadResult result = loadArt(files);
  ASSERT_TRUE(result.ok()) << joined(result.errors);
  const SymbolLibrary& lib = *result.library;
  const PictureDef& door = lib.pictures.at(lib.find("Door")->content.picture);
  EXPECT_DOUBLE_EQ(door.width, 50);
  EXPECT_DOUBLE_EQ(door.height, 80);
  EXPECT_EQ(door.sourceFile, "art/shell/svg/door.svg");
  const PictureDef& big = lib.pictures.at(lib.find("BigDoor")->content.picture);
  // The box reads left, top, width, height and takes the place of the 50 by 80 view box, so the
  // same file can serve symbols of different size.
  EXPECT_DOUBLE_EQ(big.originX, -10);
  EXPECT_DOUBLE_EQ(big.height, 200);
  // One file spelt two ways is one picture.
  EXPECT_EQ(lib.find("SameDoor")->content.picture, lib.find("Door")->content.picture);
}

}  // namespace
}  // namespace vantor::art
