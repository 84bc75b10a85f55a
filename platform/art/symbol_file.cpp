/*
 * Reads the symbols of one art file, checks them and adds them to the art set. readSymbolFile
 * walks the symbols: a plain one goes straight to SymbolReader, while one with "extends" is put
 * aside in the set and comes back later through readExtendingSymbol with its base. Both ways run
 * the same SymbolReader::symbol, which fixes the frame count first, then labels, drawing and
 * children, since each step checks against the ones before. Faults are collected as text in the
 * set's error list and reading goes on, so one run reports as many as it can.
 */
#include "platform/art/symbol_file.h"

#include <algorithm>

#include "platform/art/symbol_content.h"

namespace vantor::art {

namespace {

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Gives "frame 3" for 3 to 3 and "frames 3-7" for 3 to 7.
std::string frameRange(int first, int last) {
  return first == last ? "frame " + std::to_string(first)
                       : "frames " + std::to_string(first) + "-" + std::to_string(last);
}

// Ids appear in clip paths ("Main@a1/mainloadmc") and generated ids use '#'.
std::optional<std::string> idFault(std::string_view id) {
  if (id.empty()) return "a symbol id must not be empty";
  // The bytes are taken as unsigned, so that the bytes of non-ASCII UTF-8 letters are 0x80 and
  // above. As signed chars they would be negative and fall under the control character test.
  for (unsigned char c : id) {
    if (c == '/' || c == '@' || c == '#')
      return "symbol id \"" + std::string(id) + "\" must not hold '/', '@' or '#'";
    if (c < 0x20 || c == 0x7F) return "symbol id holds a control character";
  }
  return std::nullopt;
}

// Reads symbols of one file into one set. It keeps only references to both, so the path and the
// set must outlive the reader.
class SymbolReader {
 public:
  SymbolReader(const std::string& file, ArtSet& set) : file_(file), set_(set) {}

  // Reads one symbol, with `base` null for a plain one. The order of the steps matters: labels and
  // ranges are checked against the final frame count, and inherited children are settled before
  // the symbol's own children are added.
  void symbol(const std::string& id, const Json& value, const ClipSymbol* base) {
    const std::string where = displayName(file_) + ": symbol " + inQuotes(id);
    Fields f(value, where, set_.errors());
    f.allowOnly({"frames", "labels", "autoplay", "draw", "svg", "box", "text", "children",
                 "extends", "replace"});
    ClipSymbol s;
    // The base is copied before anything is added to the set. After this `base` is only tested for
    // null, so symbols added during the reading cannot disturb it.
    if (base) s = *base;
    s.id = id;
    s.sourceFile = displayName(file_);
    // Kept before "frames" overwrites it, because followNewFrameCount needs the old number to
    // recognise children that spanned the whole base.
    const int inheritedFrames = s.frames;
    if (auto frames = f.wholeNumber("frames", 1)) s.frames = *frames;
    if (auto autoplay = f.boolean("autoplay")) s.autoplay = *autoplay;
    // Labels given here replace all inherited ones rather than joining them. Without "labels" the
    // inherited ones stay and need a new check only when the frame count has changed.
    if (f.has("labels") || !base) {
      s.labels.clear();
      readLabels(f, s);
    } else if (s.frames != inheritedFrames) {
      checkInheritedLabels(f, s);
    }
    const bool ownDrawing = f.has("draw") || f.has("svg") || f.has("text");
    // A drawing of its own replaces the whole inherited one, including the texts the base's draw
    // list left as children. They must go before readSymbolContent runs, because the new texts are
    // marked as drawn texts too and would be erased with them.
    if (ownDrawing) {
      std::erase_if(s.children, [&](const Placement& p) { return set_.isDrawnText(p.symbol); });
      s.content = Content{};
    }
    readSymbolContent(f, s, file_, set_);
    // Drawn texts are stretched or cut to the new frame count first. Otherwise
    // checkInheritedRanges would report them whenever a symbol has fewer frames than its base.
    if (base) {
      followNewFrameCount(s, inheritedFrames);
      replaceInherited(f, s);
      checkInheritedRanges(f, s);
    } else if (f.has("replace")) {
      f.fault("field \"replace\" belongs with \"extends\"");
    }
    const std::size_t inherited = s.children.size();
    if (const Json* children = f.array("children"))
      for (std::size_t i = 0; i < children->size(); ++i)
        child(s, (*children)[i], i, where, inherited);
    checkNameOverlaps(s, where);
    // The symbol is added even when faults were reported above; they stand in the error list,
    // where the resolver in symbol_templates.cpp counts them.
    set_.addSymbol(std::move(s));
  }

