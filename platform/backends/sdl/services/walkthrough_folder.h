#pragma once
// Where the desktop game's own walkthrough pages are (level-<N>.html, one per level): in the
// art folder's "walkthrough" folder (the data files of a packaged game), else in the
// "walkthrough" folder beside the program's own folder (a build tree: the test suite writes
// the pages to <build>/walkthrough, the program is <build>/app/vantor).
#include <filesystem>
#include <optional>

namespace vantor {

// The first of those folders that holds level-1.html; nothing, with a warning naming the
// folders looked in, when none does (the hint then opens only published pages).
std::optional<std::filesystem::path> walkthroughFolder(const std::filesystem::path& artDir);

}  // namespace vantor
