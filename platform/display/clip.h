#pragma once
// The timeline clip: frames numbered from 1, labels, label scripts, named children placed by the
// art on frame ranges, visibility, position, depth, mouse input, a hand cursor, filters and the
// small fields that the game logic hangs on clips.
//
// The rules that the game relies on:
//  - a label script runs each time its clip shows that frame, also when it arrives by playing;
//  - attaching a label script replaces the frame's earlier one; attaching it to the frame on
//    which the clip stands runs it once, at once;
//  - sending a clip to another frame updates its children first and then runs that frame's
//    script, before the send returns; sending it to the frame it stands on runs nothing;
//  - attaching a handler already attached to the same event of the same object under the same
//    owner and name leaves a single subscription.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/owner.h"
#include "platform/display/geometry.h"
#include "platform/display/symbol.h"

namespace vantor {

class Clip;
class Stage;
using ClipPtr = std::shared_ptr<Clip>;
// What a script that may outlive its clip holds: it asks whether the clip is still there.
using WeakClip = std::weak_ptr<Clip>;

enum class MouseEventType { Press, Release, Tap, EnterFrame };

struct MouseEvent {
  MouseEventType type = MouseEventType::Tap;
  Clip* target = nullptr;         // the object the pointer was over
  Clip* currentTarget = nullptr;  // the object whose handler runs
  Point stagePos;
};

using Handler = std::function<void(const MouseEvent&)>;
using Script = std::function<void()>;

// The green glow that marks selected tiles and pressed keys.
struct GlowFilter {
  std::uint32_t color = 0x00FF00;
  double alpha = 1;
  double blurX = 8, blurY = 8;
  double strength = 5;
  int quality = 1;
  bool inner = false, knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  // Creates a clip of a library symbol, standing (stopped) on frame 1 with its frame-1 children.
  static ClipPtr create(const SymbolLibrary& library, std::string_view symbol,
                        std::string name = {});
  // An empty container with one frame and no symbol (the stage's root uses one).
  static ClipPtr createEmpty(std::string name = {});

  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // ---- identity
  const std::string& name() const { return name_; }
  const std::string& symbolId() const;
  // Anonymous clips (no instance name) are part of their parent's picture for input.
  bool interactive() const { return interactive_; }
  void setInteractive(bool v) { interactive_ = v; }

  // ---- display properties
  double x() const { return state_.x; }
  double y() const { return state_.y; }
  double scaleX() const { return state_.scaleX; }
  double scaleY() const { return state_.scaleY; }
  double alpha() const { return state_.alpha; }
  bool visible() const { return state_.visible; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setAlpha(double v);
  void setVisible(bool v);

  bool mouseEnabled() const { return mouseEnabled_; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }  // the hand cursor

  const std::optional<GlowFilter>& glow() const { return glow_; }
  void setGlow(std::optional<GlowFilter> g) { glow_ = g; }

  // ---- content drawn by the clip itself
  const Content& content() const { return content_; }
  bool isTextField() const { return content_.kind == Content::Kind::Text; }
  const std::string& text() const { return content_.text; }
  void setText(std::string text) { content_.text = std::move(text); }

  // ---- fields the game logic hangs on clips
  int num = 0;
  int ind = 0;
  double dx = 0;
  double dy = 0;
  bool select = false;
  int fm = 0;

  // ---- timeline
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  // The label of the current frame or of the nearest labelled frame before it; empty if none.
  const std::string& currentLabel() const;
  // The label carried by the current frame itself; empty if it carries none.
  const std::string& frameLabel() const;
  const std::vector<FrameLabel>& labels() const;
  std::optional<int> frameOf(std::string_view label) const;
  bool isPlaying() const { return playing_; }
  // Whether any handler is attached at all (a cheap test before hasAnyListener).
  bool hasListeners() const { return !listeners_.empty(); }

  void stop() { playing_ = false; }
  void play() { playing_ = true; }
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);

