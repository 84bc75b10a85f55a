#pragma once
// Building blocks for a level's data: its start, its completion table, written as two short
// lists (the spots that give items, the spots that complete with a flag), and its item use
// table, written as short lists of uses: each item used in one place, every other item with an
// empty record (window items, and the items never offered).
#include <span>
#include <string>
#include <string_view>

#include "engine/level_data.h"
#include "puzzles/number_list.h"

namespace vantor {

// The start of level n's data: its root clip "MainGameMc" + n, whose symbol in the art is that
// name and ".Root", and how many items, flags and hotspots it has.
inline LevelData levelDataStart(int level, int items, int flags, int hotspots) {
  LevelData d;
  d.rootClipName = "MainGameMc" + std::to_string(level);
  d.rootSymbol = d.rootClipName + ".Root";
  d.itemCount = items;
  d.flagCount = flags;
  d.hotspotCount = hotspots;
  return d;
}

// An item used on a hotspot's open close-up while its inner clip stands on `label`.
struct ZoomUse {
  int item;
  int hotspot;
  std::string_view label;
  int flag;
};

// An item used in an open inspection window while its content clip stands on `label`.
struct WindowUse {
  int item;
  int window;
  std::string_view label;
  int flag;
};

// An item put into its own slot "s_" + item of a close-up's inner clip while that stands on
// `innerLabel`, the slot on `slotLabel`.
struct SlotUse {
  int item;
  int hotspot;
  std::string_view innerLabel;
  std::string_view slotLabel;
  int flag;
};

// A hotspot that completes once the items it gives are taken.
struct CompletesWithItems {
  int hotspot;
  NumberList items;
};

// A hotspot that completes with a flag: a spot that only holds a clue or a gate, once the
// puzzle that needs it is solved, or a spot whose own last step sets the flag.
struct CompletesWithFlag {
  int hotspot;
  int flag;
};

// The completion table of `hotspots` hotspots from the two lists; a hotspot named in neither
// keeps an empty rule (each level's tests check that none does).
inline Numbered<Rule> completionTable(int hotspots, std::span<const CompletesWithItems> byItems,
                                      std::span<const CompletesWithFlag> byFlag) {
  Numbered<Rule> rules(hotspots);
  for (const CompletesWithItems& spot : byItems) {
    if (!rules.has(spot.hotspot)) continue;
    for (int item : spot.items) rules[spot.hotspot].push_back(Condition::itemTaken(item));
  }
  for (const CompletesWithFlag& spot : byFlag)
    if (rules.has(spot.hotspot)) rules[spot.hotspot].push_back(Condition::flag(spot.flag));
  return rules;
}

// The item use table (OBJECT_PROC_ARR) of `items` items from their uses.
inline Numbered<DropRecord> itemUseTable(int items, std::span<const ZoomUse> zoomUses,
                                         std::span<const WindowUse> windowUses = {},
                                         std::span<const SlotUse> slotUses = {}) {
  Numbered<DropRecord> records(items, DropRecord::none());
  for (const ZoomUse& use : zoomUses)
    records[use.item] = DropRecord::zoomView(use.flag, use.hotspot, std::string(use.label));
  for (const WindowUse& use : windowUses)
    records[use.item] = DropRecord::window(use.flag, use.window, std::string(use.label));
  for (const SlotUse& use : slotUses)
    records[use.item] = DropRecord::subClip(use.flag, use.hotspot, std::string(use.innerLabel),
                                            std::string(use.slotLabel));
  return records;
}

}  // namespace vantor
