/*
 * Converts a SavedGame to the keys of a store and back. Writing puts the plain values into their
 * stored list form; reading undoes this through a Reader that checks type, length and range and
 * remembers the first fault. The order of the reads matters, since later checks use earlier
 * results: the open hotspot is compared with the frame, and the panel with the taken marks. A game
 * is returned only when no fault was recorded.
 */
#include "engine/saved_game.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

namespace vantor {
namespace {

// Both this and its negative fit a 32-bit int, which keeps the cast at the end of Reader::whole in
// range.
constexpr int kMaxScore = 1'000'000'000;
constexpr int kMaxDepth = 100'000;

// Puts the filler text in front of the values: {5, 0} is stored as "", 5, 0.
StoreList numberedList(const std::vector<int>& values) {
  StoreList list{StoreValue("")};
  for (int v : values) list.emplace_back(v);
  return list;
}

// A whole number of any size as text, written out in full up to 10^15 and beyond that in the
// shortest form that reads back as the same number: a stored value may be far outside what an
// integer type holds. Formatted by snprintf, since the web build's C++ library has no
// floating-point to_chars; one way on every platform.
std::string wholeNumberText(double d) {
  // Large enough for both forms: below 10^15 at most a sign, 15 digits and the terminator, and
  // with 17 significant digits and an exponent at most 24 characters and the terminator.
  char text[32];
  if (std::fabs(d) < 1e15) {
    std::snprintf(text, sizeof text, "%.0f", d);
    return text;
  }
  // 17 significant digits bring back any finite double exactly, so the loop always leaves a
  // faithful text. 10^20 already stops at the first precision, as "1e+20".
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, d);
    if (std::strtod(text, nullptr) == d) break;
  }
  return text;
}

// Reads typed values out of stored ones, keeping the first fault with where it was found.
class Reader {
 public:
  bool ok() const { return fault_.empty(); }
  const std::string& fault() const { return fault_; }
  // Later faults are dropped, so the message names the first problem and not one that follows from
  // it.
  void fail(const std::string& where, const std::string& what) {
    if (ok()) fault_ = where + ": " + what;
  }

  std::optional<int> whole(const StoreValue& v, const std::string& where, int low, int high) {
    if (!v.isNumber()) {
      fail(where, "not a number");
      return std::nullopt;
    }
    const double d = v.number();
    // Infinity equals its own floor and would pass the second test, so it needs the first one.
    if (!std::isfinite(d) || std::floor(d) != d) {
      fail(where, "not a whole number");
      return std::nullopt;
    }
    // The range is compared as doubles before the cast, because converting a double that does not
    // fit an int is undefined.
    if (d < low || d > high) {
      fail(where, wholeNumberText(d) + " is out of range " + std::to_string(low) + " to " +
                      std::to_string(high));
      return std::nullopt;
    }
    return static_cast<int>(d);
  }

  std::optional<int> bit(const StoreValue& v, const std::string& where) {
    return whole(v, where, 0, 1);
  }

  std::optional<bool> boolean(const StoreValue& v, const std::string& where) {
    if (!v.isBool()) {
      fail(where, "not true or false");
      return std::nullopt;
    }
    return v.boolean();
  }

  // A stored list of `entries` values after the empty text at position 0.
  const StoreList* numberedList(const StoreValue& v, const std::string& where, int entries) {
    if (!v.isList()) {
      fail(where, "not a list");
      return nullptr;
    }
    const StoreList& list = v.list();
    // The size includes the filler, so a list of 75 values read for 75 entries is reported as "74
    // entries, 75 expected". This test must also come before list[0] is read, as the list may be
    // empty.
    if (static_cast<int>(list.size()) != entries + 1) {
      fail(where, std::to_string(static_cast<int>(list.size()) - 1) + " entries, " +
                      std::to_string(entries) + " expected");
      return nullptr;
    }
    if (!list[0].isText() || !list[0].text().empty()) {
      fail(where, "position 0 is not an empty text");
      return nullptr;
    }
    return &list;
  }

  // All or nothing: one bad entry gives no list at all, with its position in the fault, as in
  // "HIT_ID_ARR[3]". With 0 entries, a list holding just the filler is accepted.
  std::optional<Numbered<int>> bits(const StoreValue& v, const std::string& where, int entries) {
    const StoreList* list = numberedList(v, where, entries);
    if (!list) return std::nullopt;
    std::vector<int> values;
    for (int i = 1; i <= entries; ++i) {
      auto b = bit((*list)[static_cast<std::size_t>(i)], where + "[" + std::to_string(i) + "]");
      if (!b) return std::nullopt;
      values.push_back(*b);
    }
    return Numbered<int>(std::move(values));
  }

 private:
  std::string fault_;
};

}  // namespace

