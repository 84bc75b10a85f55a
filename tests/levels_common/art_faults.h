#pragma once
// Small tools of the levels' art tests: the faults of a check as one text, and pieces of art
// taken away to see that the requirements name them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/symbol.h"

namespace vantor::levelstest {

inline std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

inline void removeChild(SymbolLibrary& art, const std::string& symbol, const std::string& name) {
  auto& children = art.symbols.at(symbol).children;
  std::erase_if(children, [&](const Placement& p) { return p.name == name; });
}

inline void removeLabel(SymbolLibrary& art, const std::string& symbol, const std::string& name) {
  auto& labels = art.symbols.at(symbol).labels;
  std::erase_if(labels, [&](const FrameLabel& l) { return l.name == name; });
}

}  // namespace vantor::levelstest
