/*
 * Builds the label scripts of a content clip that leads the player through a row of waits, each
 * followed by an animation, to one open state. chainScripts makes the list up front; waitScript
 * and openScript do their work later, when a label's script runs. The scripts hold the clip weakly
 * and copy their part of the chain, but refer to the Level directly, so it must outlive them.
 */
#include "engine/step_chain.h"

#include "engine/level.h"

namespace vantor::patterns {

std::vector<std::string> StepChain::labels() const {
  std::vector<std::string> all;
  for (int i = 0; i < static_cast<int>(waits.size()); ++i) {
    all.push_back(waitLabel(i));
    all.push_back(animationLabel(i));
  }
  all.push_back(openLabel());
  return all;
}

// The first tap keeps the plain name: base "hit" gives "hit", "hit1", "hit2".
std::string StepChain::tapHandler(const std::string& base, int t) {
  return t == 0 ? base : base + std::to_string(t);
}

namespace {

// One wait of a chain as its label script sees it.
struct WaitStep {
  Wait wait;
  std::string next;       // where it goes once its flag is set
  std::string animation;  // the label its event plays on from
  std::string handler;    // the tap handler's name, for a tap
  bool unlocks = false;
};

void waitScript(Level& level, const std::weak_ptr<Clip>& weak, const WaitStep& step) {
  const ClipPtr clip = stopped(weak);
  if (!clip) return;
  // A wait whose flag is already set is passed over before anything is unlocked or armed, so a
  // reopened clip moves on to the next label.
  if (skipToDone(level, *clip, step.wait.flag, step.next)) return;
  if (step.unlocks) level.unlock();
  // An item is recognised by the engine when it is dropped here; a tap needs a handler.
  if (step.wait.kind != Wait::Kind::Tap) return;
  armTap(level, clip, "clickmc", step.handler, [&level, weak, step] {
    // The flag is set first and does not depend on the clip: the tap counts even if the clip is
    // gone.
    level.setFlag(step.wait.flag, 1);
    if (const ClipPtr tapped = weak.lock()) tapped->gotoAndPlay(step.animation);
  });
}

void openScript(Level& level, const std::weak_ptr<Clip>& weak, int hotspot,
                const StepChain& chain) {
  const ClipPtr clip = stopped(weak);
  if (!clip) return;
  // An auto-closing chain ends in this branch, without the unlock and the laying out of items
  // below.
  if (chain.autoClose) {
    Clip* hotspotClip = clip->parent();
    startAutoClose(level, hotspot, hotspotClip ? hotspotClip->shared_from_this() : nullptr,
                   *chain.autoClose);
    return;
  }
  level.unlock();
  if (!chain.reveal.empty()) level.SINGLE_OBJECT_PROC_FUN(clip, chain.reveal);
}

}  // namespace

LabelScripts chainScripts(Level& level, int hotspot, const ClipPtr& content, const StepChain& chain,
                          const std::string& tapHandler) {
  LabelScripts scripts;
  const std::weak_ptr<Clip> weak = content;
  int taps = 0;
  const int count = static_cast<int>(chain.waits.size());
  for (int i = 0; i < count; ++i) {
    WaitStep step;
    step.wait = chain.waits[static_cast<std::size_t>(i)];
    step.next = i + 1 < count ? chain.waitLabel(i + 1) : chain.openLabel();
    step.animation = chain.animationLabel(i);
    // Counts taps, not waits: for a drop followed by two taps, the taps get the base name and the
    // base name with "1".
    if (step.wait.kind == Wait::Kind::Tap) step.handler = StepChain::tapHandler(tapHandler, taps++);
    // Later waits come after an animation label, which locks the level, so they must unlock it;
    // the first does so only if the chain asks for it.
    step.unlocks = i > 0 || chain.firstWaitUnlocks;
    scripts.emplace_back(chain.waitLabel(i),
                         [&level, weak, step] { waitScript(level, weak, step); });
    scripts.emplace_back(chain.animationLabel(i), [&level] { level.lock(); });
  }
  scripts.emplace_back(chain.openLabel(),
                       [&level, weak, hotspot, chain] { openScript(level, weak, hotspot, chain); });
  return scripts;
}

CustomScripts chainPattern(Level& level, int hotspot, StepChain chain, std::string tapHandler) {
  return [&level, hotspot, chain = std::move(chain),
          tapHandler = std::move(tapHandler)](const ClipPtr& content) {
    return chainScripts(level, hotspot, content, chain, tapHandler);
  };
}

}  // namespace vantor::patterns