 private:
  void checkInheritedLabels(const Fields& f, const ClipSymbol& s) {
    for (const FrameLabel& l : s.labels)
      if (l.frame > s.frames)
        f.fault("inherited label " + inQuotes(l.name) + " stands on frame " +
                std::to_string(l.frame) + ", outside the symbol's " + std::to_string(s.frames) +
                " frames");
  }

  // Inherited drawn texts stand on all frames, whatever their number now.
  void followNewFrameCount(ClipSymbol& s, int inheritedFrames) {
    // With a base of 10 frames and a symbol of 20, a drawn text on 1-10 now stands on 1-20.
    // Children placed by hand keep their ranges, even those that covered the whole base.
    for (Placement& p : s.children)
      if (set_.isDrawnText(p.symbol) && p.firstFrame == 1 && p.lastFrame == inheritedFrames)
        p.lastFrame = s.frames;
  }

  void replaceInherited(const Fields& f, ClipSymbol& s) {
    const Json* replace = f.object("replace");
    if (!replace) return;
    for (const auto& [name, symbol] : replace->items()) {
      if (!symbol.is_string()) {
        f.fault("replace: " + inQuotes(name) + " must name a symbol, not " + symbol.dump());
        continue;
      }
      bool found = false;
      // The search does not stop at the first match, since one name may belong to several children
      // on separate frame ranges, and all of them are swapped. Position, frames and keys stay as
      // inherited.
      for (Placement& p : s.children)
        if (p.name == name) {
          p.symbol = symbol.get<std::string>();
          found = true;
        }
      if (!found) f.fault("replace: no inherited child " + inQuotes(name));
    }
  }

  // An inherited child is not cut to fit. If the base has 20 frames and the symbol only 10, a
  // child on frames 5-15 is a fault.
  void checkInheritedRanges(const Fields& f, const ClipSymbol& s) {
    for (const Placement& p : s.children)
      if (p.lastFrame > s.frames)
        f.fault("inherited child " + (p.name.empty() ? p.symbol : inQuotes(p.name)) + " on " +
                frameRange(p.firstFrame, p.lastFrame) + " is outside the symbol's " +
                std::to_string(s.frames) + " frames");
  }

