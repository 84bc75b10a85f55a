#include "platform/display/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace vantor {
namespace {

constexpr double kShakeAmplitude = 8;  // stage units, at the start
constexpr double kShakeSwings = 2.5;   // back-and-forths over the shake
constexpr double kEaseGrowth = 0.06;   // an easing picture grows from 94 % to its size

double smooth(double p) {
  return p * p * (3 - 2 * p);
}

double decelerate(double p) {
  const double q = 1 - p;
  return 1 - q * q * q;
}

bool within(const DrawItem& item, const Clip* subtree) {
  for (const Clip* c = item.clip; c; c = c->parent())
    if (c == subtree) return true;
  return false;
}

// The items of the subtree form one run of the list (a clip's pictures are drawn together).
std::pair<std::size_t, std::size_t> runOf(const std::vector<DrawItem>& items, const Clip* clip) {
  std::size_t first = items.size(), last = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!within(items[i], clip)) continue;
    if (first == items.size()) first = i;
    last = i + 1;
  }
  if (first == items.size()) return {items.size(), items.size()};
  return {first, last};
}

Rect boundsOf(const std::vector<DrawItem>& items, std::size_t first, std::size_t last) {
  if (first >= last) return {};
  double l = items[first].rect.x, t = items[first].rect.y;
  double r = l + items[first].rect.w, b = t + items[first].rect.h;
  for (std::size_t i = first + 1; i < last; ++i) {
    const Rect& q = items[i].rect;
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    r = std::max(r, q.x + q.w);
    b = std::max(b, q.y + q.h);
  }
  return {l, t, r - l, b - t};
}

// The product of the alphas of the clip's ancestors.
double alphaAbove(const Clip& clip) {
  double alpha = 1;
  for (const Clip* c = clip.parent(); c; c = c->parent()) alpha *= c->alpha();
  return alpha;
}

// The animation stretch that leads the clip into frame `to` from frame `from`: the section of
// the last label before `to`, when it starts after `from` and is more than one frame long (a
// one-frame section is a state of its own, not a way to the next). {0, 0} when there is none.
std::pair<int, int> stretchInto(const Clip& clip, int from, int to) {
  int start = 0;
  for (const FrameLabel& label : clip.labels())
    if (label.frame < to && label.frame > start) start = label.frame;
  if (start <= from || to - start < 2) return {0, 0};
  return {start, to - 1};
}

// Scales an item about a centre, and fades it.
void ease(DrawItem& item, Point centre, double scale, double alpha) {
  Rect& r = item.rect;
  r = {centre.x + (r.x - centre.x) * scale, centre.y + (r.y - centre.y) * scale, r.w * scale,
       r.h * scale};
  if (item.kind == DrawItem::Kind::Text) {
    item.style.size *= scale;
    item.style.width = r.w;
    item.style.height = r.h;
  }
  item.alpha *= alpha;
}

}  // namespace

void Motion::setReduced(bool reduced) {
  reduced_ = reduced;
  if (reduced_) std::erase_if(effects_, [](const Effect& e) { return e.kind != Kind::Shake; });
}

double Motion::ticksFor(double ms) const {
  return std::max(1.0, std::round(ms * stage_.library().frameRate / 1000.0));
}

double Motion::progress(const Effect& e) const {
  const double done = static_cast<double>(stage_.tickCount() - e.startTick);
  return std::clamp(done / e.ticks, 0.0, 1.0);
}

void Motion::start(Effect e) {
  e.startTick = stage_.tickCount();
  effects_.push_back(std::move(e));
}

std::vector<DrawItem> Motion::pictureOf(const Clip& clip) const {
  DisplayList all;
  all.build(stage_);
  std::vector<DrawItem> picture;
  for (const DrawItem& item : all.items()) {
    if (!within(item, &clip)) continue;
    picture.push_back(item);
    picture.back().clip = nullptr;  // a picture kept past this frame refers to no clip
  }
  return picture;
}

void Motion::shake(const Clip& clip, double ms) {
  std::erase_if(effects_, [&](const Effect& e) {
    return e.kind == Kind::Shake && e.clip.lock().get() == &clip;
  });
  start({.kind = Kind::Shake, .clip = clip.shared_from_this(), .ticks = ticksFor(ms)});
}

void Motion::captureOutgoing(const Clip& clip) {
  outgoing_ = reduced_ ? std::vector<DrawItem>{} : pictureOf(clip);
}

void Motion::slideIn(const Clip& incoming, Side from, double ms) {
  std::vector<DrawItem> picture = std::move(outgoing_);
  outgoing_.clear();
  if (reduced_) return;
  // A slide replaces one still running: the room shown last is what slides out.
  std::erase_if(effects_, [](const Effect& e) { return e.kind == Kind::Slide; });
  start({.kind = Kind::Slide,
         .clip = incoming.shared_from_this(),
         .picture = std::move(picture),
         .side = from,
         .ticks = ticksFor(ms)});
}

