#pragma once
// The library under construction during one load, with what every part of the load shares: the
// files, and the lists of errors and warnings.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/art_files.h"
#include "platform/display/symbol.h"

namespace vantor::art {

// How messages name an art file: "art/shell/main.json".
std::string displayName(std::string_view normalPath);

class ArtSet {
 public:
  explicit ArtSet(const ArtFiles& files) : files_(files) {}

  const ArtFiles& files() const { return files_; }
  SymbolLibrary& library() { return library_; }
  std::vector<std::string>& errors() { return errors_; }
  std::vector<std::string>& warnings() { return warnings_; }

  // Adds the symbol unless its id is taken, which is reported with both files.
  void addSymbol(ClipSymbol symbol);
  // Adds a picture and returns its index; a picture of the same id is shared.
  int addPicture(PictureDef picture);
  int findPicture(std::string_view id) const;

  SymbolLibrary takeLibrary() { return std::move(library_); }
  std::vector<std::string> takeErrors() { return std::move(errors_); }
  std::vector<std::string> takeWarnings() { return std::move(warnings_); }

 private:
  const ArtFiles& files_;
  SymbolLibrary library_;
  std::map<std::string, int, std::less<>> pictureIndex_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

}  // namespace vantor::art
