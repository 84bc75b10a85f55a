#pragma once
// The library under construction during one load, with what every part of the load shares: the
// files, and the lists of errors and warnings.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art_files.h"
#include "platform/art/art_json.h"
#include "platform/display/symbol.h"

namespace vantor::art {

// How messages name an art file: "art/shell/main.json".
std::string displayName(std::string_view normalPath);

class ArtSet {
 public:
  explicit ArtSet(const ArtFiles& files) : files_(files) {}
  // Reads more files into a library that already holds art (a level's art into the shell's).
  // A symbol read again from the file it came from replaces itself in place, and a picture whose
  // text was released gets it back, so that clips made before keep pointing at their symbols.
  ArtSet(const ArtFiles& files, SymbolLibrary& into);

  const ArtFiles& files() const { return files_; }
  SymbolLibrary& library() { return *library_; }
  // The ids of the symbols this set added (not those it replaced), to undo a failed read, and
  // of all it read, added or replaced.
  const std::vector<std::string>& addedSymbols() const { return added_; }
  const std::vector<std::string>& readSymbols() const { return read_; }
  std::vector<std::string>& errors() { return errors_; }
  std::vector<std::string>& warnings() { return warnings_; }

  // Adds the symbol unless its id is taken, which is reported with both files.
  void addSymbol(ClipSymbol symbol);
  // Adds a picture and returns its index; a picture of the same id is shared.
  int addPicture(PictureDef picture);
  int findPicture(std::string_view id) const;

  // The generated text fields of draw lists, which follow their symbol's drawing when a
  // template's drawing or frames are replaced.
  void markDrawnText(std::string id) { drawnTexts_.insert(std::move(id)); }
  bool isDrawnText(std::string_view id) const { return drawnTexts_.contains(id); }

  // Symbols that extend another are read once every file is read, since their base may stand in
  // a later file. Returns false (after reporting) when the id is already waiting.
  struct Extension {
    std::string id;
    Json definition;
    std::string file;  // normal-form path
  };
  bool deferExtension(Extension extension);
  std::vector<Extension> takeExtensions() { return std::move(extensions_); }

  // Art read in parts: a symbol extending one that is not read yet (the shell's stand-ins for
  // the levels' roots) waits for a later part instead of being a fault. Either every such
  // symbol may wait (`all`), or only those named in `ids`.
  void letExtensionsWait(bool all, std::set<std::string, std::less<>> ids = {}) {
    allMayWait_ = all;
    mayWait_ = std::move(ids);
  }
  bool mayWait(std::string_view id) const { return allMayWait_ || mayWait_.contains(id); }
  void keepWaiting(Extension extension) { stillWaiting_.push_back(std::move(extension)); }
  std::vector<Extension> takeStillWaiting() { return std::move(stillWaiting_); }

  SymbolLibrary takeLibrary() { return std::move(*library_); }
  std::vector<std::string> takeErrors() { return std::move(errors_); }
  std::vector<std::string> takeWarnings() { return std::move(warnings_); }

 private:
  const ArtFiles& files_;
  SymbolLibrary own_;
  SymbolLibrary* library_ = &own_;
  std::vector<std::string> added_;
  std::vector<std::string> read_;
  std::map<std::string, int, std::less<>> pictureIndex_;
  std::set<std::string, std::less<>> drawnTexts_;
  std::vector<Extension> extensions_;
  bool allMayWait_ = false;
  std::set<std::string, std::less<>> mayWait_;
  std::vector<Extension> stillWaiting_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

}  // namespace vantor::art