  // Adds the labels in frame order. A faulty label is reported and left out, and the others are
  // still read.
  void readLabels(const Fields& f, ClipSymbol& s) {
    const Json* labels = f.object("labels");
    if (!labels) return;
    for (const auto& [name, frame] : labels->items()) {
      if (name.empty()) {
        f.fault("a label name must not be empty");
        continue;
      }
      if (!(frame.is_number_integer() || frame.is_number_unsigned())) {
        f.fault("label " + inQuotes(name) + " must stand on a frame number, not " + frame.dump());
        continue;
      }
      // Compared as a double, so that a number too large for an int is refused by the range check
      // before the cast.
      const auto n = frame.get<double>();
      if (n < 1 || n > s.frames) {
        f.fault("label " + inQuotes(name) + " stands on frame " + frame.dump() +
                ", outside the symbol's " + std::to_string(s.frames) + " frames");
        continue;
      }
      s.labels.push_back({name, static_cast<int>(n)});
    }
    // frameRef takes the next entry of this list as the start of the next section, so the labels
    // must be in frame order, whatever their order in the file.
    std::stable_sort(s.labels.begin(), s.labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    // After the sort, labels on the same frame are neighbours, so comparing each with the one
    // before finds them all.
    for (std::size_t i = 1; i < s.labels.size(); ++i)
      if (s.labels[i].frame == s.labels[i - 1].frame)
        f.fault("labels " + inQuotes(s.labels[i - 1].name) + " and " + inQuotes(s.labels[i].name) +
                " both stand on frame " + std::to_string(s.labels[i].frame));
  }

  // A frame given as a number or a label. As the end of a range a label means the end of its
  // section: the frame before the next label, or the last frame.
  std::optional<int> frameRef(const Fields& f, const ClipSymbol& s, const Json& ref,
                              bool endOfSection, std::string_view what) {
    // Numbers are taken as they are, and `endOfSection` changes nothing for them. The result lies
    // within 1 and the symbol's frame count.
    if (ref.is_number_integer() || ref.is_number_unsigned()) {
      const double n = ref.get<double>();
      if (n < 1 || n > s.frames) {
        f.fault(std::string(what) + " " + ref.dump() + " is outside the symbol's " +
                std::to_string(s.frames) + " frames");
        return std::nullopt;
      }
      return static_cast<int>(n);
    }
    if (!ref.is_string()) {
      f.fault(std::string(what) + " must be a frame number or a label, not " + ref.dump());
      return std::nullopt;
    }
    const std::string label = ref.get<std::string>();
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
      if (s.labels[i].name != label) continue;
      if (!endOfSection) return s.labels[i].frame;
      // With labels "a" on 1 and "b" on 10 in a symbol of 20 frames, "a" as an end gives 9 and "b"
      // gives 20, while as a start they give 1 and 10.
      return i + 1 < s.labels.size() ? s.labels[i + 1].frame - 1 : s.frames;
    }
    f.fault(std::string(what) + ": no label " + inQuotes(label) + " in symbol " + inQuotes(s.id));
    return std::nullopt;
  }

  // Reads one entry of "children" and places it in the symbol. If its symbol or its frames cannot
  // be read, the child is left out, and the fault has the child's name or number in front.
  void child(ClipSymbol& s, const Json& value, std::size_t index, const std::string& where,
             std::size_t inherited) {
    std::string here = where + ": child " + std::to_string(index + 1);
    if (!value.is_object()) {
      set_.errors().push_back(here + ": must be an object, not " + jsonKind(value));
      return;
    }
    // Messages use the child's name once it is known, which is easier to find in the file than its
    // number.
    if (auto it = value.find("name"); it != value.end() && it->is_string())
      here = where + ": child " + inQuotes(it->get<std::string>());
    Fields f(value, here, set_.errors());
    f.allowOnly({"name", "symbol", "shape", "draw", "svg", "box", "text", "frames", "frame", "x",
                 "y", "scaleX", "scaleY", "alpha", "visible", "keys", "mouse", "before"});
    Placement p;
    p.name = f.string("name").value_or("");
    p.firstFrame = 1;
    // The whole length of the symbol is the default; childFrames changes it only when "frame" or
    // "frames" is given.
    p.lastFrame = s.frames;
    if (!childSymbol(f, s, index, p)) return;
    // The frame range must be settled before the keys, because readKeys refuses keys outside it.
    if (!childFrames(f, s, p)) return;
    p.base.x = f.number("x").value_or(0);
    p.base.y = f.number("y").value_or(0);
    p.base.scaleX = f.number("scaleX").value_or(1);
    p.base.scaleY = f.number("scaleY").value_or(1);
    p.base.alpha = f.number("alpha").value_or(1);
    p.base.visible = f.boolean("visible").value_or(true);
    p.mouseEnabled = f.boolean("mouse").value_or(true);
    if (const Json* keys = f.array("keys")) readKeys(f, s, *keys, p);
    // Without "before" the child goes to the end of the list, in front of the children already
    // there, so children stack in the order they are written.
    auto at = s.children.end();
    if (auto before = f.string("before")) {
      const auto inheritedEnd = s.children.begin() + static_cast<std::ptrdiff_t>(inherited);
      at = std::find_if(s.children.begin(), inheritedEnd,
                        [&](const Placement& q) { return q.name == *before; });
      if (at == inheritedEnd) {
        f.fault("before: no inherited child " + inQuotes(*before));
        return;
      }
    }
    s.children.insert(at, std::move(p));
  }

