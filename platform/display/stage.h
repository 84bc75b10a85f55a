#pragma once
// The 800 x 480 stage: the root of the display tree, pointer input dispatch and the per-frame
// tick of every clip on it.
//
// Input: press, release and tap (press and release on the same object) go to the topmost
// visible object under the pointer whose mouse input is on, and bubble to its ancestors. A clip
// with mouse input off for its children hides all of them from input. Objects with mouse input
// off let the pointer through to what lies beneath. When nothing takes the pointer, the stage's
// root is the target.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/clip.h"

namespace vantor {

class Motion;

class Stage {
 public:
  explicit Stage(const SymbolLibrary& library);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  const SymbolLibrary& library() const { return library_; }
  double width() const { return library_.stageWidth; }
  double height() const { return library_.stageHeight; }
  // The stage itself as a container; the main timeline is its child.
  Clip& root() { return *root_; }
  const Clip& root() const { return *root_; }

  // ---- pointer input, in stage coordinates
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return pointerDown_; }
  // Sees every pointer event before the stage handles it (a recording of the play).
  enum class PointerAction { Down, Move, Up };
  using PointerObserver = std::function<void(PointerAction, Point)>;
  void setPointerObserver(PointerObserver observer) { observer_ = std::move(observer); }
  // The object that would take a press at p (the stage's root when none).
  Clip* inputTarget(Point p) const;
  // Whether the hand cursor shows at p: the target or one of its ancestors is in button mode.
  bool handCursorAt(Point p) const;

  // ---- time
  // One displayed frame: every playing clip on the stage advances a frame (scripts run), then
  // every clip's EnterFrame handlers run. Clips created during the tick start moving next tick.
  void tick();
  std::uint64_t tickCount() const { return ticks_; }

  // What is drawn over the stage's pictures for a few frames (slides, eases, shakes); it never
  // changes a clip (platform/display/motion.h).
  Motion& motion() { return *motion_; }

 private:
  void bubble(MouseEventType type, Clip* target, Point p);
  // The clips on the stage for which `wanted` holds, in depth-first order.
  template <typename Wanted>
  void collect(std::vector<Clip*>& found, Wanted wanted);
  // The playing clips and the clips with any handler, in one depth-first walk.
  void collectBoth(std::vector<Clip*>& playing, std::vector<Clip*>& handled);

  const SymbolLibrary& library_;
  ClipPtr root_;
  Point pointer_;
  bool pointerDown_ = false;
  std::weak_ptr<Clip> pressTarget_;
  std::weak_ptr<Clip> pressTapOwner_;  // the clip whose tap handler the press was under
  std::uint64_t ticks_ = 0;
  std::unique_ptr<Motion> motion_;
  // Kept from tick to tick so that a tick allocates nothing once they have grown.
  std::vector<Clip*> walk_, found_, handled_;
  std::vector<std::weak_ptr<Clip>> playing_;
  std::vector<ClipPtr> listening_;
  PointerObserver observer_;
};

}  // namespace vantor
