#pragma once
// A level's art read from the art folder when the level is chosen; the answer comes at once.
// Faults are logged, naming the file, and told to whoever tells the player (see setOnFault);
// the level is then not entered, and choosing it again reads it again. In a window, where the
// reading holds the game up, a level of more than `slowFromBytes` has the loading shown first
// (reading here takes about 0.18 ms a kilobyte). The runner plays on its own clock, which does
// not move while it reads: no level is slow there.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/art/art_parts.h"
#include "seam/level_list.h"
#include "shell/level_art.h"

namespace vantor {

class LevelArtReader final : public LevelArt {
 public:
  explicit LevelArtReader(art::ArtParts& parts, std::uintmax_t slowFromBytes = kNeverSlow)
      : parts_(parts), slowFromBytes_(slowFromBytes) {}
  void prepare(const std::string& folder, std::function<void(bool ok)> ready) override;
  void release(const std::string& folder) override { parts_.releaseLevel(folder); }
  // `onFault` is told each failed read's fault, naming the file, for the player.
  void setOnFault(std::function<void(const std::string& fault)> onFault) {
    onFault_ = std::move(onFault);
  }
  bool slowToPrepare(const std::string& folder) const override {
    return !parts_.levelLoaded(folder) && parts_.levelBytes(folder) > slowFromBytes_;
  }

  static constexpr std::uintmax_t kNeverSlow = UINTMAX_MAX;
  // About 100 ms of reading on the machine the game is developed on.
  static constexpr std::uintmax_t kWindowSlowBytes = 512u * 1024u;

 private:
  art::ArtParts& parts_;
  std::uintmax_t slowFromBytes_;
  std::function<void(const std::string& fault)> onFault_;
};

// The art folders of the levels of `levels`, for ArtParts.
std::vector<std::string> artFoldersOf(const LevelList& levels);

}  // namespace vantor
