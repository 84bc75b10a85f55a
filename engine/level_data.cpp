/*
 * Tests a level's numbers against the sizes the level itself declares and returns one line of text
 * per fault, so an empty result means none was found. Table sizes are compared first, then the
 * numbers held inside the rules, item uses, windows, rooms and exit door. A fault doesn't end the
 * run, and the data stays unchanged; the Level constructor logs each line as a warning and carries
 * on.
 */
#include "engine/level_data.h"

namespace vantor {
namespace {

std::string range(int low, int high) {
  return std::to_string(low) + " to " + std::to_string(high);
}

}  // namespace

std::vector<std::string> checkLevelData(const LevelData& d) {
  std::vector<std::string> faults;
  auto fault = [&](std::string f) { faults.push_back(std::move(f)); };
  // Items count from 1, so 0 is a fault too: with 12 items, 0 and 13 are both reported as not "1
  // to 12".
  auto item = [&](int k, const std::string& where) {
    if (k < 1 || k > d.itemCount)
      fault(where + ": item " + std::to_string(k) + " is not " + range(1, d.itemCount));
  };
  auto flagNumber = [&](int k, const std::string& where) {
    if (k < 1 || k > d.flagCount)
      fault(where + ": flag " + std::to_string(k) + " is not " + range(1, d.flagCount));
  };
  if (d.completionRules.count() != d.hotspotCount)
    fault("the completion table has " + std::to_string(d.completionRules.count()) + " rules for " +
          std::to_string(d.hotspotCount) + " hotspots");
  if (d.dropRecords.count() != d.itemCount)
    fault("the item use table has " + std::to_string(d.dropRecords.count()) + " records for " +
          std::to_string(d.itemCount) + " items");
  if (d.releaseRules.count() != d.windowItems.count())
    fault("the windows have " + std::to_string(d.windowItems.count()) + " items but " +
          std::to_string(d.releaseRules.count()) + " release rules");
  // Runs to the table's own count, not hotspotCount, so a table of the wrong size is still walked
  // within its bounds.
  for (int n = 1; n <= d.completionRules.count(); ++n) {
    const std::string where = "completion rule of hotspot " + std::to_string(n);
    if (d.completionRules[n].empty())
      fault(where + " is empty: the spot would count complete at once");
    for (const Condition& c : d.completionRules[n])
      c.kind == Condition::Kind::Flag ? flagNumber(c.number, where) : item(c.number, where);
  }
  for (int k = 1; k <= d.dropRecords.count(); ++k) {
    const std::string where = "item use of item " + std::to_string(k);
    for (const DropTarget& t : d.dropRecords[k].targets) {
      flagNumber(t.flag, where);
      // The record builders leave the number their form doesn't use at 0, so testing both would
      // fault every good record.
      if (d.dropRecords[k].form == DropRecord::Form::Window) {
        if (t.window < 1 || t.window > d.windowCount())
          fault(where + ": window " + std::to_string(t.window) + " is not " +
                range(1, d.windowCount()));
      } else if (t.hotspot < 1 || t.hotspot > d.hotspotCount) {
        fault(where + ": hotspot " + std::to_string(t.hotspot) + " is not " +
              range(1, d.hotspotCount));
      }
    }
  }
  // A 0 here means that no item opens the window, so it must not reach the item test.
  for (int w = 1; w <= d.windowItems.count(); ++w)
    if (d.windowItems[w] != 0) item(d.windowItems[w], "window " + std::to_string(w));
  for (int w = 1; w <= d.releaseRules.count(); ++w)
    for (const ReleaseCondition& c : d.releaseRules[w])
      if (c.kind == ReleaseCondition::Kind::ItemTaken)
        item(c.item, "release rule of window " + std::to_string(w));
  for (int r = 1; r <= 4; ++r)
    for (int k : d.room(r).looseItems) item(k, "room " + std::to_string(r));
  // Without an exit door both flags stay 0, which flagNumber would report.
  if (d.exitDoor.hotspot != 0) {
    flagNumber(d.exitDoor.triggerFlag, "exit door");
    flagNumber(d.exitDoor.openedFlag, "exit door");
  }
  return faults;
}

}  // namespace vantor