void Motion::easeOut(const Clip* above, double ms) {
  std::vector<DrawItem> picture = std::move(outgoing_);
  outgoing_.clear();
  if (reduced_ || picture.empty()) return;
  std::weak_ptr<const Clip> anchor;
  if (above) anchor = above->shared_from_this();
  start({.kind = Kind::EaseOut,
         .clip = anchor,
         .picture = std::move(picture),
         .ticks = ticksFor(ms)});
}

void Motion::easeIn(const Clip& clip, double ms) {
  if (reduced_) return;
  start({.kind = Kind::EaseIn, .clip = clip.shared_from_this(), .ticks = ticksFor(ms)});
}

void Motion::crossFade(double ms) {
  if (reduced_) return;
  DisplayList all;
  all.build(stage_);
  std::vector<DrawItem> picture = all.items();
  for (DrawItem& item : picture) item.clip = nullptr;
  // What an earlier fade still shows is part of the picture only as far as the state goes.
  std::erase_if(effects_, [](const Effect& e) { return e.kind == Kind::CrossFade; });
  start({.kind = Kind::CrossFade, .picture = std::move(picture), .ticks = ticksFor(ms)});
}

void Motion::stepped(const Clip& clip, int from, std::vector<DrawItem> before) {
  if (reduced_ || !clip.library()) return;
  const int to = clip.currentFrame();
  if (to == from) return;
  // A step replaces the one still running on the same clip: it goes on from where it stands.
  std::erase_if(effects_, [&](const Effect& e) {
    return e.kind == Kind::Step && e.clip.lock().get() == &clip;
  });
  Effect e{.kind = Kind::Step,
           .clip = clip.shared_from_this(),
           .ticks = ticksFor(kStepMs),
           .toFrame = to};
  const auto [first, last] = stretchInto(clip, from, to);
  if (first != 0) {
    e.standIn = Clip::create(*clip.library(), clip.symbolId(), clip.name());
    e.firstBetween = first;
    e.lastBetween = last;
    // One frame of the stretch a tick (fewer, evenly left out, past kStretchMs), then the clip.
    e.ticks = std::min(static_cast<double>(last - first + 1), ticksFor(kStretchMs)) + 1;
  } else {
    e.picture = std::move(before);
  }
  start(std::move(e));
}

void Motion::drawStep(
    const Effect& e, std::vector<DrawItem>& items,
    const std::function<std::vector<DrawItem>(std::vector<DrawItem>)>& keep) const {
  const auto clip = e.clip.lock();
  if (!clip || clip->currentFrame() != e.toFrame) return;  // sent on: nothing to draw over
  const auto [first, last] = runOf(items, clip.get());
  if (first >= items.size()) return;  // not drawn at all
  const double p = progress(e);
  if (!e.standIn) {
    std::vector<DrawItem> out = keep(e.picture);
    const double gone = smooth(p);
    for (DrawItem& item : out) {
      item.alpha *= 1 - gone;
      item.clip = clip.get();
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(last), out.begin(), out.end());
    return;
  }
  // The stand-in shows the in-between frame that is due, where the clip stands: the first one
  // on the first frame drawn after the change.
  const int count = e.lastBetween - e.firstBetween + 1;
  const double shownSteps = e.ticks - 1;
  const double done = std::max(0.0, static_cast<double>(stage_.tickCount() - e.startTick) - 1);
  const int frame =
      e.firstBetween + std::min(count - 1, static_cast<int>(done * count / shownSteps));
  Clip& standIn = *e.standIn;
  standIn.gotoAndStop(frame);
  standIn.setPosition(clip->x(), clip->y());
  standIn.setScaleX(clip->scaleX());
  standIn.setScaleY(clip->scaleY());
  standIn.setAlpha(clip->alpha());
  standIn.setGlow(clip->glow());
  const Transform parent = clip->parent() ? clip->parent()->globalTransform() : Transform{};
  DisplayList between;
  between.build(standIn, parent, alphaAbove(*clip));
  std::vector<DrawItem> drawn = keep(between.items());
  // Its items stand for the clip's own, for any effect that moves the clip with its parent.
  for (DrawItem& item : drawn) item.clip = clip.get();
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(first),
              items.begin() + static_cast<std::ptrdiff_t>(last));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(first), drawn.begin(), drawn.end());
}

void Motion::markSpots(std::vector<std::weak_ptr<const Clip>> spots, int corner, double ms,
                       std::function<bool()> stillShown) {
  marks_.reset();
  if (spots.empty() || corner < 0 || corner >= static_cast<int>(stage_.library().pictures.size()))
    return;
  const auto ticks = static_cast<std::uint64_t>(ticksFor(ms));
  marks_ = SpotMarks{std::move(spots), corner, stage_.tickCount() + ticks, std::move(stillShown)};
}

void Motion::clearSpotMarks() {
  marks_.reset();
}

