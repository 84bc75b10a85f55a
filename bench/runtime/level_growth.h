#pragma once
// Start-up as the levels grow, and the time a level's art takes to read when it is chosen.
#include <optional>
#include <string>
#include <vector>

namespace vantor::bench {

// Writes an art folder of `levels` levels into `into`: the real art, with level n (n > 3) a
// copy of real level (n - 1) % 3 + 1 in folder level<n>, listed in stage.json as the real ones
// are. False, after a message, when it cannot be written.
bool writeGrownArt(const std::string& artDir, int levels, const std::string& into);

// Reading each real level's art when it is chosen, after the shell's: `reads` times per level
// (each read after the level was let go), in milliseconds, by level.
std::vector<std::vector<double>> levelArtReadMs(const std::string& artDir, int reads);

}  // namespace vantor::bench
