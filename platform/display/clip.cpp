/*
 * Builds trees of clips from the symbols in the art and moves each clip along its own timeline.
 * Binding a symbol creates the children present on frame 1, which bind their own symbols in turn.
 * goTo moves the playhead: it first brings the children in line with the new frame, then runs that
 * frame's script. A parent shares ownership of its children, while a child's parent_ is a plain
 * pointer that must be cleared when the two part. Scripts and listeners belong to an owner and are
 * passed over once it is dropped.
 */
#include "platform/display/clip.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/display/stage.h"

namespace vantor {
namespace {

const std::string kEmpty;
const std::vector<FrameLabel> kNoLabels;

// Its implicit constructor is public, which std::make_shared needs.
struct MadeClip : Clip {};

// The value of one property at `frame`: held from the last key that sets it, or moving linearly
// towards the next one when that key tweens.
template <typename Get>
std::optional<double> keyed(const std::vector<Keyframe>& keys, int frame, Get get) {
  const Keyframe* last = nullptr;
  const Keyframe* next = nullptr;
  // Keys must be in ascending frame order, as the search stops at the first later one. Keys that
  // do not set this property are passed over, so a tween can span them.
  for (const Keyframe& k : keys) {
    if (!get(k)) continue;
    if (k.frame <= frame) {
      last = &k;
    } else {
      next = &k;
      break;
    }
  }
  if (!last) return std::nullopt;
  if (last->tweenToNext && next && next->frame > last->frame) {
    // With x = 0 on frame 1 and x = 100 on frame 11, frame 4 gives t = 3/10 and x = 30.
    const double t = double(frame - last->frame) / double(next->frame - last->frame);
    return *get(*last) + (*get(*next) - *get(*last)) * t;
  }
  return *get(*last);
}

}  // namespace

ClipPtr Clip::create(const SymbolLibrary& library, std::string_view symbol, std::string name) {
  auto c = std::make_shared<MadeClip>();
  c->bindSymbol(library, symbol, std::move(name));
  return c;
}

ClipPtr Clip::createEmpty(std::string name) {
  auto c = std::make_shared<MadeClip>();
  c->name_ = std::move(name);
  return c;
}

// Children may outlive their parent when someone else holds them, and their parent_ would then
// dangle.
Clip::~Clip() {
  for (auto& tc : children_) tc.clip->parent_ = nullptr;
}

// The clip keeps the library's address and pointers into its symbols, so the library must outlive
// it and stay unchanged.
void Clip::bindSymbol(const SymbolLibrary& library, std::string_view symbol, std::string name) {
  library_ = &library;
  name_ = std::move(name);
  symbol_ = library.find(symbol);
  if (!symbol_) {
    log::warn("no symbol \"" + std::string(symbol) + "\" in the art; an empty clip stands in");
    return;
  }
  content_ = symbol_->content;
  playing_ = symbol_->autoplay;
  frame_ = 1;
  // Frame 0 lies before the timeline and means "nothing built yet", so each child in range on
  // frame 1 is created.
  rebuildChildren(0, 1);
}

const std::string& Clip::symbolId() const {
  return symbol_ ? symbol_->id : kEmpty;
}

// ---- display properties

void Clip::markScripted() {
  if (!parent_) return;
  for (auto& tc : parent_->children_) {
    if (tc.clip.get() == this) {
      tc.scripted = true;
      return;
    }
  }
}

void Clip::setX(double v) {
  markScripted();
  state_.x = v;
}
void Clip::setY(double v) {
  markScripted();
  state_.y = v;
}
void Clip::setPosition(double x, double y) {
  markScripted();
  state_.x = x;
  state_.y = y;
}
void Clip::setScaleX(double v) {
  markScripted();
  state_.scaleX = v;
}
void Clip::setScaleY(double v) {
  markScripted();
  state_.scaleY = v;
}
void Clip::setAlpha(double v) {
  markScripted();
  state_.alpha = v;
}
// Does not mark the clip as scripted: if its placement has keyframes, the parent's next frame
// change may set the visibility again.
void Clip::setVisible(bool v) {
  state_.visible = v;
}

// ---- timeline

int Clip::totalFrames() const {
  return symbol_ ? std::max(symbol_->frames, 1) : 1;
}

const std::vector<FrameLabel>& Clip::labels() const {
  return symbol_ ? symbol_->labels : kNoLabels;
}

// The label at or before the playhead, whatever the list's order; of two on one frame the later
// entry wins. With labels on frames 1 and 10, frame 7 still reports the first, whereas
// frameLabel() reports none there.
const std::string& Clip::currentLabel() const {
  const std::string* best = &kEmpty;
  int bestFrame = 0;
  for (const FrameLabel& l : labels()) {
    if (l.frame <= frame_ && l.frame >= bestFrame) {
      best = &l.name;
      bestFrame = l.frame;
    }
  }
  return *best;
}

const std::string& Clip::frameLabel() const {
  for (const FrameLabel& l : labels())
    if (l.frame == frame_) return l.name;
  return kEmpty;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
  for (const FrameLabel& l : labels())
    if (l.name == label) return l.frame;
  return std::nullopt;
}

int Clip::resolveLabel(std::string_view label) const {
  if (auto f = frameOf(label)) return *f;
  log::warn("clip \"" + name_ + "\" (" + symbolId() + ") has no label \"" + std::string(label) +
            "\"");
  // Frames count from 1, so 0 is free to mean "not found"; the callers then leave the clip as it
  // was.
  return 0;
}

void Clip::gotoAndStop(int frame) {
  // Set before the move, because the script of the new frame may itself call gotoAndPlay and must
  // have the last word.
  playing_ = false;
  goTo(frame);
}
void Clip::gotoAndStop(std::string_view label) {
  if (int f = resolveLabel(label)) gotoAndStop(f);
}
void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  goTo(frame);
}
void Clip::gotoAndPlay(std::string_view label) {
  if (int f = resolveLabel(label)) gotoAndPlay(f);
}

