// SVG the rasteriser would silently drop or misdraw is refused; what it draws passes.
#include "platform/art/svg_rules.h"

#include <gtest/gtest.h>

namespace vantor::art {
namespace {

// Runs small SVG documents through checkSvg and compares the faults it returns with what each case
// expects. Most documents are fragments wrapped by doc(), which puts the fragment on the second
// line, straight after the root tag. The rows of svgCases() feed one parameterised test: a row
// without a fault must come back with an empty list, and a row with one must find its text among
// the faults. The line-number test writes its document by hand, because there the position of
// every newline matters.
std::string doc(std::string body) {
  return R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" +
         body + "</svg>";
}

// The ends are percentages because the gradient keeps the default bounding-box units, where the
// check refuses plain numbers. The raw strings carry the svg delimiter because markup such as
// url(#g)" holds a bracket followed by a quote, which would end an undelimited raw string.
const std::string kGradient =
    R"svg(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="0%">)svg"
    R"svg(<stop offset="0%" stop-color="#ff0000"/><stop offset="100%" stop-color="#0000ff"/>)svg"
    R"svg(</linearGradient></defs>)svg";

// The name becomes the suffix of the generated test, so it must be unique and hold only letters
// and digits.
struct SvgCase {
  const char* name;
  std::string svg;
  const char* fault;  // part of the expected fault; null when the document is fine
};

// Several rows differ from an accepted one in a single respect, so keep such pairs together when
// editing. Plain numbers pass with userSpaceOnUse but not in default units; a gradient passes when
// defined before its use but not after; black passes as a name while red does not.
std::vector<SvgCase> svgCases() {
  return {
      {"PlainShapes",
       doc(R"svg(<rect x="1" y="1" width="5" height="5" rx="2" fill="#f00" stroke="#00ff00"/>
<circle cx="5" cy="5" r="3" fill="rgb(10, 20, 30)" fill-opacity="0.5"/>
<path d="M0 0 L10 10" stroke="black" style="stroke-width:2; fill:none"/>)svg"),
       nullptr},
      {"PercentGradientDefinedFirst",
       doc(kGradient + R"svg(<rect width="9" height="9" fill="url(#g)"/>)svg"), nullptr},
      {"UserSpaceGradientWithNumbers",
       doc(R"svg(<linearGradient id="u" gradientUnits="userSpaceOnUse" x1="0" x2="50">)svg"
           R"svg(<stop offset="0" stop-color="#fff"/></linearGradient><rect fill="url(#u)"/>)svg"),
       nullptr},
      {"StyleSheetWithClasses", doc("<style>.a { fill: #123456; }</style><rect class=\"a\"/>"),
       nullptr},
      {"Text", doc(R"svg(<text x="1" y="5">Hi</text>)svg"), "<text> is not drawn"},
      {"Use", doc(R"svg(<use href="#a"/>)svg"), "<use> is not drawn"},
      {"Image", doc(R"svg(<image href="a.png"/>)svg"), "<image> is not drawn"},
      {"ClipPathAttribute", doc(R"svg(<rect clip-path="url(#c)"/>)svg"),
       "clip-path is not applied"},
      {"ClipPathInStyle", doc(R"svg(<rect style="clip-path: url(#c)"/>)svg"),
       "clip-path is not applied"},
      {"Mask", doc(R"svg(<mask id="m"/><rect mask="url(#m)"/>)svg"), "mask"},
      {"Filter", doc(R"svg(<filter id="f"/><rect filter="url(#f)"/>)svg"), "filter"},
      {"Pattern", doc(R"svg(<pattern id="p"/>)svg"), "pattern"},
      {"Rgba", doc(R"svg(<rect fill="rgba(0,0,0,0.5)"/>)svg"), "is drawn grey"},
      {"Hsl", doc(R"svg(<rect style="fill:hsl(120, 50%, 50%)"/>)svg"), "is drawn grey"},
      {"NamedColour", doc(R"svg(<rect fill="red"/>)svg"), "named colours"},
      {"CurrentColour", doc(R"svg(<rect fill="currentColor"/>)svg"), "named colours"},
      {"Transparent", doc(R"svg(<rect stroke="transparent"/>)svg"), "use none"},
      {"HexWithAlpha", doc(R"svg(<rect fill="#ff000080"/>)svg"), "alpha of #rrggbbaa"},
      {"NamedColourInStyleSheet", doc("<style>.a { fill: orange }</style>"), "named colours"},
      {"GradientTransform",
       doc(R"svg(<linearGradient id="t" gradientTransform="rotate(45)"/>)svg"
           R"svg(<rect fill="url(#t)"/>)svg"),
       "gradientTransform"},
      {"BoundingBoxGradientInNumbers",
       doc(R"svg(<linearGradient id="n" x1="0" x2="1"/><rect fill="url(#n)"/>)svg"), "drawn flat"},
      {"FillOpacityOnGradient",
       doc(kGradient + R"svg(<rect fill="url(#g)" fill-opacity="0.5"/>)svg"),
       "fill-opacity on a gradient fill"},
      {"FillOpacityInheritedOntoGradient",
       doc(kGradient + R"svg(<g fill-opacity="0.4"><rect fill="url(#g)"/></g>)svg"),
       "fill-opacity on a gradient fill"},
      {"GradientUsedBeforeItsDefinition",
       doc(R"svg(<rect fill="url(#late)"/><linearGradient id="late"/>)svg"),
       "used before it is defined"},
      {"PaintNamingNoGradient", doc(R"svg(<rect fill="url(#none)"/>)svg"), "names no gradient"},
      {"NotSvgAtAll", "<html><body/></html>", "not an SVG document"},
      {"UnclosedTag", doc(R"svg(<rect fill="#fff")svg"), "not closed"},
  };
}

class SvgRules : public ::testing::TestWithParam<SvgCase> {};

// The faults are joined into one text, so a refused document may report further faults and still
// pass, while an accepted document fails on any fault at all.
TEST_P(SvgRules, RefuseOnlyWhatIsDrawnWrongly) {
  const auto& c = GetParam();
  const auto faults = checkSvg(c.svg);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  if (!c.fault) {
    EXPECT_TRUE(faults.empty()) << all;
    return;
  }
  EXPECT_NE(all.find(c.fault), std::string::npos) << "faults:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Cases, SvgRules, ::testing::ValuesIn(svgCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgRulesLines, AFaultNamesItsLine) {
  const auto faults = checkSvg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<!-- a <text> -->\n"
      "<g>\n<text>x</text></g></svg>");
  ASSERT_EQ(faults.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this is a prefix test.
  EXPECT_EQ(faults[0].rfind("line 4: ", 0), 0u) << faults[0];
}

}  // namespace
}  // namespace vantor::art