  // Attaches (replacing) the script of a frame; runs it at once if the clip stands there.
  void setFrameScript(int frame, const Owner& owner, Script script);
  // The same by label; an unknown label is reported and attaches nothing.
  void setLabelScript(std::string_view label, const Owner& owner, Script script);
  void clearFrameScripts();
  bool hasFrameScript(int frame) const;

  // ---- children, in depth order (index 0 at the back)
  Clip* parent() const { return parent_; }
  int numChildren() const { return static_cast<int>(children_.size()); }
  Clip* childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].clip.get();
  }
  ClipPtr childPtrAt(int index) const;
  // The first child with that instance name, or null.
  ClipPtr child(std::string_view name) const;
  // A descendant by a path of instance names, "a/b/c".
  ClipPtr find(std::string_view path) const;
  int childIndex(const Clip& c) const;  // -1 if not a child
  void setChildIndex(const Clip& c, int index);
  void addChild(ClipPtr c);  // code-placed children (stay until removed)
  void removeChild(const Clip& c);

  // ---- events
  void addListener(MouseEventType type, const Owner& owner, std::string_view key, Handler fn);
  void removeListener(MouseEventType type, const Owner& owner, std::string_view key);
  bool hasListener(MouseEventType type, const Owner& owner, std::string_view key) const;
  bool hasAnyListener(MouseEventType type) const;
  // Runs this clip's live handlers of the event's type (no bubbling).
  void dispatch(const MouseEvent& e);

  // ---- geometry
  Transform localTransform() const { return {state_.x, state_.y, state_.scaleX, state_.scaleY}; }
  Transform globalTransform() const;  // local to stage
  Point globalToLocal(Point stagePoint) const { return globalTransform().invert(stagePoint); }
  Point localToGlobal(Point p) const { return globalTransform().apply(p); }
  // Own content box in local coordinates (empty if the clip draws nothing).
  Rect contentBounds() const;
  // Bounds of the clip and its visible descendants, in stage coordinates.
  Rect stageBounds() const;
  // The bounding-rectangle overlap test between two display objects.
  bool hitTestObject(const Clip& other) const;

  // ---- stage
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  const SymbolLibrary* library() const { return library_; }

  // For the runtime: advances a playing clip one frame (wrapping to 1). True when that may have
  // changed more than this clip's frame and its children's places: children came or went, or a
  // frame script ran (which may do anything).
  bool advanceFrame();

 protected:
  Clip() = default;
  // Binds a constructed object (a subclass such as the main timeline) to a symbol.
  void bindSymbol(const SymbolLibrary& library, std::string_view symbol, std::string name);

 private:
  friend class Stage;
  struct Listener {
    MouseEventType type;
    OwnerRef owner;
    const void* ownerId;
    std::string key;
    Handler fn;
    std::uint64_t seq;
  };
  struct TimelineChild {
    const Placement* placement = nullptr;  // null for code-placed children
    ClipPtr clip;
    bool scripted = false;  // code moved it: the timeline no longer animates it
  };

  // Both true when children came or went or a script ran (as advanceFrame).
  bool goTo(int frame);
  bool rebuildChildren(int from, int to);
  void applyKeyframes(TimelineChild& tc, int frame);
  bool runFrameScript(int frame);  // true when a script ran
  int resolveLabel(std::string_view label) const;
  void markScripted();
  ClipPtr makeChild(const Placement& p, int frame);

  std::string name_;
  const SymbolLibrary* library_ = nullptr;
  const ClipSymbol* symbol_ = nullptr;
  Clip* parent_ = nullptr;
  Stage* stage_ = nullptr;  // set on the stage's root only
  ChildState state_;
  Content content_;
  bool interactive_ = true;
  bool mouseEnabled_ = true;
  bool mouseChildren_ = true;
  bool buttonMode_ = false;
  std::optional<GlowFilter> glow_;
  int frame_ = 1;
  bool playing_ = false;
  std::vector<TimelineChild> children_;
  struct FrameScript {
    int frame;
    OwnerRef owner;
    Script fn;
  };
  std::vector<FrameScript> scripts_;
  std::uint64_t nextListenerSeq_ = 1;
  std::vector<Listener> listeners_;
};

}  // namespace vantor
