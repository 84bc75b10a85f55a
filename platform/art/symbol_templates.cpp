/*
 * Reads the symbols that were put aside because they extend another, each after its base. The
 * resolver takes them all out of the set, then follows every "extends" depth first, reading a
 * symbol once its base is in the library. A state per id makes sure that each is handled once and
 * that a cycle is noticed.
 */
#include "platform/art/symbol_templates.h"

#include <map>

#include "platform/art/symbol_file.h"

namespace vantor::art {

namespace {

class TemplateResolver {
 public:
  explicit TemplateResolver(ArtSet& set) : set_(set) {
    for (auto& e : set.takeExtensions()) {
      std::string id = e.id;
      waiting_.emplace(std::move(id), std::move(e));
    }
  }

  void run() {
    for (const auto& [id, extension] : waiting_) resolve(id);
  }

 private:
  // Reading marks a symbol whose base is still being followed; meeting it again means a cycle. An
  // id without a state has not been visited yet.
  enum class State { Reading, Done, Failed };

  // True when the symbol is in the library afterwards.
  bool resolve(const std::string& id) {
    auto w = waiting_.find(id);
    // An id that is not waiting is a plain symbol, which was read with its file or is not known.
    if (w == waiting_.end()) return set_.library().find(id) != nullptr;
    if (auto s = state_.find(id); s != state_.end()) {
      if (s->second == State::Reading) {
        const std::string where = displayName(w->second.file) + ": symbol \"" + id + "\"";
        set_.errors().push_back(where + ": extends itself through \"" + trail(id) + "\"");
        // The outer call for this same id is still running. It sees Failed at its end and leaves
        // it so.
        s->second = State::Failed;
        return false;
      }
      return s->second == State::Done;
    }
    state_[id] = State::Reading;
    chain_.push_back(id);
    const Extension& e = w->second;
    const std::string where = displayName(e.file) + ": symbol \"" + id + "\"";
    bool ok = false;
    const Json& baseField = e.definition.at("extends");
    if (!baseField.is_string()) {
      set_.errors().push_back(where + ": field \"extends\" must name a symbol, not " +
                              baseField.dump());
    } else {
      const std::string baseId = baseField.get<std::string>();
      const bool baseKnown = waiting_.contains(baseId) || set_.library().find(baseId);
      if (!baseKnown && set_.mayWait(id)) {
        set_.keepWaiting(e);  // its base comes with a later part of the art
      } else if (!baseKnown) {
        set_.errors().push_back(where + ": extends unknown symbol \"" + baseId + "\"");
      } else if (resolve(baseId)) {
        // The reader returns nothing, so a growing error list is the sign that it met a fault.
        const std::size_t errorsBefore = set_.errors().size();
        readExtendingSymbol(id, e.definition, e.file, *set_.library().find(baseId), set_);
        ok = set_.errors().size() == errorsBefore;
      }
      // A base that could not be read has reported why; this symbol stays out quietly.
    }
    chain_.pop_back();
    if (state_[id] == State::Reading) state_[id] = ok ? State::Done : State::Failed;
    return ok;
  }

  // Gives only the loop, not the way into it. If C extends A, A extends B and B extends A, the
  // chain is C, A, B and the message shows "A" > "B" > "A".
  std::string trail(const std::string& from) const {
    std::string out;
    bool in = false;
    for (const auto& id : chain_) {
      in = in || id == from;
      if (in) out += id + "\" > \"";
    }
    return out + from;
  }

  using Extension = ArtSet::Extension;
  ArtSet& set_;
  std::map<std::string, Extension, std::less<>> waiting_;
  std::map<std::string, State, std::less<>> state_;
  // The ids being read now, outermost first; used for the text of a cycle fault.
  std::vector<std::string> chain_;
};

}  // namespace

void readExtendingSymbols(ArtSet& set) {
  TemplateResolver(set).run();
}

}  // namespace vantor::art
