#pragma once
// Loads the art set: art/stage.json and the files it lists, into a SymbolLibrary. A damaged or
// inconsistent set is refused as a whole: no library, and every fault found, each naming the
// file, the symbol and what is wrong. A missing sound is only a warning (the game plays it
// silently).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/art/art_files.h"
#include "platform/art/art_set.h"
#include "platform/display/symbol.h"

namespace vantor::art {

struct LoadResult {
  std::optional<SymbolLibrary> library;  // set only when there are no errors
  std::vector<std::string> errors;
  std::vector<std::string> warnings;

  bool ok() const { return library.has_value(); }
};

class ArtLoader {
 public:
  explicit ArtLoader(const ArtFiles& files) : files_(files) {}
  LoadResult load() const;
  // The stage and the files it lists outside `levelFolders` (folders inside the art folder, one
  // per level): the shell's art. The files left out, in the stage's order, go to `levelFiles`.
  // Children naming symbols not read yet are not faults here, and symbols extending one not
  // read yet go to `waiting`: they stand for the levels' roots.
  LoadResult loadShell(const std::vector<std::string>& levelFolders,
                       std::vector<std::string>& levelFiles,
                       std::vector<ArtSet::Extension>& waiting) const;
  // Reads `files` (a level's) into a library that holds the shell's art, with the symbols of
  // `waiting` whose base is now there; the others stay in `waiting`. On a fault the symbols it
  // added are taken out again and the faults are returned, each naming the file.
  std::vector<std::string> loadInto(SymbolLibrary& library, const std::vector<std::string>& files,
                                    std::vector<ArtSet::Extension>& waiting,
                                    std::vector<std::string>& warnings) const;

 private:
  const ArtFiles& files_;
};

// Whether the normal-form `path` lies inside `folder` ("level1/room1.json" in "level1").
bool inFolder(std::string_view path, std::string_view folder);

// The art folder on disk.
LoadResult loadArt(const std::filesystem::path& artDir);
// Art files held in memory, by their paths inside the art folder ("stage.json", "shell/a.json").
LoadResult loadArt(ArtFileMap files);

}  // namespace vantor::art
