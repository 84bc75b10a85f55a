/*
 * Loads a level's art through the shared parts and answers the caller before returning, with the
 * first fault passed on when the load fails. A helper lists the folders of the levels that have
 * art of their own.
 */
#include "app/level_art_reader.h"

#include "platform/core/log.h"

namespace vantor {

void LevelArtReader::prepare(const std::string& folder, std::function<void(bool ok)> ready) {
  // Counting the warnings first keeps those already in the list from being logged again.
  const std::size_t warned = parts_.warnings().size();
  const bool ok = parts_.loadLevel(folder);
  for (std::size_t i = warned; i < parts_.warnings().size(); ++i) log::warn(parts_.warnings()[i]);
  if (!ok) {
    for (const std::string& e : parts_.errors()) log::warn(e);
    log::warn("the art of " + folder + " could not be read; the level cannot be played");
    // The first fault names the file; those after it mostly follow from it.
    if (onFault_)
      onFault_(parts_.errors().empty() ? "the art of " + folder + " could not be read"
                                       : parts_.errors().front());
  }
  ready(ok);
}

std::vector<std::string> artFoldersOf(const LevelList& levels) {
  std::vector<std::string> folders;
  for (const LevelEntry& level : levels)
    if (!level.artFolder.empty()) folders.push_back(level.artFolder);
  return folders;
}

}  // namespace vantor
