// Draw lists become SVG documents the rasteriser draws as written, sized to what they draw.
#include "platform/art/draw_list.h"

#include <gtest/gtest.h>

#include "platform/art/svg_path_bounds.h"
#include "platform/art/svg_rules.h"

namespace vantor::art {
namespace {

ComposedDrawing compose(const char* json, std::vector<std::string>& errors) {
  return composeDrawList(Json::parse(json), "art/a.json: symbol \"A\"", errors);
}

TEST(DrawList, BoxCoversTheShapesAndTheirStrokes) {
  std::vector<std::string> errors;
  const auto d = compose(R"([ { "rect": [10, 20, 30, 40], "fill": "#123" },
                              { "circle": [100, 100, 10], "stroke": "#fff", "strokeWidth": 4,
                                "fill": "none" } ])",
                         errors);
  ASSERT_TRUE(errors.empty());
  ASSERT_TRUE(d.picture);
  EXPECT_DOUBLE_EQ(d.picture->originX, 10);
  EXPECT_DOUBLE_EQ(d.picture->originY, 20);
  EXPECT_GE(d.picture->originX + d.picture->width, 112);  // radius and stroke
  EXPECT_GE(d.picture->originY + d.picture->height, 112);
  // The document's own size and view are the box, so it can be rasterised at any scale.
  EXPECT_NE(d.picture->svg.find("viewBox=\"10 20 " + std::to_string(int(d.picture->width))),
            std::string::npos)
      << d.picture->svg;
  EXPECT_TRUE(checkSvg(d.picture->svg).empty());
}

TEST(DrawList, GradientsAreWrittenBeforeTheShapesThatUseThem) {
  std::vector<std::string> errors;
  const auto d = compose(R"([ { "rect": [0, 0, 10, 10],
      "gradient": { "type": "linear", "from": [0, 0], "to": [0, 100],
                    "stops": [[0, "#ff0000"], [100, "#0000ff", 0.5]] } },
    { "ellipse": [5, 5, 5, 3],
      "gradient": { "type": "radial", "stops": [[0, "#fff"], [100, "#000"]] } } ])",
                         errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(d.picture);
  const std::string& svg = d.picture->svg;
  EXPECT_LT(svg.find("id=\"g1\""), svg.find("url(#g1)"));
  EXPECT_LT(svg.find("id=\"g2\""), svg.find("url(#g2)"));
  EXPECT_NE(svg.find("y2=\"100%\""), std::string::npos);
  EXPECT_NE(svg.find("stop-opacity=\"0.5\""), std::string::npos);
  EXPECT_TRUE(checkSvg(svg).empty());
}

TEST(DrawList, TextsAreKeptOutOfThePicture) {
  std::vector<std::string> errors;
  const auto d = compose(R"([ { "text": "A <b> & \"c\"", "x": 4, "y": 5, "size": 12 } ])", errors);
  ASSERT_TRUE(errors.empty());
  EXPECT_FALSE(d.picture);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].text, "A <b> & \"c\"");
  EXPECT_DOUBLE_EQ(d.texts[0].style.size, 12);
}

TEST(DrawList, MarkupInAPathCannotBreakTheDocument) {
  std::vector<std::string> errors;
  const auto d =
      compose(R"([ { "path": "M0 0 L10 10\"/><text>x</text><path d=\"M0 0" } ])", errors);
  // Either refused as path data or escaped; never a <text> element in the picture.
  if (d.picture) {
    EXPECT_TRUE(checkSvg(d.picture->svg).empty()) << d.picture->svg;
  }
}

TEST(DrawList, FaultsNameTheItem) {
  std::vector<std::string> errors;
  compose(R"json([ { "rect": [0, 0, 1] }, { "squircle": 3 }, { "path": "Q 1" },
                   { "rect": [0, 0, 1, 1], "fill": "url(#x)" },
                   { "rect": [0, 0, 1, 1], "gradient": { "stops": [[0, "#fff"]] } } ])json",
          errors);
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_NE(errors[0].find("draw item 1: field \"rect\" must be a list of 4 numbers"),
            std::string::npos);
  EXPECT_NE(errors[1].find("draw item 2: names no primitive"), std::string::npos);
  EXPECT_NE(errors[2].find("draw item 3: field \"path\" is not readable"), std::string::npos);
  EXPECT_NE(errors[3].find("draw item 4: field \"fill\""), std::string::npos);
  EXPECT_NE(errors[4].find("two \"stops\""), std::string::npos);
}

struct PathBoundsCase {
  const char* d;
  double minX, minY, maxX, maxY;
};

class PathBounds : public ::testing::TestWithParam<PathBoundsCase> {};

TEST_P(PathBounds, ContainTheWholePath) {
  const auto& c = GetParam();
  const auto b = pathBounds(c.d);
  ASSERT_TRUE(b) << c.d;
  EXPECT_LE(b->minX, c.minX);
  EXPECT_LE(b->minY, c.minY);
  EXPECT_GE(b->maxX, c.maxX);
  EXPECT_GE(b->maxY, c.maxY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathBounds,
    ::testing::Values(PathBoundsCase{"M10 10 L20 30 Z", 10, 10, 20, 30},
                      PathBoundsCase{"m10,10 h5 v-20 l-1-1", 10, -11, 15, 10},
                      PathBoundsCase{"M0 0C0 -10 10 -10 10 0", 0, -7.5, 10, 0},
                      PathBoundsCase{"M1.5.5 2 2", 1.5, 0.5, 2, 2},
                      // A half circle of radius 5 above the chord from (0,0) to (10,0).
                      PathBoundsCase{"M0 0 A5 5 0 0110 0", 0, -5, 10, 0},
                      PathBoundsCase{"M0 0 a5 5 0 1 0 10 0", 0, 0, 10, 5}));

// An arc's box ends where the arc does: the box is also the area that takes a picture's taps,
// and a box reaching past the arc made a room's globe answer taps on the candle beside it.
TEST(PathBounds, ArcsEndWhereTheyEnd) {
  struct Case {
    const char* d;
    double minX, minY, maxX, maxY;
  };
  for (const Case& c : {
           Case{"M0 0 A5 5 0 0110 0", 0, -5, 10, 0},       // half circle above its chord
           Case{"M0 0 a5 5 0 1 0 10 0", 0, 0, 10, 5},      // half circle below it
           Case{"M0 0 A1 1 0 0 1 10 0", 0, -5, 10, 0},     // radius too small: scaled up
           Case{"M10 0 A10 10 0 0 1 0 10", 0, 0, 10, 10},  // quarter circle
           Case{"M0 0 A5 10 90 0 1 20 0", 0, -5, 20, 0},   // turned ellipse, half of it
       }) {
    const auto b = pathBounds(c.d);
    ASSERT_TRUE(b) << c.d;
    EXPECT_NEAR(b->minX, c.minX, 0.05) << c.d;
    EXPECT_NEAR(b->minY, c.minY, 0.05) << c.d;
    EXPECT_NEAR(b->maxX, c.maxX, 0.05) << c.d;
    EXPECT_NEAR(b->maxY, c.maxY, 0.05) << c.d;
  }
}

}  // namespace
}  // namespace vantor::art
