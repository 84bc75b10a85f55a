#pragma once
// Motion drawn over the game: a refused item shakes, a room slides in from the side the player
// walked to, close-ups, popups and screens ease in and out, a dial or a face that the game sends
// straight to its next state shows the way there. None of it changes a clip: the state
// changes at once as always, input and scripts never wait, and what the game (or a scripted
// check) reads of a clip is what it set. Each effect only changes how the stage's display list
// is drawn for a few frames, keeping the previous picture where the change needs it.
//
//   motion.captureOutgoing(room);          // before the change: the old room's picture
//   level->gotoAndStop("a3");              // the change, at once
//   motion.slideIn(newRoom, Side::Left);   // drawn over it for the next 250 ms
//
// Time is the stage's frames (the game clock), so a run on a virtual clock draws the same
// frames as the window. With reduced motion the transitions are off; the shake of a refused
// item stays (it is small, and it is the answer to the player's drop).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/display_list.h"

namespace vantor {

class Clip;
class Stage;

class Motion {
 public:
  enum class Side { Left, Right };

  static constexpr double kShakeMs = 300;
  static constexpr double kSlideMs = 250;
  static constexpr double kEaseMs = 200;
  static constexpr double kStepMs = 150;     // an old state dissolving into the new one
  static constexpr double kStretchMs = 250;  // the art's in-between frames, at the most

  explicit Motion(const Stage& stage) : stage_(stage) {}

  // Transitions (slides and eases) off, as for a player who asked for reduced motion.
  void setReduced(bool reduced);
  bool reduced() const { return reduced_; }

  // The clip's picture shakes sideways where it stands, fading out over `ms`.
  void shake(const Clip& clip, double ms = kShakeMs);

  // Keeps the picture `clip` shows now (with everything in it) as the outgoing one of the next
  // slideIn or easeOut. Call it just before the change.
  void captureOutgoing(const Clip& clip);
  // The captured picture slides out to the other side while `incoming` slides in from `from`.
  void slideIn(const Clip& incoming, Side from, double ms = kSlideMs);
  // The captured picture fades and shrinks a little over what now stands there: drawn just
  // above the pictures of `above` (a close-up above its room, under the level bar), or above
  // everything when that is null.
  void easeOut(const Clip* above = nullptr, double ms = kEaseMs);
  // The clip's picture fades in, growing a little to its place.
  void easeIn(const Clip& clip, double ms = kEaseMs);
  // The whole stage as it is now fades into whatever it shows next. Call it before the change.
  void crossFade(double ms = kEaseMs);
  // `clip` went at once from frame `from`, where it drew `before` (pictureOf), to the frame it
  // stands on now. Where the art leads into the new frame by an animation stretch (a labelled
  // section of more than one frame just before it, after `from`), the stretch's frames are
  // drawn in its place over the next frames, from a stand-in of its symbol (at most
  // kStretchMs); otherwise the old picture dissolves into the new one over kStepMs. Nothing is
  // drawn once the game has sent the clip on to another frame.
  void stepped(const Clip& clip, int from, std::vector<DrawItem> before);
  // What `clip` shows now, with everything in it (kept past this frame: it refers to no clip).
  std::vector<DrawItem> pictureOf(const Clip& clip) const;

  // Frames each of `spots` with four corner marks drawn over everything (`corner`, a picture of
  // the library standing for the top-left one, mirrored for the others) for `ms`, wherever each
  // stands on every frame, as long as `stillShown` says the view is the one they were marked in.
  // Reduced motion keeps them: they are no transition. A new call replaces the marks.
  void markSpots(std::vector<std::weak_ptr<const Clip>> spots, int corner, double ms,
                 std::function<bool()> stillShown);
  void clearSpotMarks();

  // Whether something is moving (the screen must be drawn every frame meanwhile).
  bool active() const;
  // Draws the running effects into `list`, just built from the stage; finished ones are dropped.
  void apply(DisplayList& list);

 private:
  enum class Kind : std::uint8_t { Shake, Slide, EaseIn, EaseOut, CrossFade, Step };
  struct Effect {
    Kind kind;
    std::weak_ptr<const Clip> clip{};  // the clip moved (shake, slide, ease in), or the one an
                                       // eased-out picture is drawn above
    std::vector<DrawItem> picture{};   // the outgoing picture (slide, ease out, cross-fade)
    Side side = Side::Left;
    std::uint64_t startTick = 0;
    double ticks = 1;
    // A step: the frame it went to, and the in-between frames drawn by a stand-in (none for
    // a dissolve).
    int toFrame = 0;
    int firstBetween = 0, lastBetween = 0;
    std::shared_ptr<Clip> standIn{};
  };

  double progress(const Effect& e) const;
  double ticksFor(double ms) const;
  void start(Effect e);
  void applyEffects(std::vector<DrawItem>& items);
  void drawMarks(std::vector<DrawItem>& items);
  void drawStep(const Effect& e, std::vector<DrawItem>& items,
                const std::function<std::vector<DrawItem>(std::vector<DrawItem>)>& keep) const;

  const Stage& stage_;
  bool reduced_ = false;
  std::vector<DrawItem> outgoing_;
  std::vector<Effect> effects_;
  struct SpotMarks {
    std::vector<std::weak_ptr<const Clip>> spots;
    int corner = -1;
    std::uint64_t endTick = 0;
    std::function<bool()> stillShown;
  };
  std::optional<SpotMarks> marks_;
};

// The display list of what the stage shows now, with its motion drawn over it: what the window
// and the screenshots draw.
void buildShown(Stage& stage, DisplayList& list);

// gotoAndStop, with the way to the new frame drawn over the next frames (Motion::stepped): the
// clip's state changes at once, exactly as gotoAndStop changes it. Off the stage it is a plain
// gotoAndStop.
void gotoAndStopShown(Clip& clip, int frame);
void gotoAndStopShown(Clip& clip, std::string_view label);

}  // namespace vantor
