/*
 * Turns a list of waits into label scripts that lead a clip step by step to its open state. A wait
 * label skips ahead if its flag is set, else it stops for the player; the animation label after it
 * locks the level until a later wait or the open label takes over. Progress is kept in the level's
 * flags, not in the clip.
 */
#include "levels/level1/step_chain.h"

#include "engine/level.h"

namespace vantor::level1 {

std::vector<std::string> StepChain::labels() const {
  std::vector<std::string> all;
  // Two waits give five labels: wait, animation, wait, animation, open.
  for (int i = 0; i < static_cast<int>(waits.size()); ++i) {
    all.push_back(waitLabel(i));
    all.push_back(animationLabel(i));
  }
  all.push_back(openLabel());
  return all;
}

// The first tap uses the bare base name, the second gets "1" appended, the third "2".
std::string StepChain::tapHandler(const std::string& base, int t) {
  return t == 0 ? base : base + std::to_string(t);
}

LabelScripts chainScripts(Level& level, int hotspot, const ClipPtr& content, const StepChain& chain,
                          const std::string& tapHandler) {
  LabelScripts scripts;
  const std::weak_ptr<Clip> weak = content;
  int taps = 0;
  const int count = static_cast<int>(chain.waits.size());
  for (int i = 0; i < count; ++i) {
    const Wait wait = chain.waits[static_cast<std::size_t>(i)];
    const std::string next = i + 1 < count ? chain.waitLabel(i + 1) : chain.openLabel();
    const std::string animation = chain.animationLabel(i);
    // Later waits follow an animation that locked the level, so they must unlock it; the first
    // does so only if the chain asks.
    const bool unlocks = i > 0 || chain.firstWaitUnlocks;
    // Only tap waits advance the count: for item, tap, tap the handlers are numbered 0 and 1.
    const std::string handler =
        wait.kind == Wait::Kind::Tap ? StepChain::tapHandler(tapHandler, taps++) : std::string();
    scripts.emplace_back(chain.waitLabel(i),
                         [&level, weak, wait, next, animation, unlocks, handler] {
                           const ClipPtr clip = weak.lock();
                           if (!clip) return;
                           clip->stop();
                           if (level.flag(wait.flag) == 1) {
                             clip->gotoAndStop(next);
                             return;
                           }
                           if (unlocks) level.unlock();
                           // An item is recognised by the engine when it is dropped here; a tap
                           // needs a handler.
                           if (wait.kind != Wait::Kind::Tap) return;
                           patterns::armTap(level, clip, "clickmc", handler,
                                            [&level, weak, flag = wait.flag, animation] {
                                              // The flag is set before the clip is looked up, so
                                              // the step counts even if the clip is gone.
                                              level.setFlag(flag, 1);
                                              if (const ClipPtr tapped = weak.lock())
                                                tapped->gotoAndPlay(animation);
                                            });
                         });
    scripts.emplace_back(animation, [&level] { level.lock(); });
  }
  // The chain is captured by value because the script runs after the caller's reference may have
  // ended.
  scripts.emplace_back(chain.openLabel(), [&level, weak, hotspot, chain] {
    const ClipPtr clip = weak.lock();
    if (!clip) return;
    clip->stop();
    // This path returns early, so a chain with autoClose neither unlocks here nor lays out its
    // reveal items.
    if (chain.autoClose) {
      Clip* hotspotClip = clip->parent();
      patterns::startAutoClose(level, hotspot,
                               hotspotClip ? hotspotClip->shared_from_this() : nullptr,
                               *chain.autoClose);
      return;
    }
    level.unlock();
    if (!chain.reveal.empty()) level.SINGLE_OBJECT_PROC_FUN(clip, chain.reveal);
  });
  return scripts;
}

}  // namespace vantor::level1
