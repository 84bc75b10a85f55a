/*
 * Measures the places a player can tap and reports those too small for a finger or overlapping a
 * rival. checkTapTargets merges the required targets by path, resolves each to a symbol, takes its
 * hit area and moves that into root coordinates, where sizes and overlaps are compared. A hit area
 * is the union of a symbol's own content box and those of its visible, mouse-enabled children,
 * found recursively. printTapTargetReport writes the result and turns it into an exit code.
 */
#include "platform/art/tap_targets.h"

#include <cmath>
#include <map>

namespace vantor::art {
namespace {

// Bounds the recursion of areaOf, so that symbols placing each other in a circle still come to an
// end.
constexpr int kDeepestNesting = 32;

// Gives an empty box for a symbol without content and for a picture index outside the library, so
// neither adds anything to a hit area.
Rect contentBox(const SymbolLibrary& library, const Content& content) {
  if (content.kind == Content::Kind::Picture && content.picture >= 0 &&
      content.picture < static_cast<int>(library.pictures.size())) {
    const PictureDef& p = library.pictures[static_cast<std::size_t>(content.picture)];
    return {p.originX, p.originY, p.width, p.height};
  }
  if (content.kind == Content::Kind::Text) return {0, 0, content.style.width, content.style.height};
  return {};
}

// Gives the area in the symbol's own coordinates; each child's area is brought into them by its
// placement on `frame`. A child whose symbol is not in the library adds nothing.
Rect areaOf(const SymbolLibrary& library, const ClipSymbol& symbol, int frame, int depth) {
  Rect r = contentBox(library, symbol.content);
  if (depth > kDeepestNesting) return r;
  for (const Placement& p : symbol.children) {
    if (frame < p.firstFrame || frame > p.lastFrame || !p.mouseEnabled) continue;
    if (!placementShownOn(p, frame)) continue;
    const ClipSymbol* child = library.find(p.symbol);
    if (!child) continue;
    // A child is made standing on its first frame.
    r = r.united(placementOn(p, frame).apply(areaOf(library, *child, 1, depth + 1)));
  }
  return r;
}

// Only `a` is read as a pattern: "Level*" matches "Level3" and "Level" itself. shareAView
// therefore asks both ways round.
bool viewMatches(const std::string& a, const std::string& b) {
  if (a == b) return true;
  if (!a.empty() && a.back() == '*') return b.compare(0, a.size() - 1, a, 0, a.size() - 1) == 0;
  return false;
}

bool shareAView(const Requirements::TapTarget& a, const Requirements::TapTarget& b) {
  for (const std::string& va : a.views)
    for (const std::string& vb : b.views)
      if (viewMatches(va, vb) || viewMatches(vb, va)) return true;
  return false;
}

// One target inside another (an item lying in a hotspot's picture) is found first by the input:
// the two are not rivals.
bool nested(const std::string& outer, const std::string& inner) {
  // Cuts a frame choice off the last part of the path only: "Main@a1/spot@b" gives "Main@a1/spot".
  // Without any '/' the search starts at the front, as npos + 1 is 0.
  const std::string base = outer.substr(0, outer.find('@', outer.rfind('/') + 1));
  // The next character must end the path part, so "Main/spot/item" lies inside "Main/spot" but
  // "Main/spot2" does not.
  return inner.size() > base.size() && inner.compare(0, base.size(), base) == 0 &&
         (inner[base.size()] == '/' || inner[base.size()] == '@');
}

// Edges that merely touch, or overlap by less than a unit of rounding, are no overlap.
bool overlap(const Rect& a, const Rect& b) {
  // The shared width and height are negative when the boxes stand apart. Boxes on 0-10 and 9.8-20
  // share 0.2, which is too little to count.
  const double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0.5 && h > 0.5;
}

// One decimal at most: 56.04 becomes "56.000000", then "56." and at last "56". The point stops the
// trimming, so the zeros of "100" are kept.
std::string units(double v) {
  const double rounded = std::round(v * 10) / 10;
  std::string s = std::to_string(rounded);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string describe(const MeasuredTarget& t) {
  return t.path + " (symbol \"" + t.symbol + "\", " + t.file + ")";
}

std::string box(const Rect& r) {
  return units(r.w) + " x " + units(r.h) + " at " + units(r.x) + ", " + units(r.y);
}

}  // namespace

Rect hitArea(const SymbolLibrary& library, const ClipSymbol& symbol, int frame) {
  return areaOf(library, symbol, frame, 0);
}

TapTargetReport checkTapTargets(const SymbolLibrary& library, const Requirements& requirements) {
  TapTargetReport report;
  // A target declared by several layers is measured once, live in all their views.
  std::vector<Requirements::TapTarget> targets;
  // Maps a path to its index in `targets`. An index stays good while the vector grows, where a
  // pointer might not.
  std::map<std::string, std::size_t> seen;
  for (const Requirements::TapTarget& t : requirements.tapTargets()) {
    const auto [it, fresh] = seen.emplace(t.path, targets.size());
    if (fresh) {
      targets.push_back(t);
      continue;
    }
    Requirements::TapTarget& known = targets[it->second];
    known.views.insert(known.views.end(), t.views.begin(), t.views.end());
    // Placement by code in one layer is enough to leave the target out of the overlap check
    // everywhere.
    known.placedByCode = known.placedByCode || t.placedByCode;
  }
  // The pointers lead into `targets`, which must not grow or move from here on.
  std::vector<std::pair<const Requirements::TapTarget*, MeasuredTarget>> measured;
  for (const Requirements::TapTarget& t : targets) {
    const ResolvedClip r = resolveClipPath(library, t.path);
    if (!r.symbol) {
      report.faults.push_back(r.fault);
      continue;
    }
    // Measured on the frame the path selects, or else on the first one.
    const Rect local = hitArea(library, *r.symbol, r.selected.value_or(1));
    // A clip that draws nothing takes no tap at all (a panel place of an item number the level
    // does not use): it is not a target a finger can miss.
    if (local.empty()) continue;
    MeasuredTarget m{t.path, r.toRoot.apply(local), r.symbol->id, r.symbol->sourceFile};
    report.checked.push_back(m);
    // The size is compared after scaling to the root, and a target 0.03 short still passes, so
    // rounding in the transforms raises no report.
    if (m.area.w < kFingerSize - 0.05 || m.area.h < kFingerSize - 0.05) report.under.push_back(m);
    measured.emplace_back(&t, m);
  }
  for (std::size_t i = 0; i < measured.size(); ++i) {
    const auto& [a, ma] = measured[i];
    // Where code places a target its position in the art says nothing about rivals, but its size
    // has been checked above all the same.
    if (a->placedByCode) continue;
    for (std::size_t j = i + 1; j < measured.size(); ++j) {
      const auto& [b, mb] = measured[j];
      if (b->placedByCode || !shareAView(*a, *b)) continue;
      if (nested(a->path, b->path) || nested(b->path, a->path)) continue;
      if (overlap(ma.area, mb.area)) report.overlapping.emplace_back(ma, mb);
    }
  }
  return report;
}

int printTapTargetReport(const TapTargetReport& report, std::ostream& out) {
  for (const std::string& f : report.faults) out << "error: " << f << '\n';
  // The 56 in these messages is fixed text, while the check itself uses kFingerSize.
  for (const MeasuredTarget& t : report.under)
    out << "under 56 x 56: " << describe(t) << ": " << box(t.area) << '\n';
  for (const auto& [a, b] : report.overlapping)
    out << "overlap: " << describe(a) << ": " << box(a.area) << "\n    and " << describe(b) << ": "
        << box(b.area) << '\n';
  if (!report.overlapping.empty())
    out << "tap targets overlapping: " << report.overlapping.size() << '\n';
  out << "tap targets: " << report.checked.size() << " checked, " << report.under.size()
      << " under 56 x 56\n";
  // Gives 0 only when there are no small targets, no overlaps and no unresolved paths, so it can
  // serve as the exit code of a tool.
  return report.under.empty() && report.overlapping.empty() && report.faults.empty() ? 0 : 1;
}

}  // namespace vantor::art