bool Clip::goTo(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  // Going to the current frame does not run its script again.
  if (frame == frame_) return false;
  const int from = frame_;
  frame_ = frame;
  const bool childrenChanged = rebuildChildren(from, frame);
  // The script call stands first, since || would skip it if childrenChanged were tested before it.
  return runFrameScript(frame) || childrenChanged;
}

// Wraps from the last frame to the first. It does not look at playing_, so that check is left to
// the caller.
bool Clip::advanceFrame() {
  const int total = totalFrames();
  if (total <= 1) return false;
  return goTo(frame_ >= total ? 1 : frame_ + 1);
}

ClipPtr Clip::makeChild(const Placement& p, int frame) {
  ClipPtr c = create(*library_, p.symbol, p.name);
  c->parent_ = this;
  c->interactive_ = !p.name.empty();
  c->mouseEnabled_ = p.mouseEnabled;
  c->state_ = p.base;
  // The child is not in children_ yet; this temporary entry lets the keyframes of the entry frame
  // override the base state.
  TimelineChild tmp{&p, c, false};
  applyKeyframes(tmp, frame);
  return c;
}

void Clip::applyKeyframes(TimelineChild& tc, int frame) {
  // A child added by script has no placement, and one without keys keeps its base state.
  if (tc.scripted || !tc.placement || tc.placement->keys.empty()) return;
  const auto& keys = tc.placement->keys;
  const ChildState& base = tc.placement->base;
  ChildState& s = tc.clip->state_;
  s.x = keyed(keys, frame, [](const Keyframe& k) { return k.x; }).value_or(base.x);
  s.y = keyed(keys, frame, [](const Keyframe& k) { return k.y; }).value_or(base.y);
  s.scaleX = keyed(keys, frame, [](const Keyframe& k) { return k.scaleX; }).value_or(base.scaleX);
  s.scaleY = keyed(keys, frame, [](const Keyframe& k) { return k.scaleY; }).value_or(base.scaleY);
  s.alpha = keyed(keys, frame, [](const Keyframe& k) { return k.alpha; }).value_or(base.alpha);
  // Visibility cannot tween: the last key at or before the frame that sets it decides.
  bool visible = base.visible;
  for (const Keyframe& k : keys)
    if (k.visible && k.frame <= frame) visible = *k.visible;
  s.visible = visible;
}

