/*
 * Collects what the code needs from the art and tests a symbol library against it. The builder
 * methods only record requirements and return the object for chaining; describe() puts them into
 * words and check() compares them with the library. Both depend on how each builder lays out an
 * item's names and number. Paths are resolved by PathWalker, which goes from a library symbol down
 * through named children and combines their placements on the way. Faults are gathered as texts,
 * so one unmet requirement does not hide the next.
 */
#include "platform/art/requirements.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace vantor::art {

namespace {

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

std::optional<int> frameOfLabel(const ClipSymbol& s, std::string_view label) {
  for (const FrameLabel& l : s.labels)
    if (l.name == label) return l.frame;
  return std::nullopt;
}

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too large
// for int give nothing. A negative number is parsed, and its range is left to the caller.
std::optional<int> frameNumber(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// Both ends of the range count. A name may be placed more than once over different frames: with
// "door" on 1 to 4 and again on 5 to 9, frame 5 finds the second. Visibility is not looked at, so
// a hidden child is still found.
const Placement* childOn(const ClipSymbol& s, std::string_view name, int frame) {
  for (const Placement& p : s.children)
    if (p.name == name && p.firstFrame <= frame && frame <= p.lastFrame) return &p;
  return nullptr;
}

// "frame 3" or "\"a2\" (frame 3)".
std::string frameWords(const ClipSymbol& s, int frame) {
  for (const FrameLabel& l : s.labels)
    if (l.frame == frame) return inQuotes(l.name) + " (frame " + std::to_string(frame) + ")";
  return "frame " + std::to_string(frame);
}

using Resolved = ResolvedClip;

// Resolves a path such as "Main@a5/door@2": the first name is a symbol of the library, each later
// one a child's name, and the part after "@" picks the frame on which the next child is looked
// for.
class PathWalker {
 public:
  PathWalker(const SymbolLibrary& library, const std::string& path)
      : library_(library), path_(path) {}

  // For "Main@a5/door" with label a5 on frame 5, the first turn finds Main, selects frame 5, finds
  // the child "door" there and moves to the symbol it shows. The second turn is the last and has
  // no selector, so the walk ends there with no selected frame.
  Resolved walk() const {
    // The segments are views into path_, not copies.
    std::vector<std::string_view> segments;
    std::string_view rest(path_);
    for (;;) {
      const auto slash = rest.find('/');
      segments.push_back(rest.substr(0, slash));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
    const ClipSymbol* at = nullptr;
    Transform toRoot;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const std::string_view segment = segments[i];
      const auto atSign = segment.find('@');
      const std::string_view name = segment.substr(0, atSign);
      const std::string_view selector =
          atSign == std::string_view::npos ? std::string_view{} : segment.substr(atSign + 1);
      // Only the first name is looked up in the library; for later segments `at` was already set
      // by the turn before.
      if (i == 0) {
        at = library_.find(name);
        if (!at) return broken("art: no symbol " + inQuotes(name) + " (" + path_ + ")");
      }
      // Leaves the selected frame unset, so a caller can tell "no frame asked for" from "@1".
      // Inside a path, a segment without a selector means frame 1 instead.
      if (i + 1 == segments.size() && selector.empty()) break;
      const auto frame = select(*at, selector);
      if (!frame) return broken(faultIn(*at, selectorFault(*at, selector)));
      if (i + 1 == segments.size()) return {at, {}, frame, toRoot};
      // Only the name is needed here; the next segment's own selector is read on its turn.
      const std::string_view next = segments[i + 1].substr(0, segments[i + 1].find('@'));
      const Placement* p = childOn(*at, next, *frame);
      if (!p)
        return broken(
            faultIn(*at, "no child " + inQuotes(next) + " on " + frameWords(*at, *frame)));
      const ClipSymbol* inner = library_.find(p->symbol);
      if (!inner)
        return broken(
            faultIn(*at, "child " + inQuotes(next) + " shows no symbol " + inQuotes(p->symbol)));
      at = inner;
      // Uses the placement as it stands on the parent's selected frame, since keys may move or
      // scale the child from frame to frame.
      toRoot = toRoot.then(placementOn(*p, *frame));
    }
    return {at, {}, std::nullopt, toRoot};
  }

  // A null symbol is what marks failure; callers test it before using anything but the fault.
  static Resolved broken(std::string fault) {
    return {nullptr, std::move(fault), std::nullopt, {}};
  }

  // The frame a "@label" or "@frame-number" selects; frame 1 when none is given.
  static std::optional<int> select(const ClipSymbol& s, std::string_view selector) {
    if (selector.empty()) return 1;
    // Numbers come before labels: with 10 frames, "@12" fails at once and is not tried as a label
    // named "12".
    if (auto n = frameNumber(selector)) {
      if (*n >= 1 && *n <= s.frames) return n;
      return std::nullopt;
    }
    return frameOfLabel(s, selector);
  }

  std::string faultIn(const ClipSymbol& s, const std::string& what) const {
    return s.sourceFile + ": symbol " + inQuotes(s.id) + " (" + path_ + "): " + what;
  }

 private:
  // Splits numbers from labels just as select() does, so the message fits the reason for the
  // failure.
  static std::string selectorFault(const ClipSymbol& s, std::string_view selector) {
    if (frameNumber(selector))
      return "no frame " + std::string(selector) + " (it has " + std::to_string(s.frames) +
             " frames)";
    return "no label " + inQuotes(selector);
  }

  const SymbolLibrary& library_;
  const std::string& path_;
};

// Shortens runs in an ascending list: 1, 2, 3, 7 becomes "1-3, 7". The loop has no step of its
// own, because i jumps past the run that j has measured.
std::string frameList(const std::vector<int>& frames) {
  std::string out;
  for (std::size_t i = 0; i < frames.size();) {
    std::size_t j = i;
    while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(frames[i]);
    if (j > i) out += "-" + std::to_string(frames[j]);
    i = j + 1;
  }
  return out;
}

}  // namespace

// A placement's position and scale on a frame of its parent: its own values, then the keys up to
// that frame (the last one setting each property; a tween between two keys is taken at its end
// points, which is where the labels the game stops on stand).
namespace {

ChildState stateOn(const Placement& p, int frame) {
  ChildState s = p.base;
  // Pointers into p.keys, sorted by frame, so the keys may be stored in any order and the
  // placement stays untouched.
  std::vector<const Keyframe*> keys;
  for (const Keyframe& k : p.keys)
    if (k.frame <= frame) keys.push_back(&k);
  std::sort(keys.begin(), keys.end(),
            [](const Keyframe* a, const Keyframe* b) { return a->frame < b->frame; });
  for (const Keyframe* k : keys) {
    // A key changes only the properties it sets. With x 0 in the base, 40 from a key on frame 5
    // and 90 from one on frame 10, frame 7 gives 40.
    if (k->x) s.x = *k->x;
    if (k->y) s.y = *k->y;
    if (k->scaleX) s.scaleX = *k->scaleX;
    if (k->scaleY) s.scaleY = *k->scaleY;
    if (k->visible) s.visible = *k->visible;
  }
  return s;
}

}  // namespace

Transform placementOn(const Placement& p, int frame) {
  const ChildState s = stateOn(p, frame);
  return {s.x, s.y, s.scaleX, s.scaleY};
}

bool placementShownOn(const Placement& p, int frame) {
  return stateOn(p, frame).visible;
}

// The order of the names is part of the requirement: check() wants each label on a later frame
// than the one before.
Requirements& Requirements::labels(std::string path, std::vector<std::string> names) {
  items_.push_back({Item::Kind::Labels, std::move(path), std::move(names), 0});
  return *this;
}

Requirements& Requirements::labelAt(std::string path, std::string label, int frame) {
  items_.push_back({Item::Kind::LabelAt, std::move(path), {std::move(label)}, frame});
  return *this;
}

Requirements& Requirements::child(std::string path, std::string name,
                                  std::vector<std::string> onLabels) {
  // The child's name goes in front of the labels, so "door" on a1 and a2 is stored as door, a1,
  // a2. describe() and check() take the first as the child and the rest as labels.
  onLabels.insert(onLabels.begin(), std::move(name));
  items_.push_back({Item::Kind::Child, std::move(path), std::move(onLabels), 0});
  return *this;
}

Requirements& Requirements::childOnEveryFrame(std::string path, std::string name) {
  items_.push_back({Item::Kind::ChildEveryFrame, std::move(path), {std::move(name)}, 0});
  return *this;
}

Requirements& Requirements::frames(std::string path, int exact) {
  items_.push_back({Item::Kind::Frames, std::move(path), {}, exact});
  return *this;
}

Requirements& Requirements::framesAtLeast(std::string path, int atLeast) {
  items_.push_back({Item::Kind::FramesAtLeast, std::move(path), {}, atLeast});
  return *this;
}

Requirements& Requirements::sound(std::string name) {
  items_.push_back({Item::Kind::Sound, {}, {std::move(name)}, 0});
  return *this;
}

// In check(), a tap target is only required to have a path that resolves.
Requirements& Requirements::tapTarget(std::string path, std::vector<std::string> views,
                                      bool placedByCode) {
  tapTargets_.push_back({std::move(path), std::move(views), placedByCode});
  return *this;
}

Requirements& Requirements::lockedStretch(std::string what, double ms, bool reward) {
  lockedStretches_.push_back({std::move(what), ms, reward});
  return *this;
}

// Appends the three lists without removing duplicates. A list added to the class must be merged
// here too, or combined requirements would lose it.
Requirements& Requirements::add(const Requirements& other) {
  items_.insert(items_.end(), other.items_.begin(), other.items_.end());
  lockedStretches_.insert(lockedStretches_.end(), other.lockedStretches_.begin(),
                          other.lockedStretches_.end());
  tapTargets_.insert(tapTargets_.end(), other.tapTargets_.begin(), other.tapTargets_.end());
  return *this;
}

ResolvedClip resolveClipPath(const SymbolLibrary& library, const std::string& path) {
  return PathWalker(library, path).walk();
}

// Gives the items in the order they were recorded, then the tap targets. A sound has no path, so
// "(sounds)" takes its place.
std::vector<Requirements::Line> Requirements::describe() const {
  auto joined = [](const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& name : names) all += (all.empty() ? "" : ", ") + inQuotes(name);
    return all;
  };
  std::vector<Line> lines;
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::Labels:
        lines.push_back({item.path, "labels " + joined(item.names) + ", in this order"});
        break;
      case Item::Kind::LabelAt:
        lines.push_back({item.path, "label " + inQuotes(item.names.front()) + " on frame " +
                                        std::to_string(item.number)});
        break;
      case Item::Kind::Child: {
        std::string what = "a child " + inQuotes(item.names.front());
        if (item.names.size() > 1)
          what += " on the frames of " +
                  joined(std::vector<std::string>(item.names.begin() + 1, item.names.end()));
        lines.push_back({item.path, what});
        break;
      }
      case Item::Kind::ChildEveryFrame:
        lines.push_back({item.path, "a child " + inQuotes(item.names.front()) + " on every frame"});
        break;
      case Item::Kind::Frames:
        lines.push_back({item.path, "exactly " + std::to_string(item.number) + " frames"});
        break;
      case Item::Kind::FramesAtLeast:
        lines.push_back({item.path, "at least " + std::to_string(item.number) + " frames"});
        break;
      case Item::Kind::Sound:
        lines.push_back({"(sounds)", "a sound " + inQuotes(item.names.front())});
        break;
    }
  }
  for (const TapTarget& t : tapTargets_)
    lines.push_back({t.path, std::string("a tap target of at least 56 x 56 stage units") +
                                 (t.placedByCode ? " (placed by the code)" : "")});
  return lines;
}