const std::vector<std::string>& savedGameKeys() {
  // These names must match the ones writeSavedGame sets, since readSavedGame refuses a store that
  // lacks any of them.
  static const std::vector<std::string> keys{
      "SameCount",  "SAME_HIT_ARR",      "GME_TOPCOUNT", "GME_TOTAL",    "GME_FRAME",
      "GME_ID",     "GME_BTNARR",        "GME_ARRAY",    "COMPLETE_ARR", "OBJECTTAKE_ARR",
      "HIT_ID_ARR", "ZOOM_COMPLETE_ARR", "GME_STARTED",  "GME_FINKEY",   "Score",
      "TIMECNT",    "GameComplete"};
  return keys;
}

void writeSavedGame(const SavedGame& game, Store& store) {
  // Two texts, for positions 0 and 1: room frames start at 2, and so each row lands at the
  // position of its own frame number.
  StoreList arrows{StoreValue(""), StoreValue("")};
  for (int frame = kFirstRoomFrame; frame <= kLastRoomFrame; ++frame) {
    StoreList row{StoreValue("")};
    for (int arrow = 1; arrow <= 4; ++arrow) row.emplace_back(game.GME_BTNARR.get(frame, arrow));
    arrows.emplace_back(std::move(row));
  }
  // The panel counts from place 0 and therefore gets no filler, unlike the other lists.
  StoreList panel;
  for (int item : game.GME_ARRAY) panel.emplace_back(item);
  StoreList taken{StoreValue("")};
  // Each mark is wrapped in a numbered list of its own, so a mark of 1 is stored as the pair "",
  // 1.
  for (int mark : game.OBJECTTAKE_ARR)
    taken.emplace_back(StoreList{StoreValue(""), StoreValue(mark)});
  StoreList completion{StoreValue("")};
  for (const std::vector<int>& row : game.ZOOM_COMPLETE_ARR)
    completion.emplace_back(numberedList(row));

  store.set("SameCount", game.SameCount);
  store.set("SAME_HIT_ARR", game.SAME_HIT_ARR);
  store.set("GME_TOPCOUNT", game.GME_TOPCOUNT);
  store.set("GME_TOTAL", game.GME_TOTAL);
  store.set("GME_FRAME", game.GME_FRAME);
  store.set("GME_ID", game.GME_ID);
  store.set("GME_BTNARR", std::move(arrows));
  store.set("GME_ARRAY", std::move(panel));
  store.set("COMPLETE_ARR", numberedList(game.COMPLETE_ARR.values()));
  store.set("OBJECTTAKE_ARR", std::move(taken));
  store.set("HIT_ID_ARR", numberedList(game.HIT_ID_ARR.values()));
  store.set("ZOOM_COMPLETE_ARR", std::move(completion));
  store.set("GME_STARTED", game.GME_STARTED);
  store.set("GME_FINKEY", game.GME_FINKEY);
  store.set("Score", game.Score);
  store.set("TIMECNT", game.TIMECNT);
  store.set("GameComplete", game.GameComplete);
}

