#include "puzzles/inner_clip_scripts.h"

namespace vantor {

LabelScripts mergeLevelScripts(LabelScripts mechanicScripts, LabelScripts levelScripts) {
  for (auto& [label, script] : levelScripts) mechanicScripts[label] = std::move(script);
  return mechanicScripts;
}

void attachInnerClipScripts(Clip& inner, const Owner& owner, const LabelScripts& scripts) {
  const Script* standingScript = nullptr;
  std::string_view standingLabel;
  for (const auto& [label, script] : scripts) {
    if (inner.frameOf(label) == inner.currentFrame()) {
      standingScript = &script;
      standingLabel = label;
      continue;
    }
    inner.setLabelScript(label, owner, script);
  }
  if (standingScript) inner.setLabelScript(standingLabel, owner, *standingScript);
}

}  // namespace vantor
