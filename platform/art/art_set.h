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

  const ArtFiles& files() const { return files_; }
  SymbolLibrary& library() { return library_; }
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

  SymbolLibrary takeLibrary() { return std::move(library_); }
  std::vector<std::string> takeErrors() { return std::move(errors_); }
  std::vector<std::string> takeWarnings() { return std::move(warnings_); }

 private:
  const ArtFiles& files_;
  SymbolLibrary library_;
  std::map<std::string, int, std::less<>> pictureIndex_;
  std::set<std::string, std::less<>> drawnTexts_;
  std::vector<Extension> extensions_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
};

}  // namespace vantor::art