ReadResult readSavedGame(const Store& store, const LevelData& level) {
  // Done for all keys before any value is fetched, so the reads below can count on each key being
  // there.
  for (const std::string& key : savedGameKeys())
    if (!store.has(key)) return key + ": missing";

  Reader r;
  SavedGame g;
  auto get = [&](const char* key) -> const StoreValue& { return store.get(key); };

  if (auto v = r.whole(get("SameCount"), "SameCount", -kMaxScore, kMaxScore)) g.SameCount = *v;
  if (auto v = r.boolean(get("SAME_HIT_ARR"), "SAME_HIT_ARR")) g.SAME_HIT_ARR = *v;
  // Low and high are the same, so only this level's exact item count passes; a store from a level
  // with another count is refused.
  if (auto v = r.whole(get("GME_TOTAL"), "GME_TOTAL", level.itemCount, level.itemCount))
    g.GME_TOTAL = *v;
  // Must be read before GME_TOPCOUNT, whose check compares the open hotspot's room with this
  // frame.
  if (auto v = r.whole(get("GME_FRAME"), "GME_FRAME", kFirstRoomFrame, kLastRoomFrame))
    g.GME_FRAME = *v;
  if (auto v = r.whole(get("GME_TOPCOUNT"), "GME_TOPCOUNT", 0, level.hotspotCount)) {
    g.GME_TOPCOUNT = *v;
    // Room r is shown on frame r + 1, so an open hotspot in room 3 requires frame 4. With 0 no
    // zoom view is open and there is no room to compare.
    if (r.ok() && g.GME_TOPCOUNT != 0 && level.roomOfHotspot(g.GME_TOPCOUNT) != g.GME_FRAME - 1)
      r.fail("GME_TOPCOUNT", "hotspot " + std::to_string(g.GME_TOPCOUNT) +
                                 " is not in the room on frame " + std::to_string(g.GME_FRAME));
  }
  // Without an open hotspot the only depth accepted is 0.
  if (auto v = r.whole(get("GME_ID"), "GME_ID", 0, g.GME_TOPCOUNT == 0 ? 0 : kMaxDepth))
    g.GME_ID = *v;

  // Five entries: the text at position 1 and one row for each of the frames 2 to 5.
  if (const StoreList* rows = r.numberedList(get("GME_BTNARR"), "GME_BTNARR", 5)) {
    if (!(*rows)[1].isText()) r.fail("GME_BTNARR[1]", "not a text");
    for (int frame = kFirstRoomFrame; r.ok() && frame <= kLastRoomFrame; ++frame) {
      const std::string where = "GME_BTNARR[" + std::to_string(frame) + "]";
      if (auto row = r.bits((*rows)[static_cast<std::size_t>(frame)], where, 4))
        for (int arrow = 1; arrow <= 4; ++arrow) g.GME_BTNARR.set(frame, arrow, (*row)[arrow]);
    }
  }

  if (auto v = r.bits(get("COMPLETE_ARR"), "COMPLETE_ARR", level.hotspotCount)) g.COMPLETE_ARR = *v;
  if (auto v = r.bits(get("HIT_ID_ARR"), "HIT_ID_ARR", level.flagCount)) g.HIT_ID_ARR = *v;

  if (const StoreList* rows =
          r.numberedList(get("OBJECTTAKE_ARR"), "OBJECTTAKE_ARR", level.itemCount)) {
    std::vector<int> marks;
    for (int k = 1; r.ok() && k <= level.itemCount; ++k) {
      const std::string where = "OBJECTTAKE_ARR[" + std::to_string(k) + "]";
      if (auto row = r.bits((*rows)[static_cast<std::size_t>(k)], where, 1))
        marks.push_back((*row)[1]);
    }
    // After a fault the marks are incomplete, so they are stored only when every item has one.
    if (r.ok()) g.OBJECTTAKE_ARR = Numbered<int>(std::move(marks));
  }

  if (const StoreList* rows =
          r.numberedList(get("ZOOM_COMPLETE_ARR"), "ZOOM_COMPLETE_ARR", level.hotspotCount)) {
    std::vector<std::vector<int>> values;
    for (int n = 1; r.ok() && n <= level.hotspotCount; ++n) {
      const std::string where = "ZOOM_COMPLETE_ARR[" + std::to_string(n) + "]";
      // The row must be as long as the hotspot's rule has conditions. A hotspot without a rule has
      // none, and its row holds just the filler.
      const int conditions =
          level.completionRules.has(n) ? static_cast<int>(level.completionRules[n].size()) : 0;
      if (auto row = r.bits((*rows)[static_cast<std::size_t>(n)], where, conditions))
        values.push_back(row->values());
    }
    if (r.ok()) g.ZOOM_COMPLETE_ARR = Numbered<std::vector<int>>(std::move(values));
  }

  // The panel order: taken items only, each once.
  const StoreValue& panel = get("GME_ARRAY");
  if (!panel.isList()) {
    r.fail("GME_ARRAY", "not a list");
  } else if (r.ok()) {
    // Reached only without an earlier fault, which means OBJECTTAKE_ARR holds a mark for every
    // item. That matters because its index operator does no range check of its own.
    std::set<int> seen;
    for (std::size_t s = 0; r.ok() && s < panel.list().size(); ++s) {
      const std::string where = "GME_ARRAY[" + std::to_string(s) + "]";
      auto item = r.whole(panel.list()[s], where, 1, level.itemCount);
      if (!item) break;
      if (!seen.insert(*item).second)
        r.fail(where, "item " + std::to_string(*item) + " is in the panel twice");
      else if (g.OBJECTTAKE_ARR[*item] != 1)
        r.fail(where, "item " + std::to_string(*item) + " is in the panel but was never taken");
      else
        g.GME_ARRAY.push_back(*item);
    }
  }

  if (auto v = r.boolean(get("GME_STARTED"), "GME_STARTED")) g.GME_STARTED = *v;
  if (auto v = r.boolean(get("GME_FINKEY"), "GME_FINKEY")) g.GME_FINKEY = *v;
  if (auto v = r.whole(get("Score"), "Score", 0, kMaxScore)) g.Score = *v;
  // Unlike Score, this must be at least 1; the upper limit is the value a new game starts with.
  if (auto v = r.whole(get("TIMECNT"), "TIMECNT", 1, 480)) g.TIMECNT = *v;
  if (auto v = r.boolean(get("GameComplete"), "GameComplete")) g.GameComplete = *v;

  // The game may be partly filled by now; returning the fault in its place keeps a half-read state
  // from getting out.
  if (!r.ok()) return r.fault();
  return g;
}

}  // namespace vantor
