/*
 * Flattens a clip tree into draw items by a depth-first walk that hands transform, alpha and glow
 * down from parent to child. A clip's own item goes in before those of its children, so list order
 * is painting order. Both build calls reset the counters, let collect fill slots from the front,
 * then cut off what the previous build left beyond them. The comparisons are exact, so the
 * slightest move makes two lists differ.
 */
#include "platform/display/display_list.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

bool sameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameStyle(const TextStyle& a, const TextStyle& b) {
  return a.size == b.size && a.color == b.color && a.bold == b.bold && a.align == b.align &&
         a.width == b.width && a.height == b.height;
}

bool sameGlow(const GlowFilter& a, const GlowFilter& b) {
  return a.color == b.color && a.alpha == b.alpha && a.blurX == b.blurX && a.blurY == b.blurY &&
         a.strength == b.strength && a.quality == b.quality && a.inner == b.inner &&
         a.knockout == b.knockout;
}

}  // namespace

bool DrawItem::operator==(const DrawItem& o) const {
  if (kind != o.kind || picture != o.picture || flipX != o.flipX || flipY != o.flipY ||
      alpha != o.alpha || glowGroup != o.glowGroup || !sameRect(rect, o.rect))
    return false;
  // Fields that have no effect on this kind of item are skipped, so leftover values there can't
  // make equal screens differ.
  if (glowGroup != 0 && !sameGlow(glow, o.glow)) return false;
  if (kind == Kind::Text) return text == o.text && sameStyle(style, o.style);
  return true;
}

void DisplayList::build(const Stage& stage) {
  used_ = 0;
  glowGroups_ = 0;
  const Clip& root = stage.root();
  collect(root, Transform{}, 1.0, 0, GlowFilter{});
  items_.resize(used_);
}

void DisplayList::build(const Clip& clip, const Transform& parent, double parentAlpha) {
  used_ = 0;
  glowGroups_ = 0;
  collect(clip, parent, parentAlpha, 0, GlowFilter{});
  items_.resize(used_);
}

void DisplayList::collect(const Clip& clip, const Transform& parent, double parentAlpha,
                          int glowGroup, const GlowFilter& glow) {
  if (!clip.visible()) return;
  const double alpha = parentAlpha * clip.alpha();
  if (alpha <= 0) return;
  const Transform global = parent.then(clip.localTransform());
  // Leaving here drops the children too, since a zero scale would flatten them as well.
  if (global.sx == 0 || global.sy == 0) return;

  // A glow on a clip lights up everything inside it; the innermost filter decides the colour.
  const GlowFilter* activeGlow = &glow;
  if (clip.glow()) {
    // Counting starts at 1 because 0 means no glow. The count restarts with each build, so an
    // unchanged tree gets the same numbers and compares equal.
    glowGroup = ++glowGroups_;
    activeGlow = &*clip.glow();
  }

  const Content& content = clip.content();
  const SymbolLibrary* library = clip.library();
  const bool hasPicture = content.kind == Content::Kind::Picture && library &&
                          content.picture >= 0 &&
                          content.picture < static_cast<int>(library->pictures.size());
  const bool hasText = content.kind == Content::Kind::Text && !content.text.empty();
  if (hasPicture || hasText) {
    const Rect box = global.apply(clip.contentBounds());
    if (!box.empty()) {
      if (used_ == items_.size()) items_.emplace_back();
      // The slot may hold an item from the previous build, so every field has to be written below.
      DrawItem& item = items_[used_++];
      item.kind = hasPicture ? DrawItem::Kind::Picture : DrawItem::Kind::Text;
      item.picture = hasPicture ? content.picture : -1;
      if (hasText) {
        item.text = content.text;
        item.style = content.style;
        // A size of 20 under a vertical scale of -0.5 becomes 10; the sign survives only in flipY.
        item.style.size = content.style.size * std::abs(global.sy);
        item.style.width = box.w;
        item.style.height = box.h;
      } else {
        item.text.clear();
        item.style = TextStyle{};
      }
      item.rect = box;
      item.flipX = global.sx < 0;
      item.flipY = global.sy < 0;
      // Only the item is capped: a parent alpha of 2 still reaches a child of 0.25 as 0.5.
      item.alpha = std::min(alpha, 1.0);
      item.glowGroup = glowGroup;
      item.glow = glowGroup != 0 ? *activeGlow : GlowFilter{};
      item.clip = &clip;
    }
  }

  for (int i = 0; i < clip.numChildren(); ++i)
    collect(*clip.childAt(i), global, alpha, glowGroup, *activeGlow);
}

}  // namespace vantor
