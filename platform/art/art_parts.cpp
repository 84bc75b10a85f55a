/*
 * Keeps one library across partial loads and tracks which levels are in it. loadShell must succeed
 * first: it fills the library, sorts the remaining files by level folder and collects the symbols
 * that wait for a level. loadLevel then reads a level into that same library, and releaseLevel
 * drops its picture text and marks it as not loaded, so that the next loadLevel reads it again.
 */
#include "platform/art/art_parts.h"

#include "platform/art/art_set.h"

namespace vantor::art {

ArtParts::ArtParts(std::unique_ptr<ArtFiles> files, std::vector<std::string> levelFolders)
    : files_(std::move(files)), folders_(std::move(levelFolders)) {}

bool ArtParts::loadShell() {
  std::vector<std::string> levelFiles;
  LoadResult result = ArtLoader(*files_).loadShell(folders_, levelFiles, waiting_);
  errors_ = std::move(result.errors);
  warnings_ = std::move(result.warnings);
  if (!result.ok()) return false;
  library_ = std::move(*result.library);
  // There is no break, so a file under two nested level folders is listed for both.
  for (const std::string& file : levelFiles)
    for (const std::string& folder : folders_)
      if (inFolder(file, folder)) levelFiles_[folder].push_back(file);
  return true;
}

bool ArtParts::loadLevel(const std::string& folder) {
  if (levelLoaded(folder)) return true;
  const auto files = levelFiles_.find(folder);
  if (files == levelFiles_.end()) {
    errors_ = {displayName("stage.json") + ": lists no art file in " + displayName(folder)};
    return false;
  }
  // On a fault the waiting symbols must wait on: keep a copy to go back to.
  std::vector<ArtSet::Extension> waiting = waiting_;
  // Replaces the errors of the last call but adds to the warnings.
  errors_ = ArtLoader(*files_).loadInto(library_, files->second, waiting, warnings_);
  if (!errors_.empty()) return false;
  // Taken over only on success, so a failed level can be tried again from the same state.
  waiting_ = std::move(waiting);
  loaded_.insert(folder);
  return true;
}

std::uintmax_t ArtParts::levelBytes(const std::string& folder) const {
  std::uintmax_t bytes = 0;
  if (const auto files = levelFiles_.find(folder); files != levelFiles_.end())
    for (const std::string& file : files->second) bytes += files_->size(file);
  return bytes;
}

std::vector<std::string> ArtParts::levelFiles(const std::string& folder) const {
  const auto files = levelFiles_.find(folder);
  return files != levelFiles_.end() ? files->second : std::vector<std::string>{};
}

void ArtParts::releaseLevel(const std::string& folder) {
  if (!loaded_.erase(folder)) return;
  const std::string prefix = displayName(folder) + "/";
  // Accepts the source file in both spellings, "art/level1/a.svg" and "level1/a.svg".
  for (PictureDef& picture : library_.pictures)
    if (picture.sourceFile.starts_with(prefix) || inFolder(picture.sourceFile, folder)) {
      picture.svg.clear();
      // clear() alone keeps the string's capacity; this asks for the memory back.
      picture.svg.shrink_to_fit();
    }
  ++library_.releases;
}

}  // namespace vantor::art