  // The placed symbol: named, or generated from the child's inline drawing.
  bool childSymbol(const Fields& f, const ClipSymbol& s, std::size_t index, Placement& p) {
    // Exactly one source must be given. A "box" does not count as one, since it only goes with a
    // drawing.
    const int kinds = int{f.has("symbol")} + int{f.has("shape")} + int{f.has("draw")} +
                      int{f.has("svg")} + int{f.has("text")};
    if (kinds != 1) {
      f.fault(kinds == 0 ? "places nothing (give \"symbol\", \"shape\", \"draw\", \"svg\" or "
                           "\"text\")"
                         : "places more than one of \"symbol\", \"shape\", \"draw\", \"svg\" "
                           "and \"text\"");
      return false;
    }
    if (auto id = f.string("symbol")) {
      if (f.has("box")) f.fault("field \"box\" belongs with \"draw\" or \"svg\"");
      // Only the id is stored. Whether a symbol of that name exists is not checked here, so it may
      // be read later or stand in another file.
      p.symbol = *id;
      return true;
    }
    // A "symbol" that gave no string ends here, so that it is not taken for an inline drawing
    // below.
    if (f.has("symbol")) return false;
    ClipSymbol inline_;
    // The number is the child's place in the "children" list of the file, counted from 1, so the
    // second child of "Loader" is "Loader#2". As idFault refuses '#' in written ids, a generated
    // id cannot meet one from a file.
    inline_.id = s.id + "#" + std::to_string(index + 1);
    inline_.sourceFile = s.sourceFile;
    if (const Json* shape = f.raw("shape")) {
      // A single shape is read as a draw list with one entry, so it follows the same path as
      // "draw". The box is copied along because readBox looks for it in the same object.
      Json asList = Json::object();
      asList["draw"] = Json::array({*shape});
      if (const Json* box = f.raw("box")) asList["box"] = *box;
      readSymbolContent(Fields(asList, f.where(), set_.errors()), inline_, file_, set_);
    } else {
      readSymbolContent(f, inline_, file_, set_);
    }
    p.symbol = inline_.id;
    set_.addSymbol(std::move(inline_));
    return true;
  }

  // Returns false after a fault. With neither field given it returns true and leaves the range as
  // the caller set it.
  bool childFrames(const Fields& f, const ClipSymbol& s, Placement& p) {
    if (f.has("frames") && f.has("frame")) {
      f.fault("gives both \"frames\" and \"frame\"");
      return false;
    }
    if (const Json* one = f.raw("frame")) {
      // A label here means the one frame it stands on, not its whole section.
      const auto frame = frameRef(f, s, *one, false, "frame");
      if (!frame) return false;
      p.firstFrame = p.lastFrame = *frame;
      return true;
    }
    const Json* range = f.raw("frames");
    if (!range) return true;
    if (!range->is_array() || range->size() != 2) {
      f.fault("field \"frames\" must be [first, last], not " + range->dump());
      return false;
    }
    // Both ends are read before either is tested, so faults in both are reported together. With
    // "a" on 1 and "b" on 10, ["a", "a"] covers frames 1-9.
    const auto first = frameRef(f, s, (*range)[0], false, "first frame");
    const auto last = frameRef(f, s, (*range)[1], true, "last frame");
    if (!first || !last) return false;
    // Labels in the wrong order end up here: with "a" on 1 and "b" on 10, ["b", "a"] becomes 10 to
    // 9. The message shows the frames found as well as the text of the file.
    if (*first > *last) {
      f.fault("frame range " + range->dump() + " ends before it begins (" +
              frameRange(*first, *last) + ")");
      return false;
    }
    p.firstFrame = *first;
    p.lastFrame = *last;
    return true;
  }

