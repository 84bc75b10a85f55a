#pragma once
// One art file of symbols, { "symbols": { "<id>": { ... } } }, read into the art set: frames,
// labels, content and children with their frame ranges and keyframes. Inline children become
// generated symbols with ids built from their parent's ("Loader#2"), so that the same files
// always give the same library.
#include <string>

#include "platform/art/art_json.h"
#include "platform/art/art_set.h"

namespace vantor::art {

// `file` is the normal-form path of the file inside the art folder.
void readSymbolFile(const Json& document, const std::string& file, ArtSet& set);

}  // namespace vantor::art