std::vector<std::string> Requirements::check(const SymbolLibrary& library) const {
  std::vector<std::string> faults;
  for (const TapTarget& t : tapTargets_) {
    const Resolved r = PathWalker(library, t.path).walk();
    if (!r.symbol) faults.push_back(r.fault + " (a tap target)");
  }
  for (const Item& item : items_) {
    // Sounds are handled before any path is walked: their path is empty and would be reported as
    // an unknown symbol.
    if (item.kind == Item::Kind::Sound) {
      if (!library.sounds.contains(item.names.front()))
        faults.push_back("art/stage.json: no sound " + inQuotes(item.names.front()));
      continue;
    }
    const PathWalker walker(library, item.path);
    const Resolved r = walker.walk();
    if (!r.symbol) {
      faults.push_back(r.fault);
      continue;
    }
    const ClipSymbol& s = *r.symbol;
    switch (item.kind) {
      case Item::Kind::Labels: {
        // Starts below the first frame, so a label on frame 1 passes.
        int previous = 0;
        std::string previousName;
        for (const std::string& name : item.names) {
          const auto frame = frameOfLabel(s, name);
          if (!frame) {
            faults.push_back(walker.faultIn(s, "no label " + inQuotes(name)));
            // A missing label leaves `previous` alone, so the next one is compared with the last
            // label that was found.
            continue;
          }
          // Two labels on the same frame fail as well. With a on 1, b on 5 and c on 3, c is
          // reported against b; the comparison then goes on from 3, so d on 4 passes.
          if (*frame <= previous)
            faults.push_back(
                walker.faultIn(s, "label " + inQuotes(name) + " (frame " + std::to_string(*frame) +
                                      ") does not come after " + inQuotes(previousName) +
                                      " (frame " + std::to_string(previous) + ")"));
          previous = *frame;
          previousName = name;
        }
        break;
      }
      case Item::Kind::LabelAt: {
        const std::string& name = item.names.front();
        const auto frame = frameOfLabel(s, name);
        if (!frame)
          faults.push_back(walker.faultIn(s, "no label " + inQuotes(name)));
        else if (*frame != item.number)
          faults.push_back(walker.faultIn(s, "label " + inQuotes(name) + " stands on frame " +
                                                 std::to_string(*frame) + ", not " +
                                                 std::to_string(item.number)));
        break;
      }
      case Item::Kind::Child: {
        const std::string& name = item.names.front();
        std::vector<std::string> onLabels(item.names.begin() + 1, item.names.end());
        if (onLabels.empty()) {
          // "Main@a5" with a child asks for the child on that frame, like "Main@a5/child".
          const int frame = r.selected.value_or(1);
          if (!childOn(s, name, frame))
            faults.push_back(
                walker.faultIn(s, "no child " + inQuotes(name) + " on " + frameWords(s, frame)));
          break;
        }
        // The labels are looked up in the resolved symbol itself; a frame selected at the end of
        // the path plays no part here.
        for (const std::string& label : onLabels) {
          const auto frame = frameOfLabel(s, label);
          if (!frame)
            faults.push_back(walker.faultIn(
                s, "no label " + inQuotes(label) + " (for child " + inQuotes(name) + ")"));
          else if (!childOn(s, name, *frame))
            faults.push_back(
                walker.faultIn(s, "no child " + inQuotes(name) + " on " + frameWords(s, *frame)));
        }
        break;
      }
      case Item::Kind::ChildEveryFrame: {
        const std::string& name = item.names.front();
        // Gathered first so that a gap gives one fault: a child missing on 2, 3 and 4 reads "on
        // frames 2-4", not three lines.
        std::vector<int> missing;
        for (int f = 1; f <= s.frames; ++f)
          if (!childOn(s, name, f)) missing.push_back(f);
        if (!missing.empty())
          faults.push_back(walker.faultIn(s, "no child " + inQuotes(name) + " on frame" +
                                                 (missing.size() > 1 ? "s " : " ") +
                                                 frameList(missing)));
        break;
      }
      case Item::Kind::Frames:
        if (s.frames != item.number)
          faults.push_back(walker.faultIn(s, "has " + std::to_string(s.frames) + " frames, not " +
                                                 std::to_string(item.number)));
        break;
      case Item::Kind::FramesAtLeast:
        if (s.frames < item.number)
          faults.push_back(walker.faultIn(s, "has " + std::to_string(s.frames) +
                                                 " frames, fewer than " +
                                                 std::to_string(item.number)));
        break;
      // Already dealt with before the walk; the case only completes the switch.
      case Item::Kind::Sound:
        break;
    }
  }
  return faults;
}

}  // namespace vantor::art
