// The spot-reveal aid: a stuck player asks (the hint offer's "Show spots", the desktop's H key)
// and every place of the current view that still answers a tap, and every place of it where an
// item of the panel may be dropped now, glows for two seconds, framed by corner marks drawn over
// the picture (a glow alone is lost on light art and behind a close-up's large pictures). It
// only draws: no flag, no field that is saved and no clip's frame changes.
#include <algorithm>
#include <string>

#include "engine/clip_wiring.h"
#include "engine/level.h"
#include "platform/display/motion.h"
#include "platform/display/stage.h"
#include "seam/level_host.h"

namespace vantor {
namespace {

constexpr Millis kRevealTime = 2000;
// The runtime's glow in the bar's amber, so that it is never taken for a selected tile's, and
// strong enough that the all but invisible tap areas and hit shapes show as a soft amber patch.
constexpr std::uint32_t kRevealColour = 0xF6C676;
constexpr double kRevealStrength = 30;

// The level bar, the panel and the dialogs always answer and are always in sight: the aid is
// about the view itself.
bool leftOut(const Clip& c) {
  for (const char* name : {"HOME_BTN", "HINT_BTN", "PAN_MC", "HomeMc", "watch_vid", "popUp"})
    if (c.name() == name) return true;
  return false;
}

bool answersTaps(const Clip& c) {
  return c.hasAnyListener(MouseEventType::Tap) || c.hasAnyListener(MouseEventType::Press);
}

void collect(Clip& c, std::vector<ClipPtr>& out) {
  if (!c.visible() || leftOut(c)) return;
  if (answersTaps(c)) out.push_back(c.shared_from_this());
  for (int i = 0; i < c.numChildren(); ++i) collect(*c.childAt(i), out);
}

// A tap at the clip's centre reaches it (or one of its parts): nothing in front swallows it.
bool reachable(const Stage& stage, const Clip& c) {
  const Rect r = c.stageBounds();
  if (r.empty()) return false;
  for (Clip* hit = stage.inputTarget({r.x + r.w / 2, r.y + r.h / 2}); hit; hit = hit->parent())
    if (hit == &c) return true;
  return false;
}

}  // namespace

std::vector<ClipPtr> Level::tappableSpots() const {
  std::vector<ClipPtr> spots;
  if (!GAME_LEVEL || !GAME_LEVEL->onStage() || !isRoomFrame(GAME_LEVEL->currentFrame()))
    return spots;
  std::vector<ClipPtr> candidates;
  collect(*GAME_LEVEL, candidates);
  const Stage& stage = *GAME_LEVEL->stage();
  for (const ClipPtr& c : candidates)
    if (c != GAME_LEVEL && reachable(stage, *c)) spots.push_back(c);
  // A part inside a spot that is itself outlined (an item lying in a hotspot's picture) keeps
  // its own outline; the glow is drawn per clip, so both show.
  return spots;
}

std::vector<ClipPtr> Level::dropPlaces() const {
  std::vector<ClipPtr> places;
  if (!GAME_LEVEL || !GAME_LEVEL->onStage() || !isRoomFrame(GAME_LEVEL->currentFrame()))
    return places;
  for (int k : GME_ARRAY) {
    if (!OBJECT_PROC_ARR.has(k)) continue;
    const DropRecord& record = OBJECT_PROC_ARR[k];
    for (const DropTarget& target : record.targets) {
      const OpenDrop drop = openDrop(k, record, target);
      if (!drop.holder) continue;
      const ClipPtr area = drop.holder->child("hitMc");
      if (area && area->visible() && std::find(places.begin(), places.end(), area) == places.end())
        places.push_back(area);
    }
  }
  return places;
}

// What the view shows, as far as the marks go: the room, the open close-up and the state it
// stands in, the window.
std::string Level::viewShown() const {
  std::string view = GAME_LEVEL ? std::to_string(GAME_LEVEL->currentFrame()) : "-";
  view += "/" + std::to_string(GME_TOPCOUNT);
  if (GME_CLIP && GME_TOPCOUNT != 0)
    if (const ClipPtr inner = GME_CLIP->child(numbered("m", GME_TOPCOUNT, "_1")))
      view += "/" + std::to_string(inner->currentFrame());
  if (DOWN_CLIP) view += "/sub" + std::to_string(DOWN_CLIP->currentFrame());
  if (!windowClosed() && GME_IW_CLIP) view += "/w" + std::to_string(GME_IW_CLIP->currentFrame());
  return view;
}

GlowFilter Level::revealGlow() const {
  GlowFilter g = glow_;
  g.color = kRevealColour;
  g.strength = kRevealStrength;
  return g;
}

void Level::showTappableSpots() {
  endSpotReveal();
  std::vector<ClipPtr> spots = tappableSpots();
  for (const ClipPtr& place : dropPlaces())
    if (std::find(spots.begin(), spots.end(), place) == spots.end()) spots.push_back(place);
  std::vector<std::weak_ptr<const Clip>> marked;
  for (const ClipPtr& c : spots) {
    revealed_.push_back({c, c->glow()});
    c->setGlow(revealGlow());
    marked.push_back(c);
  }
  if (revealed_.empty()) return;
  revealView_ = viewShown();
  revealEnd_ = scheduler().delay(owner_, kRevealTime, [this] { endSpotReveal(); });
  const ClipSymbol* corner = services().stage().library().find(kSpotCornerSymbol);
  if (corner && corner->content.kind == Content::Kind::Picture)
    motion().markSpots(std::move(marked), corner->content.picture, kRevealTime,
                       // A level that is gone or dropped shows no view: its marks go.
                       [this, alive = owner_.ref(), view = viewShown()] {
                         return isAlive(alive) && viewShown() == view;
                       });
}

void Level::endSpotReveal() {
  scheduler().cancel(revealEnd_);
  revealEnd_ = 0;
  if (!revealed_.empty()) motion().clearSpotMarks();
  for (const RevealedSpot& spot : revealed_) {
    const ClipPtr c = spot.clip.lock();
    // A clip that took a glow of its own meanwhile (a tile selected) keeps it.
    if (c && c->glow() == revealGlow()) c->setGlow(spot.before);
  }
  revealed_.clear();
}

// A tap that changes the view while the spots glow (a close-up opened, the window shown, another
// room) leaves nothing of the old view's glow on the new one: a close-up opened from a glowing
// spot would otherwise go on glowing as if it were still the place to tap.
void Level::endSpotRevealOnNewView() {
  if (!revealed_.empty() && viewShown() != revealView_) endSpotReveal();
}

void Level::HINT_SPOTS_FUN() {
  main_.playSound("Button");
  main_.HINT_PRESSED = false;
  setVisible(rootChild("watch_vid"), false);
  showTappableSpots();
}

}  // namespace vantor
