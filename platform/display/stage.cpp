#include "platform/display/stage.h"

#include "platform/display/motion.h"

namespace vantor {
namespace {

// What a subtree answers to "what is under the pointer": an input target, or only a part of the
// parent's own picture (an anonymous child), or nothing.
struct Hit {
  Clip* target = nullptr;
  bool picture = false;
};

bool subtreeContains(const Clip& c, Point local) {
  if (!c.visible()) return false;
  if (c.contentBounds().contains(local)) return true;
  for (int i = c.numChildren() - 1; i >= 0; --i) {
    const Clip* ch = c.childAt(i);
    if (subtreeContains(*ch, ch->localTransform().invert(local))) return true;
  }
  return false;
}

Hit hitTest(Clip& c, Point parentPoint) {
  if (!c.visible()) return {};
  const Point local = c.localTransform().invert(parentPoint);
  if (!c.interactive()) {
    // Part of the parent's picture, though named children inside it are objects of their own.
    for (int i = c.numChildren() - 1; i >= 0; --i) {
      Hit h = hitTest(*c.childAt(i), local);
      if (h.target || h.picture) return h;
    }
    return {nullptr, c.contentBounds().contains(local)};
  }
  if (!c.mouseChildren()) {
    if (c.mouseEnabled() && subtreeContains(c, parentPoint)) return {&c, false};
    return {};
  }
  for (int i = c.numChildren() - 1; i >= 0; --i) {
    Hit h = hitTest(*c.childAt(i), local);
    if (h.target) return h;
    if (h.picture && c.mouseEnabled()) return {&c, false};
  }
  if (c.mouseEnabled() && c.contentBounds().contains(local)) return {&c, false};
  return {};
}

// The clip that answers a tap on `c`: itself or its nearest ancestor with a tap handler.
Clip* tapOwner(Clip* c) {
  for (; c; c = c->parent())
    if (c->hasAnyListener(MouseEventType::Tap)) return c;
  return nullptr;
}

}  // namespace

Stage::Stage(const SymbolLibrary& library)
    : library_(library),
      root_(Clip::createEmpty("stage")),
      motion_(std::make_unique<Motion>(*this)) {
  root_->stage_ = this;
}

Stage::~Stage() {
  root_->stage_ = nullptr;
}

Clip* Stage::inputTarget(Point p) const {
  Clip& root = *root_;
  if (root.mouseChildren()) {
    for (int i = root.numChildren() - 1; i >= 0; --i) {
      Hit h = hitTest(*root.childAt(i), p);
      if (h.target) return h.target;
    }
  }
  return root_.get();
}

bool Stage::handCursorAt(Point p) const {
  for (Clip* c = inputTarget(p); c; c = c->parent())
    if (c->buttonMode()) return true;
  return false;
}

void Stage::bubble(MouseEventType type, Clip* target, Point p) {
  std::vector<ClipPtr> path;
  for (Clip* c = target; c; c = c->parent()) path.push_back(c->shared_from_this());
  MouseEvent e{type, target, nullptr, p};
  for (auto& c : path) c->dispatch(e);
}

void Stage::pointerDown(Point p) {
  if (observer_) observer_(PointerAction::Down, p);
  pointer_ = p;
  pointerDown_ = true;
  Clip* target = inputTarget(p);
  pressTarget_ = target->shared_from_this();
  Clip* owner = tapOwner(target);
  pressTapOwner_ = owner ? owner->shared_from_this() : nullptr;
  bubble(MouseEventType::Press, target, p);
}

void Stage::pointerMove(Point p) {
  if (observer_) observer_(PointerAction::Move, p);
  pointer_ = p;
}

void Stage::pointerUp(Point p) {
  if (observer_) observer_(PointerAction::Up, p);
  pointer_ = p;
  pointerDown_ = false;
  Clip* target = inputTarget(p);
  auto keep = target->shared_from_this();
  bubble(MouseEventType::Release, target, p);
  auto pressed = pressTarget_.lock();
  auto owner = pressTapOwner_.lock();
  pressTarget_.reset();
  pressTapOwner_.reset();
  // A tap needs press and release on the same object, still under the pointer and still
  // taking input after the release handlers ran. A key or dial that turns while it is pressed
  // shows new parts under the finger: press and release on parts of the same tapped clip are
  // one tap, so the key's own animation never loses it.
  if (inputTarget(p) != target) return;
  const bool sameObject = pressed && pressed.get() == target && pressed->onStage();
  const bool sameTapOwner = owner && owner->onStage() && tapOwner(target) == owner.get();
  if (sameObject || sameTapOwner) bubble(MouseEventType::Tap, target, p);
}

void Stage::tick() {
  ++ticks_;
  // The walks only read the tree (no script runs during them), so they go by plain pointers
  // through lists kept from tick to tick: a tick then holds and allocates only for the few clips
  // it finds. Clips created or removed by scripts afterwards are handled safely: what was found
  // is held (weakly for the playing, so that a removed clip is skipped), and new clips start
  // moving next tick. The lists are taken for the tick, so a tick inside a script is safe too.
  //
  // One walk finds both the playing clips and those with any handler. The handlers are asked
  // for after the playing clips moved on; the tree is walked again for them only when moving on
  // may have changed it (children came or went, or a frame script ran). Otherwise the tree and
  // every handler list are as the walk saw them, so its list in the same order is what a second
  // walk would find.
  std::vector<Clip*> found = std::move(found_);
  std::vector<Clip*> handled = std::move(handled_);
  collectBoth(found, handled);
  std::vector<std::weak_ptr<Clip>> playing = std::move(playing_);
  playing.clear();
  for (Clip* c : found) playing.push_back(c->weak_from_this());
  bool treeChanged = false;
  for (auto& w : playing) {
    ClipPtr c = w.lock();
    if (c && c->onStage() && c->isPlaying()) treeChanged = c->advanceFrame() || treeChanged;
  }
  const auto listensToFrames = [](const Clip& c) {
    return c.hasListeners() && c.hasAnyListener(MouseEventType::EnterFrame);
  };
  if (treeChanged) {
    collect(found, listensToFrames);
  } else {
    found.clear();
    for (Clip* c : handled)
      if (listensToFrames(*c)) found.push_back(c);
  }
  std::vector<ClipPtr> listening = std::move(listening_);
  listening.clear();
  for (Clip* c : found) listening.push_back(c->shared_from_this());
  for (auto& c : listening) {
    if (!c->onStage()) continue;
    c->dispatch(MouseEvent{MouseEventType::EnterFrame, c.get(), c.get(), pointer_});
  }
  listening.clear();
  playing.clear();
  handled.clear();
  found_ = std::move(found);
  handled_ = std::move(handled);
  playing_ = std::move(playing);
  listening_ = std::move(listening);
}

void Stage::collectBoth(std::vector<Clip*>& playing, std::vector<Clip*>& handled) {
  playing.clear();
  handled.clear();
  std::vector<Clip*> stack = std::move(walk_);
  stack.assign(1, root_.get());
  while (!stack.empty()) {
    Clip* c = stack.back();
    stack.pop_back();
    if (c->isPlaying()) playing.push_back(c);
    if (c->hasListeners()) handled.push_back(c);
    for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->childAt(i));
  }
  walk_ = std::move(stack);
}

template <typename Wanted>
void Stage::collect(std::vector<Clip*>& found, Wanted wanted) {
  found.clear();
  std::vector<Clip*> stack = std::move(walk_);
  stack.assign(1, root_.get());
  while (!stack.empty()) {
    Clip* c = stack.back();
    stack.pop_back();
    if (wanted(*c)) found.push_back(c);
    for (int i = c->numChildren() - 1; i >= 0; --i) stack.push_back(c->childAt(i));
  }
  walk_ = std::move(stack);
}

}  // namespace vantor
