/*
 * Turns the state of play into text and a short digest, and tests whether a level's progress can
 * be read back. Progress goes through writeSavedGame into a store in memory, so the text and the
 * test work on the keys and values a save would hold. The digest joins that text to the main
 * object's flags.
 */
#include "app/game_state.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

#include "app/main_flags.h"
#include "platform/services/memory_store.h"

namespace vantor {
namespace {

// Lists nest by recursion: one holding 1, true and the text a is written as [1,true,"a"].
void writeValue(std::ostream& out, const StoreValue& v) {
  if (v.isNumber()) {
    out << v.number();
  } else if (v.isBool()) {
    out << (v.boolean() ? "true" : "false");
  } else if (v.isText()) {
    out << '"' << v.text() << '"';
  } else {
    out << '[';
    bool first = true;
    for (const StoreValue& e : v.list()) {
      if (!first) out << ',';
      first = false;
      writeValue(out, e);
    }
    out << ']';
  }
}

std::shared_ptr<Store> scratchStore(MemoryStoreProvider& provider) {
  return provider.open("MonkeyScratch");
}

// 64-bit FNV-1a: stable across builds and machines, which is all a digest in a script needs.
std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  // Bytes are taken unsigned; a negative char would spread its sign over the upper bits of the
  // hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

const Level* liveEngineLevel(MainClass& main) {
  // Null when no level is live or the live one is not an engine Level.
  return dynamic_cast<const Level*>(main.liveLevel());
}

SavedGame savedGameOf(const Level& level) {
  return level.savedGame();
}

std::optional<std::string> savedGameFault(const Level& level) {
  MemoryStoreProvider provider;
  auto store = scratchStore(provider);
  writeSavedGame(savedGameOf(level), *store);
  ReadResult read = readSavedGame(*store, level.data());
  if (const std::string* fault = std::get_if<std::string>(&read)) return *fault;
  return std::nullopt;
}

std::string savedGameText(const SavedGame& game, bool withClocks) {
  MemoryStoreProvider provider;
  auto store = scratchStore(provider);
  writeSavedGame(game, *store);
  std::ostringstream out;
  // Seventeen significant digits keep any two different doubles apart; the default six would merge
  // close ones.
  out.precision(17);
  for (const std::string& key : savedGameKeys()) {
    // Without the clocks, saves that differ only in these two keys give the same text.
    if (!withClocks && (key == "TIMECNT" || key == "Score")) continue;
    out << key << '=';
    writeValue(out, store->get(key));
    out << '\n';
  }
  return out.str();
}

std::string stateDigest(MainClass& main, bool withClocks) {
  std::ostringstream text;
  text.precision(17);
  for (const std::string& name : mainFlagNames())
    text << name << '=' << *mainFlag(main, name) << '\n';
  // With no engine level live, the digest covers the flags alone.
  if (const Level* level = liveEngineLevel(main))
    text << savedGameText(savedGameOf(*level), withClocks);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(text.str())));
  return hex;
}

}  // namespace vantor
