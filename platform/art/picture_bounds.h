#pragma once
// Pictures whose box reaches far beyond the stage (more than ten stage sizes): such a box is a
// fault in the art (a slip of the exponent), and the clip drawing it would answer taps meant
// for every clip around it.
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vantor::art {

// One fault per symbol drawing such a picture, naming its file, the symbol and the box.
std::vector<std::string> pictureBoundsFaults(const SymbolLibrary& library);

}  // namespace vantor::art
