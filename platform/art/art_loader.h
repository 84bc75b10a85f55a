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

 private:
  const ArtFiles& files_;
};

// The art folder on disk.
LoadResult loadArt(const std::filesystem::path& artDir);
// Art files held in memory, by their paths inside the art folder ("stage.json", "shell/a.json").
LoadResult loadArt(ArtFileMap files);

}  // namespace vantor::art
