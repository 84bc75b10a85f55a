/*
 * Turns listed scripts into a map, lays a level's over a mechanic's and attaches the result to the
 * clip.
 */
#include "puzzles/inner_clip_scripts.h"

namespace vantor {

InnerClipScripts byLabel(std::vector<std::pair<std::string, Script>> listed) {
  InnerClipScripts scripts;
  for (auto& [label, script] : listed) scripts[label] = std::move(script);
  return scripts;
}

InnerClipScripts mergeLevelScripts(InnerClipScripts mechanicScripts,
                                   InnerClipScripts levelScripts) {
  for (auto& [label, script] : levelScripts) mechanicScripts[label] = std::move(script);
  return mechanicScripts;
}

void attachInnerClipScripts(Clip& inner, const Owner& owner, const InnerClipScripts& scripts) {
  // Both refer into `scripts`, which stays unchanged here, so they remain valid after the loop.
  const Script* standingScript = nullptr;
  std::string_view standingLabel;
  for (const auto& [label, script] : scripts) {
    if (inner.frameOf(label) == inner.currentFrame()) {
      standingScript = &script;
      standingLabel = label;
      continue;
    }
    // The map yields labels in text order, "a10" before "a2", not in timeline order.
    inner.setLabelScript(label, owner, script);
  }
  if (standingScript) inner.setLabelScript(standingLabel, owner, *standingScript);
}

}  // namespace vantor
