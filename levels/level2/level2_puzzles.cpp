/*
 * Finds a hotspot's dial puzzle in one constant table and hands it to the shared cycling-dial
 * mechanic, the item list or the art requirements. The lookups all go through instanceOf, so a
 * hotspot absent from the table has no dials, reveals nothing and adds no requirements.
 */
#include "levels/level2/level2_puzzles.h"

#include "engine/pattern_art_requirements.h"
#include "levels/level2/level2_puzzle_instances.h"

namespace vantor::level2 {
namespace {

struct DialsOf {
  int hotspot;
  // Points at a namespace-scope constant, so nothing here owns or frees it.
  const CyclingDialInstance* instance;
};

constexpr DialsOf kDials[] = {
    {3, &Z_3_CLIP_DIALS},   {6, &Z_6_CLIP_DIALS},   {9, &Z_9_CLIP_DIALS},
    {10, &Z_10_CLIP_DIALS}, {14, &Z_14_CLIP_DIALS}, {25, &Z_25_CLIP_DIALS},
};

const CyclingDialInstance* instanceOf(int hotspot) {
  for (const DialsOf& d : kDials)
    if (d.hotspot == hotspot) return d.instance;
  return nullptr;
}

}  // namespace

bool hasDials(int hotspot) {
  return instanceOf(hotspot) != nullptr;
}

bool opensOnDials(int hotspot) {
  const CyclingDialInstance* instance = instanceOf(hotspot);
  return instance && instance->opensOnDials;
}

void attachDials(PuzzleHost& host, int hotspot, const ClipPtr& inner) {
  // A hotspot without dials is passed over silently, leaving its clip untouched.
  if (const CyclingDialInstance* instance = instanceOf(hotspot))
    attachCyclingDials(host, inner, *instance);
}

std::vector<int> dialReveals(int hotspot) {
  const CyclingDialInstance* instance = instanceOf(hotspot);
  return instance ? instance->reveals.toVector() : std::vector<int>{};
}

std::vector<std::string> dialLabels() {
  return {"a1", "a2", "a3", "a4"};
}

void addDialRequirements(art::Requirements& req, int hotspot, const std::string& innerPath) {
  const CyclingDialInstance* instance = instanceOf(hotspot);
  if (!instance) return;
  if (!instance->opensOnDials) patterns::requireTapChild(req, innerPath, "clickmc", "a1");
  // Counts from 1 because entry 0 of the targets is a placeholder: hotspot 3's {0, 8, 2, 5} asks
  // for at least 8 frames in "c1", 2 in "c2" and 5 in "c3".
  for (int k = 1; k <= instance->dialCount(); ++k) {
    const std::string dial = "c" + std::to_string(k);
    patterns::requireTapChild(req, innerPath, dial, "a2");
    // The wrap comes from the art; the target must lie within the dial's turn.
    req.framesAtLeast(innerPath + "@a2/" + dial,
                      instance->targetFrames[static_cast<std::size_t>(k)]);
  }
  patterns::requireLooseItems(req, innerPath, "a4", instance->reveals.toVector());
}

}  // namespace vantor::level2
