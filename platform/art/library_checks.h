#pragma once
// Checks across symbols, once every file is read: each child names a symbol that exists, and
// no symbol contains itself (which would build clips without end).
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vantor::art {

void checkSymbolReferences(const SymbolLibrary& library, std::vector<std::string>& errors);

// The same for art read in parts: only the children of the symbols named in `ids` must name
// symbols that exist (the shell's art names the levels' root symbols, which come with each
// level's art); no symbol of the library may contain itself. With `ids` null, no child is
// checked for its symbol (the shell's own art, before any level).
void checkPartReferences(const SymbolLibrary& library, const std::vector<std::string>* ids,
                         std::vector<std::string>& errors);

}  // namespace vantor::art
