/*
 * Builds a text key, mostly one line for each thing the picture depends on. Files count by size
 * and time of change, so their contents are not read. An empty result means the art folder could
 * not be listed.
 */
#include "app/start_picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vantor {
namespace {

namespace fs = std::filesystem;

// A missing file is entered as "0 0" instead of stopping the work, so its later appearance still
// changes the name.
void addFile(std::string& name, const fs::path& file, const std::string& shownAs) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  const auto changed = fs::last_write_time(file, ec);
  name += shownAs + " " + std::to_string(ec ? 0 : size) + " " +
          std::to_string(ec ? 0 : changed.time_since_epoch().count()) + "\n";
}

}  // namespace

std::string startPictureName(const DesktopOptions& options,
                             const std::vector<std::string>& levelFolders) {
  std::string name = "start picture 1\n";
  addFile(name, "/proc/self/exe", "program");
  const WindowOptions& w = options.window;
  name += "window " + std::to_string(w.width) + "x" + std::to_string(w.height) +
          (w.fullscreen ? " fullscreen" : "") + (w.software ? " software" : "") +
          (w.acceptEmulatedOpenGl ? " opengl" : "") + (options.phone ? " phone" : "") +
          (options.mute ? " mute" : "") + (options.reduceMotion ? " reduce-motion" : "") + "\n";
  // SDL reads these two itself to choose its video and render drivers, so they can alter the
  // picture with no option given.
  for (const char* variable : {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"})
    if (const char* value = std::getenv(variable))
      name += std::string(variable) + "=" + value + "\n";

  std::error_code ec;
  const fs::path art = fs::weakly_canonical(options.artDir, ec);
  name += "art " + art.string() + "\n";
  std::vector<std::string> files;
  for (fs::recursive_directory_iterator it(art, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path relative = it->path().lexically_relative(art);
    const std::string top = relative.begin()->string();
    // Only a folder directly under the art folder, at depth 0, is left out; one of the same name
    // further down is still walked.
    if (it.depth() == 0 && it->is_directory() &&
        std::find(levelFolders.begin(), levelFolders.end(), top) != levelFolders.end()) {
      it.disable_recursion_pending();  // a level's art is read when the level is chosen
      continue;
    }
    if (it->is_regular_file()) files.push_back(relative.generic_string());
  }
  if (ec) return {};  // the folder cannot be listed: nothing is kept for it
  // The order in which a directory is listed is not specified, so without sorting the same files
  // could give different names on two runs.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) addFile(name, art / file, file);
  return name;
}

}  // namespace vantor
