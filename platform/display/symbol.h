#pragma once
// The art as data: clip symbols with frames, labels and children placed on frame ranges, and the
// pictures, text styles and sounds they show. The art loader fills a SymbolLibrary from the art
// files; the clip runtime instantiates clips from it. Nothing here knows about SDL or files.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

struct FrameLabel {
  std::string name;
  int frame = 1;
};

// A picture: an SVG document rasterised by the backend at the output scale. Its box is
// (0, 0, width, height) in the owning clip's coordinates, shifted by originX/originY.
struct PictureDef {
  std::string id;          // unique in the library
  std::string svg;         // the SVG document text
  std::string sourceFile;  // where it came from, for messages
  double width = 0;
  double height = 0;
  double originX = 0;
  double originY = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  double size = 20;
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
  bool bold = false;
  TextAlign align = TextAlign::Left;
  double width = 100;  // the text box; text is laid out inside it
  double height = 24;
};

// What a clip draws itself, beneath its children.
struct Content {
  enum class Kind { None, Picture, Text };
  Kind kind = Kind::None;
  int picture = -1;  // index into SymbolLibrary::pictures
  TextStyle style;
  std::string text;  // initial text of a text field
};

// A property value set at one frame of the parent's timeline. Unset members keep the value the
// child had from earlier keys (or its placement). With tweenToNext, each set member moves
// linearly to the next key that sets it.
struct Keyframe {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, alpha;
  std::optional<bool> visible;
  bool tweenToNext = false;
};

struct ChildState {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
  bool visible = true;
};

// A child on a range of the parent's frames. While the parent's playhead stays in the range the
// child is the same object; leaving the range removes it; coming back creates it afresh.
struct Placement {
  std::string name;    // instance name; empty for an anonymous part of the parent's picture
  std::string symbol;  // symbol id
  int firstFrame = 1;
  int lastFrame = 1;
  ChildState base;
  std::vector<Keyframe> keys;
  bool mouseEnabled = true;
};

struct ClipSymbol {
  std::string id;
  std::string sourceFile;
  int frames = 1;
  std::vector<FrameLabel> labels;   // in timeline order
  std::vector<Placement> children;  // in depth order, back to front
  Content content;
  bool autoplay = false;  // decorative loops that play on their own
};

struct SoundDef {
  std::string name;
  std::string file;  // path of the sound file, resolved by the loader
};

struct SymbolLibrary {
  int frameRate = 30;
  double stageWidth = 800;
  double stageHeight = 480;
  std::map<std::string, ClipSymbol, std::less<>> symbols;
  std::vector<PictureDef> pictures;
  std::map<std::string, SoundDef, std::less<>> sounds;
  std::string fontFile;      // the font the text fields use
  std::string boldFontFile;  // their bold face; empty when the art carries none
  // Counts the times art was released (a level's pictures when another level is chosen): a
  // renderer that sees it move drops its rasters.
  std::uint64_t releases = 0;

  const ClipSymbol* find(std::string_view id) const {
    auto it = symbols.find(id);
    return it == symbols.end() ? nullptr : &it->second;
  }
};

}  // namespace vantor
