/*
 * Fills gaps in the walkthrough links with the game's own pages and turns a folder into the
 * address those pages sit under. The base is joined to the page name as it stands, so it must end
 * in a slash, which fileFolderAddress() sees to.
 */
#include "platform/services/walkthrough_pages.h"

#include <cstdio>
#include <system_error>

namespace vantor {

std::string ownWalkthroughPage(const std::string& base, int level) {
  return base + "level-" + std::to_string(level) + ".html";
}

void useOwnWalkthroughPages(BuildSettings& settings, const std::string& base, int levels) {
  if (base.empty()) return;
  settings.ownPagesBase = base;
  for (int level = 1; level <= levels; ++level) {
    std::string& link = settings.walkthroughUrls[level];
    if (link.empty()) link = ownWalkthroughPage(base, level);
  }
}

bool lacksWalkthroughPages(const BuildSettings& settings, int levels) {
  for (int level = 1; level <= levels; ++level)
    if (settings.walkthroughUrl(level).empty()) return true;
  return false;
}

std::string fileFolderAddress(const std::filesystem::path& folder) {
  std::error_code error;
  // This overload reports failure through the error code instead of throwing; the result is then
  // an empty address, which useOwnWalkthroughPages() ignores.
  const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error || absolute.empty()) return {};
  std::string path = absolute.lexically_normal().generic_string();
  if (path.empty() || path.back() != '/') path += '/';
  if (path.front() != '/') path.insert(path.begin(), '/');  // a drive letter: file:///C:/...
  std::string out = "file://";
  for (const char c : path) {
    // Where char is signed, a byte above 127 would be negative and print as more than two hex
    // digits. A space becomes %20.
    const auto u = static_cast<unsigned char>(c);
    const bool safe = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                      c == '/' || c == '-' || c == '_' || c == '.' || c == '~' || c == ':';
    if (safe) {
      out += c;
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", u);
      out += escaped;
    }
  }
  return out;
}

}  // namespace vantor
