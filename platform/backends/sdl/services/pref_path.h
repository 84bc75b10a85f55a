#pragma once
// The per-user folder for the saved stores: VANTOR_DATA_DIR when it is set (tests, portable
// installs), otherwise the system's place for application data (~/.local/share/vantor/Vantor/).
#include <filesystem>
#include <optional>

namespace vantor {

// Nothing, with a warning, when neither gives a usable folder; the game then saves nothing.
std::optional<std::filesystem::path> prefPath();

}  // namespace vantor
