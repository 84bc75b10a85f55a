/*
 * Holds the rules for what happens when an id turns up twice during a load. Symbols clash unless
 * the same file is being read again into an existing library, waiting extensions clash with each
 * other, and pictures are shared by id. What is replaced is overwritten where it stands, so
 * picture indices and symbol addresses stay valid.
 */
#include "platform/art/art_set.h"

namespace vantor::art {

std::string displayName(std::string_view normalPath) {
  return "art/" + std::string(normalPath);
}

ArtSet::ArtSet(const ArtFiles& files, SymbolLibrary& into) : files_(files), library_(&into) {
  // Indexes the pictures already held, so files read now share them instead of adding copies.
  for (std::size_t i = 0; i < into.pictures.size(); ++i)
    pictureIndex_.emplace(into.pictures[i].id, static_cast<int>(i));
}

void ArtSet::addSymbol(ClipSymbol symbol) {
  if (auto existing = library_->symbols.find(symbol.id); existing != library_->symbols.end()) {
    // A set building its own library has read nothing before, so there a repeated id is a
    // duplicate even within one file.
    if (existing->second.sourceFile == symbol.sourceFile && library_ != &own_) {
      read_.push_back(symbol.id);
      existing->second = std::move(symbol);  // read again: the same art from the same file
      return;
    }
    errors_.push_back(symbol.sourceFile + ": duplicate symbol id \"" + symbol.id + "\" (also in " +
                      existing->second.sourceFile + ")");
    return;
  }
  // Copied first, because the symbol is moved into the map below.
  std::string id = symbol.id;
  added_.push_back(id);
  read_.push_back(id);
  library_->symbols.emplace(std::move(id), std::move(symbol));
}

bool ArtSet::deferExtension(Extension extension) {
  for (const Extension& waiting : extensions_)
    if (waiting.id == extension.id) {
      errors_.push_back(displayName(extension.file) + ": duplicate symbol id \"" + extension.id +
                        "\" (also in " + displayName(waiting.file) + ")");
      return false;
    }
  extensions_.push_back(std::move(extension));
  return true;
}

int ArtSet::addPicture(PictureDef picture) {
  if (int existing = findPicture(picture.id); existing >= 0) {
    PictureDef& held = library_->pictures[static_cast<std::size_t>(existing)];
    // If the text is still held, the new picture is dropped and the old one serves both.
    if (held.svg.empty()) held = std::move(picture);  // its text was released; read again
    return existing;
  }
  const int index = static_cast<int>(library_->pictures.size());
  pictureIndex_.emplace(picture.id, index);
  library_->pictures.push_back(std::move(picture));
  return index;
}

int ArtSet::findPicture(std::string_view id) const {
  auto it = pictureIndex_.find(id);
  return it == pictureIndex_.end() ? -1 : it->second;
}

}  // namespace vantor::art
