#pragma once
// One art file of symbols, { "symbols": { "<id>": { ... } } }, read into the art set: frames,
// labels, content and children with their frame ranges and keyframes. Inline children become
// generated symbols with ids built from their parent's ("Loader#2"), so that the same files
// always give the same library.
#include <string>

#include "platform/art/art_json.h"
#include "platform/art/art_set.h"

namespace vantor::art {

// `file` is the normal-form path of the file inside the art folder. Symbols that extend another
// are left waiting in the set (see symbol_templates.h).
void readSymbolFile(const Json& document, const std::string& file, ArtSet& set);

// Reads a symbol that extends `base`: it starts as a copy of the base, then applies its own
// fields ("frames", "labels" and drawing replace; "replace" swaps inherited children's symbols;
// "children" are added at the front, or behind the inherited child named in "before").
void readExtendingSymbol(const std::string& id, const Json& value, const std::string& file,
                         const ClipSymbol& base, ArtSet& set);

}  // namespace vantor::art