void Motion::drawMarks(std::vector<DrawItem>& items) {
  if (!marks_) return;
  if (stage_.tickCount() >= marks_->endTick || (marks_->stillShown && !marks_->stillShown())) {
    marks_.reset();
    return;
  }
  const PictureDef& picture = stage_.library().pictures[static_cast<std::size_t>(marks_->corner)];
  const double w = picture.width, h = picture.height;
  for (const auto& weak : marks_->spots) {
    const auto spot = weak.lock();
    if (!spot || !spot->onStage()) continue;
    bool shown = true;
    for (const Clip* c = spot.get(); c && shown; c = c->parent()) shown = c->visible();
    if (!shown) continue;
    const Rect r = spot->stageBounds();
    if (r.empty()) continue;
    // Each mark stands just outside its corner, its arms along the two sides.
    constexpr double kOut = 3;
    for (const bool right : {false, true})
      for (const bool bottom : {false, true}) {
        DrawItem mark;
        mark.picture = marks_->corner;
        mark.rect = {right ? r.x + r.w + kOut - w : r.x - kOut,
                     bottom ? r.y + r.h + kOut - h : r.y - kOut, w, h};
        mark.flipX = right;
        mark.flipY = bottom;
        items.push_back(mark);
      }
  }
}

bool Motion::active() const {
  return marks_.has_value() || std::any_of(effects_.begin(), effects_.end(),
                                           [&](const Effect& e) { return progress(e) < 1; });
}

void Motion::apply(DisplayList& list) {
  std::erase_if(effects_, [&](const Effect& e) { return progress(e) >= 1; });
  applyEffects(list.items());
  // The marks come last, over everything and whatever moves.
  drawMarks(list.items());
}

void Motion::applyEffects(std::vector<DrawItem>& items) {
  if (effects_.empty()) return;
  const double width = stage_.width();
  // A kept picture's glowing clips are groups of their own, apart from the frame's.
  int keptGroups = 1 << 20;
  auto keep = [&keptGroups](std::vector<DrawItem> picture) {
    for (DrawItem& item : picture)
      if (item.glowGroup != 0) item.glowGroup += keptGroups;
    keptGroups += 1 << 20;
    return picture;
  };
  // Steps first: what they draw belongs to their clip, so a close-up easing in or a room
  // sliding takes it along.
  for (const Effect& e : effects_)
    if (e.kind == Kind::Step) drawStep(e, items, keep);
  for (const Effect& e : effects_) {
    const double p = progress(e);
    switch (e.kind) {
      case Kind::Shake: {
        const auto clip = e.clip.lock();
        if (!clip) break;
        const double dx =
            kShakeAmplitude * (1 - p) * std::sin(2 * std::numbers::pi * kShakeSwings * p);
        for (DrawItem& item : items)
          if (within(item, clip.get())) item.rect.x += dx;
        break;
      }
      case Kind::Slide: {
        const auto clip = e.clip.lock();
        const double sign = e.side == Side::Left ? -1 : 1;
        const double moved = decelerate(p);
        std::size_t at = 0;
        if (clip) {
          const auto [first, last] = runOf(items, clip.get());
          for (std::size_t i = first; i < last; ++i) items[i].rect.x += sign * width * (1 - moved);
          at = first == items.size() ? 0 : first;
        }
        std::vector<DrawItem> out = keep(e.picture);
        for (DrawItem& item : out) item.rect.x -= sign * width * moved;
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), out.begin(), out.end());
        break;
      }
      case Kind::EaseIn: {
        const auto clip = e.clip.lock();
        if (!clip) break;
        const auto [first, last] = runOf(items, clip.get());
        const Rect box = boundsOf(items, first, last);
        const Point centre{box.x + box.w / 2, box.y + box.h / 2};
        const double shown = smooth(p);
        for (std::size_t i = first; i < last; ++i)
          ease(items[i], centre, 1 - kEaseGrowth * (1 - shown), shown);
        break;
      }
      case Kind::EaseOut:
      case Kind::CrossFade: {
        std::vector<DrawItem> out = keep(e.picture);
        const Rect box = boundsOf(out, 0, out.size());
        const Point centre{box.x + box.w / 2, box.y + box.h / 2};
        const double gone = smooth(p);
        const double scale = e.kind == Kind::EaseOut ? 1 - kEaseGrowth * gone : 1;
        for (DrawItem& item : out) ease(item, centre, scale, 1 - gone);
        std::size_t at = items.size();
        if (const auto anchor = e.clip.lock()) {
          const auto run = runOf(items, anchor.get());
          if (run.first < items.size()) at = run.second;
        }
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), out.begin(), out.end());
        break;
      }
      case Kind::Step:
        break;
    }
  }
}

void buildShown(Stage& stage, DisplayList& list) {
  list.build(stage);
  stage.motion().apply(list);
}

void gotoAndStopShown(Clip& clip, int frame) {
  Stage* stage = clip.stage();
  if (!stage || stage->motion().reduced()) {
    clip.gotoAndStop(frame);
    return;
  }
  const int from = clip.currentFrame();
  std::vector<DrawItem> before = stage->motion().pictureOf(clip);
  clip.gotoAndStop(frame);
  // The frame's script may have taken the clip off the stage, or sent it on.
  if (clip.stage() == stage) stage->motion().stepped(clip, from, std::move(before));
}

void gotoAndStopShown(Clip& clip, std::string_view label) {
  if (const auto frame = clip.frameOf(label))
    gotoAndStopShown(clip, *frame);
  else
    clip.gotoAndStop(label);  // reports the unknown label
}

}  // namespace vantor
