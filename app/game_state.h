#pragma once
// What a game's state is, seen from outside: the live level's saved-game fields, their check
// against the level's data (the same one a saved game read from the device passes), and a short
// digest of those fields and the main object's flags, so that two plays can be compared.
#include <optional>
#include <string>

#include "engine/level.h"
#include "engine/saved_game.h"
#include "shell/main_class.h"

namespace vantor {

// The live level as the engine's level object, or null when no level is live.
const Level* liveEngineLevel(MainClass& main);

// The fields of the level that a save writes, as they stand now.
SavedGame savedGameOf(const Level& level);

// The fields written to a store and read back as a saved game is on continuing; the fault
// ("HIT_ID_ARR[3]: 2 is out of range 0 to 1") when they would be refused.
std::optional<std::string> savedGameFault(const Level& level);

// The saved game's fields as text, one key a line in the order they are written.
// Without its clocks: all but the time spent and the score, which run on by themselves.
std::string savedGameText(const SavedGame& game, bool withClocks = true);

// 16 hex digits over the main object's flags and, when a level is live, its saved-game fields.
std::string stateDigest(MainClass& main, bool withClocks = true);

}  // namespace vantor
