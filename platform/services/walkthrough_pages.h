#pragma once
// The walkthrough pages the hint opens. A level whose walkthrough link is set in the build opens
// that published page; a level without one opens the game's own page, shipped with the game:
// "level-<N>.html" in one folder, given as an address that ends in "/" (a file:// address of the
// desktop game's data files, or the web page's own origin).
#include <filesystem>
#include <string>

#include "platform/services/settings.h"

namespace vantor {

// The game's own page of `level` under `base`.
std::string ownWalkthroughPage(const std::string& base, int level);

// Gives every level of a game of `levels` levels (1 to `levels`) without a published walkthrough
// link its own page under `base`, and makes `base` the settings' folder of own pages (the link
// rule opens exactly those pages there). An empty base leaves the settings as they are.
void useOwnWalkthroughPages(BuildSettings& settings, const std::string& base, int levels);

// True when one of the levels 1 to `levels` has no walkthrough link yet.
bool lacksWalkthroughPages(const BuildSettings& settings, int levels);

// A folder as a file:// address ending in "/": absolute, '/'-separated, each byte that is not
// plainly safe in an address percent-encoded. Empty when the folder has no absolute form.
std::string fileFolderAddress(const std::filesystem::path& folder);

}  // namespace vantor
