#include "platform/art/art_set.h"

namespace vantor::art {

std::string displayName(std::string_view normalPath) {
  return "art/" + std::string(normalPath);
}

void ArtSet::addSymbol(ClipSymbol symbol) {
  if (const ClipSymbol* existing = library_.find(symbol.id)) {
    errors_.push_back(symbol.sourceFile + ": duplicate symbol id \"" + symbol.id + "\" (also in " +
                      existing->sourceFile + ")");
    return;
  }
  std::string id = symbol.id;
  library_.symbols.emplace(std::move(id), std::move(symbol));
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
  if (int existing = findPicture(picture.id); existing >= 0) return existing;
  const int index = static_cast<int>(library_.pictures.size());
  pictureIndex_.emplace(picture.id, index);
  library_.pictures.push_back(std::move(picture));
  return index;
}

int ArtSet::findPicture(std::string_view id) const {
  auto it = pictureIndex_.find(id);
  return it == pictureIndex_.end() ? -1 : it->second;
}

}  // namespace vantor::art
