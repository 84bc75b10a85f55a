#pragma once
// The art read in parts, so that start-up reads only what the first screens show: at start the
// stage and every listed file outside the levels' folders (the shell's art); a level's files
// when the level is first chosen; and the text of that level's pictures released again when
// another level is chosen (its symbols stay, small, so that no clip is left pointing at a
// symbol that is gone; reading the level again fills them in place).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/art/art_files.h"
#include "platform/art/art_loader.h"
#include "platform/display/symbol.h"

namespace vantor::art {

class ArtParts {
 public:
  // `levelFolders`: each level's folder inside the art folder ("level1").
  ArtParts(std::unique_ptr<ArtFiles> files, std::vector<std::string> levelFolders);
  ArtParts(const ArtParts&) = delete;
  ArtParts& operator=(const ArtParts&) = delete;

  // Reads the shell's art. False when it cannot be used; errors() then names every fault.
  bool loadShell();
  // Reads the level's art unless it is in the library already. False (errors() naming the
  // faults) when it is damaged: the level cannot be played, the rest of the game can.
  bool loadLevel(const std::string& folder);
  // Releases the text and rasters of the level's pictures (the renderers see
  // SymbolLibrary::releases move on).
  void releaseLevel(const std::string& folder);
  bool levelLoaded(const std::string& folder) const { return loaded_.contains(folder); }
  // The bytes of the level's files: what reading it costs.
  std::uintmax_t levelBytes(const std::string& folder) const;
  // The level's files as the art folder names them ("level1/room1.json"), for a build that
  // fetches them before reading; empty before loadShell or for a folder with none.
  std::vector<std::string> levelFiles(const std::string& folder) const;

  // Set once loadShell succeeded; it stays at the same address from then on.
  SymbolLibrary& library() { return library_; }
  const std::vector<std::string>& errors() const { return errors_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::unique_ptr<ArtFiles> files_;
  std::vector<std::string> folders_;
  SymbolLibrary library_;
  std::map<std::string, std::vector<std::string>, std::less<>> levelFiles_;  // by folder
  std::set<std::string, std::less<>> loaded_;
  std::vector<ArtSet::Extension> waiting_;  // shell symbols extending a level's, not read yet
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

}  // namespace vantor::art
