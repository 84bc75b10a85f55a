#pragma once
// A level's art read from the art folder when the level is chosen: quick and local, so the
// answer comes at once. Faults are logged, naming the file; the level is then not entered.
#include "platform/art/art_parts.h"
#include "seam/level_list.h"
#include "shell/level_art.h"

namespace vantor {

class LevelArtReader final : public LevelArt {
 public:
  explicit LevelArtReader(art::ArtParts& parts) : parts_(parts) {}
  void prepare(const std::string& folder, std::function<void(bool ok)> ready) override;
  void release(const std::string& folder) override { parts_.releaseLevel(folder); }

 private:
  art::ArtParts& parts_;
};

// The art folders of the levels of `levels`, for ArtParts.
std::vector<std::string> artFoldersOf(const LevelList& levels);

}  // namespace vantor
