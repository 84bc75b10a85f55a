#pragma once
// The art a level's tests play on: the game's art folder once it holds the level's root clip,
// or a stand-in written for the tests.
#include <string>

#include "platform/display/symbol.h"

namespace vantor::levelstest {

struct LevelArt {
  SymbolLibrary library;
  bool real = false;  // the game's art folder, not the stand-in
  std::string note;   // why the stand-in is used
};

}  // namespace vantor::levelstest