// Both ends of a range count. A child placed on frames 5 to 10 is created on the step from 4 to 5,
// stays the same object up to 10 and goes at 11. Children added by script have no placement and
// are never removed here.
bool Clip::rebuildChildren(int from, int to) {
  if (!symbol_) return false;
  auto inRange = [](const Placement& p, int f) { return f >= p.firstFrame && f <= p.lastFrame; };
  // Children whose range the playhead left go away.
  std::vector<ClipPtr> leaving;
  std::erase_if(children_, [&](TimelineChild& tc) {
    if (tc.placement && !inRange(*tc.placement, to)) {
      leaving.push_back(tc.clip);
      return true;
    }
    return false;
  });
  for (auto& c : leaving) c->parent_ = nullptr;
  bool changed = !leaving.empty();
  // Children that stay follow their keyframes; children whose range the playhead entered are
  // created afresh, in the art's depth order among the timeline's children.
  const auto& placements = symbol_->children;
  for (std::size_t i = 0; i < placements.size(); ++i) {
    const Placement& p = placements[i];
    if (!inRange(p, to)) continue;
    // In range before and after, so the existing clip is kept along with its own playhead. If a
    // script removed it, it stays away until its range is entered anew.
    if (from != 0 && inRange(p, from)) {
      for (auto& tc : children_)
        if (tc.placement == &p) applyKeyframes(tc, to);
      continue;
    }
    std::size_t at = children_.size();
    for (std::size_t j = 0; j < children_.size(); ++j) {
      const Placement* q = children_[j].placement;
      // Both point into the same placement vector, so comparing addresses compares depth. With the
      // first and third placements present, the second goes in at index 1.
      if (q && q > &p) {
        at = j;
        break;
      }
    }
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at),
                     TimelineChild{&p, makeChild(p, to), false});
    changed = true;
  }
  return changed;
}

void Clip::setFrameScript(int frame, const Owner& owner, Script script) {
  auto it = std::find_if(scripts_.begin(), scripts_.end(),
                         [&](const FrameScript& s) { return s.frame == frame; });
  if (it != scripts_.end()) {
    it->owner = owner.ref();
    it->fn = std::move(script);
  } else {
    scripts_.push_back(FrameScript{frame, owner.ref(), std::move(script)});
  }
  // goTo does nothing for the frame already shown, so a script set on it has to run here.
  if (frame == frame_) runFrameScript(frame);
}

void Clip::setLabelScript(std::string_view label, const Owner& owner, Script script) {
  if (int f = resolveLabel(label)) setFrameScript(f, owner, std::move(script));
}

void Clip::clearFrameScripts() {
  scripts_.clear();
}

bool Clip::hasFrameScript(int frame) const {
  return std::any_of(scripts_.begin(), scripts_.end(),
                     [&](const FrameScript& s) { return s.frame == frame && isAlive(s.owner); });
}

bool Clip::runFrameScript(int frame) {
  for (const FrameScript& s : scripts_) {
    if (s.frame != frame) continue;
    if (!isAlive(s.owner)) return false;
    Script fn = s.fn;  // the script may replace itself while it runs
    // The script may let go of the last reference to this clip. shared_from_this() requires the
    // clip to be held by a shared pointer, as the create functions arrange.
    auto keepAlive = shared_from_this();
    fn();
    return true;
  }
  return false;
}

// ---- children

ClipPtr Clip::childPtrAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)].clip;
}

ClipPtr Clip::child(std::string_view name) const {
  for (const auto& tc : children_)
    if (tc.clip->name_ == name) return tc.clip;
  return nullptr;
}

// Walks down by name: "menu/play" looks for menu among the children, then for play among menu's.
// An empty path or a missing part gives null.
ClipPtr Clip::find(std::string_view path) const {
  ClipPtr cur;
  const Clip* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    cur = at->child(part);
    if (!cur) return nullptr;
    at = cur.get();
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur;
}

int Clip::childIndex(const Clip& c) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].clip.get() == &c) return static_cast<int>(i);
  return -1;
}

// The index is the final position, counted after the clip is taken out: moving A to 2 in A B C D
// gives B C A D.
void Clip::setChildIndex(const Clip& c, int index) {
  const int from = childIndex(c);
  if (from < 0) return;
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == from) return;
  TimelineChild moved = std::move(children_[static_cast<std::size_t>(from)]);
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, std::move(moved));
}

