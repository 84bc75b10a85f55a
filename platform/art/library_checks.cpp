/*
 * Reports children that name unknown symbols, and symbols that contain themselves through any
 * depth of children. The two entry points differ in whose children they look up; both then search
 * the whole library for loops. Faults are appended to the caller's list, so one run gathers them
 * all.
 */
#include "platform/art/library_checks.h"

#include <map>

namespace vantor::art {

namespace {

std::string childName(const Placement& p, std::size_t index) {
  return p.name.empty() ? std::to_string(index + 1) : "\"" + p.name + "\"";
}

// Depth-first search. A symbol without a state is unvisited, an Open one lies on the current
// trail, and a Done one is fully explored. Only a child that is Open closes a loop; two parents
// sharing a Done child do not.
class CycleFinder {
 public:
  CycleFinder(const SymbolLibrary& library, std::vector<std::string>& errors)
      : library_(library), errors_(errors) {}

  void run() {
    for (const auto& [id, symbol] : library_.symbols) visit(symbol);
  }

 private:
  enum class State { Open, Done };

  void visit(const ClipSymbol& symbol) {
    if (state_.contains(symbol.id)) return;
    state_[symbol.id] = State::Open;
    trail_.push_back(symbol.id);
    for (const Placement& p : symbol.children) {
      const ClipSymbol* inner = library_.find(p.symbol);
      // An unknown symbol has no children to follow, so it cannot close a loop.
      if (!inner) continue;
      auto it = state_.find(inner->id);
      if (it == state_.end())
        visit(*inner);
      else if (it->second == State::Open)
        report(*inner);
    }
    trail_.pop_back();
    state_[symbol.id] = State::Done;
  }

  void report(const ClipSymbol& start) {
    std::string loop;
    bool in = false;
    // Skips the way into the loop: with trail A, B, C and C holding B, the text reads B > C > B,
    // without A.
    for (const auto& id : trail_) {
      in = in || id == start.id;
      if (in) loop += "\"" + id + "\" > ";
    }
    errors_.push_back(start.sourceFile + ": symbol \"" + start.id + "\" contains itself: " + loop +
                      "\"" + start.id + "\"");
  }

  const SymbolLibrary& library_;
  std::vector<std::string>& errors_;
  std::map<std::string, State, std::less<>> state_;
  std::vector<std::string> trail_;
};

}  // namespace

void checkSymbolReferences(const SymbolLibrary& library, std::vector<std::string>& errors) {
  for (const auto& [id, symbol] : library.symbols)
    for (std::size_t i = 0; i < symbol.children.size(); ++i) {
      const Placement& p = symbol.children[i];
      if (!library.find(p.symbol))
        errors.push_back(symbol.sourceFile + ": symbol \"" + id + "\": child " + childName(p, i) +
                         ": unknown symbol \"" + p.symbol + "\"");
    }
  CycleFinder(library, errors).run();
}

void checkPartReferences(const SymbolLibrary& library, const std::vector<std::string>* ids,
                         std::vector<std::string>& errors) {
  if (ids)
    for (const std::string& id : *ids) {
      const ClipSymbol* symbol = library.find(id);
      if (!symbol) continue;
      for (std::size_t i = 0; i < symbol->children.size(); ++i) {
        const Placement& p = symbol->children[i];
        if (!library.find(p.symbol))
          errors.push_back(symbol->sourceFile + ": symbol \"" + id + "\": child " +
                           childName(p, i) + ": unknown symbol \"" + p.symbol + "\"");
      }
    }
  CycleFinder(library, errors).run();
}

}  // namespace vantor::art