  // Reads the keyframes of a child. A faulty key is skipped and the others are kept.
  void readKeys(const Fields& f, const ClipSymbol& s, const Json& keys, Placement& p) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const Json& k = keys[i];
      const std::string here = f.where() + ": key " + std::to_string(i + 1);
      if (!k.is_object()) {
        set_.errors().push_back(here + ": must be an object, not " + jsonKind(k));
        continue;
      }
      Fields kf(k, here, set_.errors());
      kf.allowOnly({"f", "x", "y", "scaleX", "scaleY", "alpha", "visible", "tween"});
      const Json* at = kf.raw("f");
      if (!at) {
        kf.fault("names no frame (\"f\")");
        continue;
      }
      const auto frame = frameRef(kf, s, *at, false, "key frame");
      if (!frame) continue;
      // Key frames count in the frames of the parent symbol, not from the child's start. For a
      // child on 10-20, key 12 is good and key 2 is refused.
      if (*frame < p.firstFrame || *frame > p.lastFrame) {
        kf.fault("key frame " + std::to_string(*frame) + " lies outside the child's " +
                 frameRange(p.firstFrame, p.lastFrame));
        continue;
      }
      Keyframe key;
      key.frame = *frame;
      // A value the key does not give stays empty rather than taking a default, so it can be told
      // from a written 0 or 1.
      key.x = kf.number("x");
      key.y = kf.number("y");
      key.scaleX = kf.number("scaleX");
      key.scaleY = kf.number("scaleY");
      key.alpha = kf.number("alpha");
      key.visible = kf.boolean("visible");
      key.tweenToNext = kf.boolean("tween").value_or(false);
      const bool taken = std::any_of(p.keys.begin(), p.keys.end(),
                                     [&](const Keyframe& other) { return other.frame == *frame; });
      if (taken) {
        kf.fault("a second key on frame " + std::to_string(*frame));
        continue;
      }
      p.keys.push_back(key);
    }
    // Keys may be written in any order and are kept by frame. No two share a frame after the test
    // above, so the sort need not be stable.
    std::sort(p.keys.begin(), p.keys.end(),
              [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
  }

  // The game finds a child by name on a frame; two of one name there would be ambiguous.
  void checkNameOverlaps(const ClipSymbol& s, const std::string& where) {
    for (std::size_t i = 0; i < s.children.size(); ++i)
      for (std::size_t j = i + 1; j < s.children.size(); ++j) {
        const Placement& a = s.children[i];
        const Placement& b = s.children[j];
        if (a.name.empty() || a.name != b.name) continue;
        // Both ends of a range count as part of it: 1-5 and 5-9 share frame 5 and overlap, while
        // 1-4 and 5-9 do not and may share a name.
        if (a.firstFrame <= b.lastFrame && b.firstFrame <= a.lastFrame)
          set_.errors().push_back(where + ": two children " + inQuotes(a.name) + " on " +
                                  frameRange(a.firstFrame, a.lastFrame) + " and " +
                                  frameRange(b.firstFrame, b.lastFrame) + " overlap");
      }
  }

  const std::string& file_;
  ArtSet& set_;
};

}  // namespace

// Faults in one symbol do not stop the others; only a document without a usable "symbols" object
// ends the reading early.
void readSymbolFile(const Json& document, const std::string& file, ArtSet& set) {
  const std::string name = displayName(file);
  if (!document.is_object()) {
    set.errors().push_back(name + ": must hold an object { \"symbols\": { ... } }");
    return;
  }
  Fields f(document, name, set.errors());
  f.allowOnly({"symbols"});
  const Json* symbols = f.object("symbols");
  if (!symbols) {
    if (!f.has("symbols")) f.fault("holds no \"symbols\"");
    return;
  }
  SymbolReader reader(file, set);
  for (const auto& [id, value] : symbols->items()) {
    if (auto fault = idFault(id)) {
      set.errors().push_back(name + ": " + *fault);
      continue;
    }
    if (!value.is_object()) {
      set.errors().push_back(name + ": symbol " + inQuotes(id) + ": must be an object, not " +
                             jsonKind(value));
      continue;
    }
    // The mere presence of the field defers the symbol, even if its value is not a string; the
    // resolver reports that case. The definition and the file path go along because they are
    // needed again when the base is ready.
    if (value.contains("extends"))
      set.deferExtension({id, value, file});
    else
      reader.symbol(id, value, nullptr);
  }
}

void readExtendingSymbol(const std::string& id, const Json& value, const std::string& file,
                         const ClipSymbol& base, ArtSet& set) {
  SymbolReader(file, set).symbol(id, value, &base);
}

}  // namespace vantor::art
