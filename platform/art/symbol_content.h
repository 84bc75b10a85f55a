#pragma once
// What a symbol draws itself: a draw list, an SVG file or a text field. Symbols of the art
// files and the symbols generated for inline children read it the same way.
#include <string>

#include "platform/art/art_json.h"
#include "platform/art/art_set.h"
#include "platform/display/symbol.h"

namespace vantor::art {

// The fields that hold a symbol's own drawing.
inline constexpr std::string_view kContentFields[] = {"draw", "svg", "box", "text"};

// Reads "draw", "svg" (with "box") or "text" from `f` into `symbol`, whose frames must be known.
// The texts of a draw list become anonymous text-field children on all its frames, at the back
// of its children, each a generated symbol added to the set. `jsonFile` is the normal-form path of
// the file read.
void readSymbolContent(const Fields& f, ClipSymbol& symbol, const std::string& jsonFile,
                       ArtSet& set);

}  // namespace vantor::art
