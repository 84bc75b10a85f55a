#pragma once
// Checks across symbols, once every file is read: each child names a symbol that exists, and
// no symbol contains itself (which would build clips without end).
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vantor::art {

void checkSymbolReferences(const SymbolLibrary& library, std::vector<std::string>& errors);

}  // namespace vantor::art
