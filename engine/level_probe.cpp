// The level's fields by name, for the scripted-play runner's checks.
#include <map>

#include "engine/level.h"

namespace vantor {
namespace {

// An index the list does not hold gives no value instead of 0, so a check can tell a flag that is
// off from one that does not exist.
std::optional<double> entry(const Numbered<int>& list, int index) {
  if (!list.has(index)) return std::nullopt;
  return list[index];
}

}  // namespace

std::optional<double> Level::probe(std::string_view name, int index) const {
  // Built afresh on each call, so the numbers are those of this moment; a bool reads as 1 or 0.
  const std::map<std::string_view, double> numbers{
      {"Score", Score},
      {"TIMECNT", TIMECNT},
      {"GME_FRAME", GME_FRAME},
      {"GME_TOPCOUNT", GME_TOPCOUNT},
      {"GME_ID", GME_ID},
      {"GME_TOTAL", GME_TOTAL},
      {"GME_IN_WIN_NUM", GME_IN_WIN_NUM},
      {"GameComplete", GameComplete ? 1 : 0},
      {"GME_STARTED", GME_STARTED ? 1 : 0},
      {"PAN_PRESSED", PAN_PRESSED ? 1 : 0},
      {"hasWifi", hasWifi ? 1 : 0},
      {"panelCount", static_cast<double>(GME_ARRAY.size())},
  };
  if (auto found = numbers.find(name); found != numbers.end()) return found->second;
  if (name == "HIT_ID_ARR") return entry(HIT_ID_ARR, index);
  if (name == "OBJECTTAKE_ARR") return entry(OBJECTTAKE_ARR, index);
  if (name == "COMPLETE_ARR") return entry(COMPLETE_ARR, index);
  // Counted from 0, unlike the numbered tables above: with three items in the panel, 0 to 2 answer
  // and 3 gives no value.
  if (name == "GME_ARRAY") {
    if (index < 0 || index >= static_cast<int>(GME_ARRAY.size())) return std::nullopt;
    return GME_ARRAY[static_cast<std::size_t>(index)];
  }
  return std::nullopt;
}

}  // namespace vantor
