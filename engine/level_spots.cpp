// The spot-reveal aid: a stuck player asks (the hint offer's "Show spots", the desktop's H key)
// and every place of the current view that still answers a tap glows for two seconds. It only
// draws: no flag, no field that is saved and no clip's frame changes.
#include "engine/clip_wiring.h"
#include "engine/level.h"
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

GlowFilter Level::revealGlow() const {
  GlowFilter g = glow_;
  g.color = kRevealColour;
  g.strength = kRevealStrength;
  return g;
}

void Level::showTappableSpots() {
  endSpotReveal();
  for (const ClipPtr& c : tappableSpots()) {
    revealed_.push_back({c, c->glow()});
    c->setGlow(revealGlow());
  }
  if (revealed_.empty()) return;
  revealEnd_ = scheduler().delay(owner_, kRevealTime, [this] { endSpotReveal(); });
}

void Level::endSpotReveal() {
  scheduler().cancel(revealEnd_);
  revealEnd_ = 0;
  for (const RevealedSpot& spot : revealed_) {
    const ClipPtr c = spot.clip.lock();
    // A clip that took a glow of its own meanwhile (a tile selected) keeps it.
    if (c && c->glow() == revealGlow()) c->setGlow(spot.before);
  }
  revealed_.clear();
}

void Level::HINT_SPOTS_FUN() {
  main_.playSound("Button");
  main_.HINT_PRESSED = false;
  setVisible(rootChild("watch_vid"), false);
  showTappableSpots();
}

}  // namespace vantor
