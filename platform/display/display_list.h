#pragma once
// What the stage shows, flattened back to front: each picture and text field with its place on
// the stage, its accumulated alpha and whether it glows. The backend draws this list and nothing
// else, and the window loop compares one frame's list with the last drawn one so that an idle
// screen is not drawn again.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/geometry.h"
#include "platform/display/stage.h"
#include "platform/display/symbol.h"

namespace vantor {

struct DrawItem {
  enum class Kind : std::uint8_t { Picture, Text };
  Kind kind = Kind::Picture;
  int picture = -1;  // index into SymbolLibrary::pictures
  std::string text;
  // For text: the field's style, its size already multiplied by the clip's scale on the stage.
  TextStyle style;
  Rect rect;           // where it lands, in stage units
  bool flipX = false;  // a negative scale mirrors the picture
  bool flipY = false;
  double alpha = 1;  // the product of the alphas of the clip and all its ancestors
  // Items of one glowing clip share a group number (0: no glow), so that the backend can draw
  // the halo of the whole clip behind all of its pictures, as one glowing object.
  int glowGroup = 0;
  GlowFilter glow;  // meaningful when glowGroup != 0
  // The clip that drew it, for effects drawn over this frame (platform/display/motion.h); valid
  // only until the stage changes, and never compared.
  const Clip* clip = nullptr;

  bool operator==(const DrawItem& other) const;
};

class DisplayList {
 public:
  // Rebuilds the list from the stage, reusing its storage.
  void build(const Stage& stage);
  // Rebuilds the list from one clip tree, drawn as if it stood in a parent with that transform
  // and alpha: a stand-in that is not on the stage (platform/display/motion.h).
  void build(const Clip& clip, const Transform& parent, double parentAlpha);
  const std::vector<DrawItem>& items() const { return items_; }
  std::vector<DrawItem>& items() { return items_; }  // for effects drawn over the frame
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  void clear() { items_.clear(); }

  // Whether two lists draw the same screen.
  bool operator==(const DisplayList& other) const { return items_ == other.items_; }

 private:
  void collect(const Clip& clip, const Transform& parent, double parentAlpha, int glowGroup,
               const GlowFilter& glow);

  std::vector<DrawItem> items_;
  std::size_t used_ = 0;
  int glowGroups_ = 0;
};

}  // namespace vantor