void Clip::addChild(ClipPtr c) {
  if (!c) return;
  if (c->parent_) c->parent_->removeChild(*c);
  c->parent_ = this;
  // No placement and scripted from the start, so the timeline neither moves nor removes it. A clip
  // that was already a child here ends up last.
  children_.push_back(TimelineChild{nullptr, std::move(c), true});
}

void Clip::removeChild(const Clip& c) {
  const int i = childIndex(c);
  if (i < 0) return;
  children_[static_cast<std::size_t>(i)].clip->parent_ = nullptr;
  children_.erase(children_.begin() + i);
}

// ---- events

void Clip::addListener(MouseEventType type, const Owner& owner, std::string_view key, Handler fn) {
  std::erase_if(listeners_, [](const Listener& l) { return !isAlive(l.owner); });
  for (Listener& l : listeners_) {
    if (l.type == type && l.ownerId == owner.id() && l.key == key) {
      // Replaced in place with its sequence number kept, so the handler keeps its turn in the
      // order.
      l.fn = std::move(fn);
      return;
    }
  }
  listeners_.push_back(
      Listener{type, owner.ref(), owner.id(), std::string(key), std::move(fn), nextListenerSeq_++});
}

void Clip::removeListener(MouseEventType type, const Owner& owner, std::string_view key) {
  std::erase_if(listeners_, [&](const Listener& l) {
    return !isAlive(l.owner) || (l.type == type && l.ownerId == owner.id() && l.key == key);
  });
}

bool Clip::hasListener(MouseEventType type, const Owner& owner, std::string_view key) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) {
    return isAlive(l.owner) && l.type == type && l.ownerId == owner.id() && l.key == key;
  });
}

bool Clip::hasAnyListener(MouseEventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type && isAlive(l.owner); });
}

void Clip::dispatch(const MouseEvent& e) {
  // Handlers may add or remove listeners, so the sequence numbers are noted first and each is
  // looked up again before its call. If 1, 2 and 3 are due and 1 removes 2 and adds 4, then 1 and
  // 3 run; 4 waits for the next event.
  std::vector<std::uint64_t> due;
  for (const Listener& l : listeners_)
    if (l.type == e.type && isAlive(l.owner)) due.push_back(l.seq);
  if (due.empty()) return;
  auto keepAlive = shared_from_this();
  MouseEvent ev = e;
  ev.currentTarget = this;
  for (std::uint64_t seq : due) {
    // A handler removed by an earlier one during this dispatch does not run.
    auto it = std::find_if(listeners_.begin(), listeners_.end(),
                           [&](const Listener& l) { return l.seq == seq; });
    if (it == listeners_.end() || !isAlive(it->owner)) continue;
    Handler fn = it->fn;
    fn(ev);
  }
}

// ---- geometry

Transform Clip::globalTransform() const {
  Transform t = localTransform();
  for (const Clip* p = parent_; p; p = p->parent_) t = p->localTransform().then(t);
  return t;
}

// Covers the clip's own picture or text in its own coordinates, without its children.
Rect Clip::contentBounds() const {
  if (content_.kind == Content::Kind::Picture && library_ && content_.picture >= 0 &&
      content_.picture < static_cast<int>(library_->pictures.size())) {
    const PictureDef& p = library_->pictures[static_cast<std::size_t>(content_.picture)];
    return {p.originX, p.originY, p.width, p.height};
  }
  if (content_.kind == Content::Kind::Text)
    return {0, 0, content_.style.width, content_.style.height};
  return {};
}

Rect Clip::stageBounds() const {
  Rect r = globalTransform().apply(contentBounds());
  // Without content of its own, the union starts from a blank rectangle instead of the clip's
  // transformed origin.
  if (contentBounds().empty()) r = {};
  for (const auto& tc : children_)
    if (tc.clip->visible()) r = r.united(tc.clip->stageBounds());
  return r;
}

// Compares upright bounding rectangles, not shapes, so overlapping blank corners count as a hit.
bool Clip::hitTestObject(const Clip& other) const {
  return stageBounds().intersects(other.stageBounds());
}

// Only the root's stage_ is read, so a clip inside a detached tree gets whatever that tree's root
// holds.
Stage* Clip::stage() const {
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c->stage_;
}

}  // namespace vantor
