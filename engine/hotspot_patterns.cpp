/*
 * Turns the hotspot patterns of a level's data into scripts that run when a clip reaches a label.
 * setUpHotspot gives the hotspot's clip its room states and, on a2, a script that finds the zoom
 * view's content and attaches the scripts contentScripts picks for its pattern; setUpWindowContent
 * does the latter for inspection windows. Progress lives in the level's flags: a flag of 1 lets a
 * script jump straight to the done label when the player comes back. An animation's first label
 * may lock the level, and a later label has to unlock it. Scripts hold the level by reference, so
 * it must outlive them, and clips by weak pointer.
 */
#include "engine/hotspot_patterns.h"

#include <algorithm>

#include "engine/level.h"
#include "platform/display/motion.h"

namespace vantor::patterns {
namespace {

constexpr Millis kAutoCloseDelay = 120;

// Runs `fn` on the clip if it still exists.
template <typename Fn>
Script on(const ClipPtr& clip, Fn fn) {
  // The clip keeps its own scripts, so a strong pointer in here would keep the clip alive for
  // good.
  return [weak = WeakClip(clip), fn = std::move(fn)] {
    if (ClipPtr c = weak.lock()) fn(*c);
  };
}

// The order of the states is their priority: the first that holds wins, even if later ones hold
// too. The pointer leads into `states` and lasts no longer than that list.
const std::string* firstHolding(const Level& level, const std::vector<StateLabel>& states) {
  for (const StateLabel& s : states)
    if (level.holds(s.when)) return &s.label;
  return nullptr;
}

void reveal(Level& level, Clip& content, const std::vector<int>& items) {
  if (!items.empty()) level.SINGLE_OBJECT_PROC_FUN(content.shared_from_this(), items);
}

// Stops on its label; if `doneFlag` is set the event already happened and it goes on to
// `doneLabel`. Otherwise it waits there (for a drop, which the engine recognises), unlocking
// first when the wait follows an animation.
Script waitUnlessDone(Level& level, const ClipPtr& content, int doneFlag, std::string doneLabel,
                      bool unlockToWait) {
  // Skipping leaves without unlocking, because the script on the done label sees to the lock.
  return on(content, [&level, doneFlag, doneLabel, unlockToWait](Clip& c) {
    c.stop();
    if (skipToDone(level, c, doneFlag, doneLabel)) return;
    if (unlockToWait) level.unlock();
  });
}

// The first label of an animation: the lock goes on; items the event used leave the panel.
Script lockStep(Level& level, std::vector<int> useUp = {}) {
  // Takes the lock and does not give it back; the label that ends the animation must do so, as
  // openStep does.
  return [&level, useUp = std::move(useUp)] {
    level.lock();
    for (int k : useUp) level.useUpItem(k);
  };
}

// Reached after the animation, but also straight from the waiting label when the flag is set, so
// the unlock may come without a lock just before it.
Script openStep(Level& level, const ClipPtr& content, std::vector<int> items) {
  return on(content, [&level, items = std::move(items)](Clip& c) {
    c.stop();
    level.unlock();
    reveal(level, c, items);
  });
}

LabelScripts dropScripts(Level& level, const ClipPtr& content, const Drop& p) {
  return {{"a1", waitUnlessDone(level, content, p.flag, "a3", false)},
          {"a2", lockStep(level, p.useUp)},
          {"a3", openStep(level, content, p.reveal)}};
}

LabelScripts dropAutoCloseScripts(Level& level, int hotspot, const ClipPtr& hotspotClip,
                                  const ClipPtr& content, const DropAutoClose& p) {
  WeakClip weakHotspot = hotspotClip;
  return {{"a1", waitUnlessDone(level, content, p.flag, "a3", false)},
          {"a2", lockStep(level)},
          {"a3", on(content, [&level, hotspot, weakHotspot, close = p.close](Clip& c) {
             c.stop();
             startAutoClose(level, hotspot, weakHotspot.lock(), close);
           })}};
}

LabelScripts twoDropScripts(Level& level, const ClipPtr& content, const TwoDrops& p) {
  // With just the first flag set, a1 jumps to a3 and waits there for the second drop; with both
  // set it goes on to a5. The wait on a3 unlocks, since it can follow the animation locked on a2.
  // The used items leave the panel at a4, so they are still there for the second drop.
  return {{"a1", waitUnlessDone(level, content, p.firstFlag, "a3", false)},
          {"a2", lockStep(level)},
          {"a3", waitUnlessDone(level, content, p.secondFlag, "a5", true)},
          {"a4", lockStep(level, p.useUp)},
          {"a5", openStep(level, content, p.reveal)}};
}

LabelScripts tapScripts(Level& level, const ClipPtr& content, const Tap& p,
                        const std::string& handler) {
  WeakClip weakContent = content;
  Script first = on(content, [&level, p, handler, weakContent](Clip& c) {
    c.stop();
    if (skipToDone(level, c, p.flag, "a3")) return;
    // The flag is set before the animation starts, so leaving halfway still counts as opened, and
    // the next visit goes straight to a3.
    armTap(level, c.shared_from_this(), "clickmc", handler, [&level, flag = p.flag, weakContent] {
      level.setFlag(flag, 1);
      level.answerOpened();
      if (ClipPtr content = weakContent.lock()) content->gotoAndPlay("a2");
    });
  });
  Script open = on(content, [&level, p](Clip& c) {
    c.stop();
    level.unlock();
    // No condition counts as fulfilled. It is tested on arriving at a3, so a condition met later
    // shows its effect on the next arrival.
    const bool reachable = !p.revealOnlyIf || level.holds(*p.revealOnlyIf);
    // Items that cannot be taken yet are drawn so: the art's `unreachable` picture (a shadow
    // over them) shows while the condition fails, so nothing looks takeable that is not.
    if (const ClipPtr cover = c.child("unreachable")) cover->setVisible(!reachable);
    if (reachable) reveal(level, c, p.reveal);
  });
  return {{"a1", std::move(first)}, {"a2", lockStep(level, p.useUp)}, {"a3", std::move(open)}};
}

LabelScripts puzzleScripts(Level& level, int hotspot, const ClipPtr& hotspotClip,
                           const ClipPtr& content, const Puzzle& p, const std::string& handler) {
  WeakClip weakContent = content;
  WeakClip weakHotspot = hotspotClip;
  // A tap here opens the puzzle and sets no flag; that waits for a3. The down clip is registered
  // before the jump, so it is in place when the script on a2 runs.
  Script face = on(content, [&level, p, handler, weakContent](Clip& c) {
    c.stop();
    if (skipToDone(level, c, p.solvedFlag, "a4")) return;
    armTap(level, c.shared_from_this(), "clickmc", handler, [&level, weakContent] {
      ClipPtr inner = weakContent.lock();
      if (!inner) return;
      level.setDownClip(inner);
      gotoAndStopShown(*inner, "a2");
    });
  });
  // None of these scripts leads from a2 to a3, so what setUp builds has to move the clip on when
  // the puzzle is solved.
  Script puzzle = on(content, [&level, p](Clip& c) {
    c.stop();
    if (skipToDone(level, c, p.solvedFlag, "a4")) return;
    if (p.setUp) p.setUp(c.shared_from_this());
  });
  // The flag is tested before it is set, so the solution is announced once and not again if a3 is
  // reached another time. The clip is not stopped here, so a playing animation runs on to a4.
  Script solved = [&level, p] {
    if (p.lockOnSolve) level.lock();
    if (level.flag(p.solvedFlag) != 1) level.announceSolved({});
    level.setFlag(p.solvedFlag, 1);
    level.clearDownClip();
    for (int k : p.useUp) level.useUpItem(k);
  };
  Script open = on(content, [&level, hotspot, weakHotspot, p](Clip& c) {
    c.stop();
    // With an auto-close the unlocking is left to startAutoClose, and the items in `reveal` are
    // not offered.
    if (p.close) {
      startAutoClose(level, hotspot, weakHotspot.lock(), *p.close);
      return;
    }
    level.unlock();
    reveal(level, c, p.reveal);
  });
  return {{"a1", std::move(face)},
          {"a2", std::move(puzzle)},
          {"a3", std::move(solved)},
          {"a4", std::move(open)}};
}

LabelScripts viewScripts(Level& level, const ClipPtr& content, const View& p) {
  // Nothing to wait for: the flag is set on each arrival, and 0 means there is none to set.
  return {{"a1", on(content, [&level, p](Clip& c) {
             c.stop();
             if (p.setsFlag != 0) level.setFlag(p.setsFlag, 1);
             reveal(level, c, p.reveal);
           })}};
}

// Keeps one script per label: a script for a label already in the list takes over that place,
// another goes to the end.
void put(LabelScripts& scripts, std::string label, Script script) {
  auto same = std::find_if(scripts.begin(), scripts.end(),
                           [&](const auto& entry) { return entry.first == label; });
  if (same != scripts.end())
    same->second = std::move(script);
  else
    scripts.emplace_back(std::move(label), std::move(script));
}

}  // namespace

// For a taken item 7 this hides the child obj7_0; a clip without that child is passed over.
void hideTakenPictures(const Level& level, const Clip& clip, const std::vector<int>& items) {
  for (int k : items)
    if (level.itemTaken(k))
      if (ClipPtr picture = clip.child(numbered("obj", k, "_0"))) picture->setVisible(false);
}

// Only the value 1 counts as done. After true the caller must return at once, since the clip has
// already moved to another label.
bool skipToDone(const Level& level, Clip& clip, int doneFlag, const std::string& doneLabel) {
  if (level.flag(doneFlag) != 1) return false;
  clip.gotoAndStop(doneLabel);
  return true;
}

void armTap(Level& level, const ClipPtr& content, const std::string& clickChild,
            const std::string& handler, std::function<void()> onTapped) {
  if (!content) return;
  ClipPtr click = content->child(clickChild);
  if (!click) return;
  // Good for one tap: the handler takes itself off, so a second tap cannot start the action again.
  // The script that armed it does so anew when its label is next reached.
  onTap(*click, level.owner(), handler,
        [&level, handler, onTapped = std::move(onTapped)](Clip& tapped, Point) {
          offTap(tapped, level.owner(), handler);
          onTapped();
        });
}

void startAutoClose(Level& level, int hotspot, const ClipPtr& hotspotClip, const AutoClose& close) {
  // A set flag means the view has closed itself before; on later visits it stays open for the
  // player to look at.
  if (level.flag(close.flag) != 0) return;
  WeakClip weakHotspot = hotspotClip;
  // `close` is copied into the callback, which runs when the caller's object may be gone.
  level.scheduler().delay(level.owner(), kAutoCloseDelay, [&level, hotspot, weakHotspot, close] {
    ClipPtr clip = weakHotspot.lock();
    if (!clip || !level.zoomViewOpen(hotspot, *clip)) {
      // Its zoom view was closed or its room left meanwhile: nothing is left to close, but the
      // lock that the animation took must not outlive it.
      level.unlock();
      return;
    }
    // Set only now that the view is known to be open, so a view left during the delay will close
    // itself on another visit. An arrow of 0 means that closing opens no new way.
    level.setFlag(close.flag, 1);
    if (close.arrow != 0) level.openWay(close.roomFrame, close.arrow);
    level.unlock();
    level.clearDownClip();
    level.DOWN_SET_FUN();
  });
}

LabelScripts roomViewScripts(Level& level, int hotspot, const ClipPtr& clip, const RoomView& room) {
  if (const RoomState* state = std::get_if<RoomState>(&room)) {
    Script first = on(clip, [&level, state = *state](Clip& c) {
      c.stop();
      // After the jump the script on a3 hides the taken pictures, so this one returns without
      // doing so.
      if (const std::string* done = firstHolding(level, state.done)) {
        c.gotoAndStop(*done);
        return;
      }
      hideTakenPictures(level, c, state.pictures);
    });
    Script doneState = on(clip, [&level, state = *state](Clip& c) {
      c.stop();
      hideTakenPictures(level, c, state.pictures);
      reveal(level, c, state.revealInRoom);
    });
    return {{"a1", std::move(first)}, {"a3", std::move(doneState)}};
  }
  const RoomChildState& state = std::get<RoomChildState>(room);
  return {{"a1", on(clip, [&level, hotspot, state](Clip& c) {
             c.stop();
             ClipPtr child = c.child(numbered("m", hotspot, "_2"));
             if (!child) return;
             const ExitDoor& door = level.data().exitDoor;
             // Once its trigger flag is set, the exit door comes before the listed states.
             // Otherwise the child shows the first state that holds, or `otherwise` if none does.
             if (state.exitDoor && level.flag(door.triggerFlag) == 1) {
               level.EXIT_DOOR_FUN(child);
             } else {
               const std::string* label = firstHolding(level, state.states);
               child->gotoAndStop(label ? *label : state.otherwise);
             }
             hideTakenPictures(level, *child, state.pictures);
           })}};
}

Script zoomViewScript(Level& level, int hotspot, const ClipPtr& clip, const Inner& inner) {
  WeakClip weakHotspot = clip;
  return [&level, hotspot, weakHotspot, inner] {
    ClipPtr c = weakHotspot.lock();
    if (!c) return;
    c->stop();
    // The inner clip stands on a2, so it is looked up when that label is reached and not during
    // set-up. Attaching runs the script of the label the content stands on at once, which sets the
    // content going.
    ClipPtr content = c->child(numbered("m", hotspot, "_1"));
    if (!content) return;
    attachScripts(
        *content, level.owner(),
        contentScripts(level, hotspot, c, content, inner, numbered("Z_", hotspot, "_CLIP_CLICK")));
  };
}

LabelScripts contentScripts(Level& level, int hotspot, const ClipPtr& hotspotClip,
                            const ClipPtr& content, const Inner& pattern,
                            const std::string& tapHandler) {
  // The last case takes whatever is left to be CustomScripts, so a new kind of pattern needs its
  // own branch before it, or std::get throws. An empty custom function gives no scripts.
  if (const auto* p = std::get_if<Drop>(&pattern)) return dropScripts(level, content, *p);
  if (const auto* p = std::get_if<DropAutoClose>(&pattern))
    return dropAutoCloseScripts(level, hotspot, hotspotClip, content, *p);
  if (const auto* p = std::get_if<TwoDrops>(&pattern)) return twoDropScripts(level, content, *p);
  if (const auto* p = std::get_if<Tap>(&pattern)) return tapScripts(level, content, *p, tapHandler);
  if (const auto* p = std::get_if<View>(&pattern)) return viewScripts(level, content, *p);
  if (const auto* p = std::get_if<Puzzle>(&pattern))
    return puzzleScripts(level, hotspot, hotspotClip, content, *p, tapHandler);
  const CustomScripts& custom = std::get<CustomScripts>(pattern);
  return custom ? custom(content) : LabelScripts{};
}

void setUpHotspot(Level& level, const ClipPtr& clip, const Hotspot& hotspot) {
  setUpHotspot(level, clip, hotspot, {});
}

void setUpHotspot(Level& level, const ClipPtr& clip, const Hotspot& hotspot, LabelScripts extra) {
  if (!clip) return;
  LabelScripts room = roomViewScripts(level, hotspot.number, clip, hotspot.room);
  LabelScripts scripts;
  // One script per label in timeline order: the room state, the zoom view, the done state.
  for (auto& entry : room)
    if (entry.first == "a1") scripts.push_back(std::move(entry));
  scripts.emplace_back("a2", zoomViewScript(level, hotspot.number, clip, hotspot.inner));
  for (auto& entry : room)
    if (entry.first != "a1") scripts.push_back(std::move(entry));
  // The caller's scripts go in last, so one for a1, a2 or a3 replaces what the pattern supplied.
  for (auto& [label, script] : extra) put(scripts, std::move(label), std::move(script));
  attachScripts(*clip, level.owner(), std::move(scripts));
}

// A window has no hotspot, hence 0 and a null clip. An auto-close pattern used here finds no clip
// after its delay, so it releases the lock and closes nothing. Window 3 taps under the name
// Z_IN_3_CLIP_CLICK, apart from hotspot 3's Z_3_CLIP_CLICK.
void setUpWindowContent(Level& level, int window, const ClipPtr& content, const Inner& pattern) {
  if (!content) return;
  attachScripts(*content, level.owner(),
                contentScripts(level, 0, nullptr, content, pattern,
                               numbered("Z_IN_", window, "_CLIP_CLICK")));
}

}  // namespace vantor::patterns
