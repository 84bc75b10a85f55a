/*
 * Walks path data once from left to right and gathers the box of the points it meets. PathReader's
 * run picks out the command letters, and segment reads the numbers of one command and turns them
 * into absolute points. The current point, the subpath's start and the box are shared between
 * segments, so order matters: a relative command is measured from where the previous one ended.
 * Unreadable data gives nothing, not the box gathered so far.
 */
#include "platform/art/svg_path_bounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vantor::art {

void Bounds::add(double x, double y) {
  // The first point replaces the zeros the fields start with. Without this, a lone point (5, 7)
  // would give a box reaching back to the origin.
  if (empty) {
    minX = maxX = x;
    minY = maxY = y;
    empty = false;
    return;
  }
  minX = std::min(minX, x);
  minY = std::min(minY, y);
  maxX = std::max(maxX, x);
  maxY = std::max(maxY, y);
}

void Bounds::add(const Bounds& other) {
  if (other.empty) return;
  add(other.minX, other.minY);
  add(other.maxX, other.maxY);
}

namespace {

class PathReader {
 public:
  explicit PathReader(std::string_view d) : d_(d) {}

  std::optional<Bounds> run() {
    char command = 0;
    skipSeparators();
    while (pos_ < d_.size()) {
      const char c = d_[pos_];
      if (std::isalpha(static_cast<unsigned char>(c))) {
        command = c;
        ++pos_;
        if (c == 'Z' || c == 'z') {
          // Closing returns to the subpath's start, so a relative command after it is measured
          // from there: "M10 10 h5 z l1 1" ends at (11, 11).
          x_ = startX_;
          y_ = startY_;
        }
      } else if (command == 0 || command == 'Z' || command == 'z') {
        return std::nullopt;  // numbers without a command
      }
      // One call reads one group of numbers. The command stays in force, so "L1 2 3 4" comes back
      // here for its second pair.
      if (command != 'Z' && command != 'z' && !segment(command)) return std::nullopt;
      // After a moveto, further coordinate pairs are linetos.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
      skipSeparators();
    }
    // Blank data is readable: it gives a box still marked empty, not nothing.
    return bounds_;
  }

 private:
  bool segment(char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const double ox = relative ? x_ : 0, oy = relative ? y_ : 0;
    double v[7];
    auto read = [&](int n) {
      for (int i = 0; i < n; ++i)
        if (!number(v[i])) return false;
      return true;
    };
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        if (!read(2)) return false;
        moveTo(ox + v[0], oy + v[1]);
        startX_ = x_;
        startY_ = y_;
        return true;
      case 'L':
      case 'T':
        if (!read(2)) return false;
        moveTo(ox + v[0], oy + v[1]);
        return true;
      case 'H':
        if (!read(1)) return false;
        moveTo(ox + v[0], y_);
        return true;
      case 'V':
        if (!read(1)) return false;
        moveTo(x_, oy + v[0]);
        return true;
      case 'C':
        if (!read(6)) return false;
        bounds_.add(ox + v[0], oy + v[1]);
        bounds_.add(ox + v[2], oy + v[3]);
        moveTo(ox + v[4], oy + v[5]);
        return true;
      case 'S':
      case 'Q':
        if (!read(4)) return false;
        bounds_.add(ox + v[0], oy + v[1]);
        moveTo(ox + v[2], oy + v[3]);
        return true;
      case 'A': {
        // The flags need their own reader: number() would take "01" as the single value 1 and
        // shift the values after it.
        if (!number(v[0]) || !number(v[1]) || !number(v[2]) || !flag(v[3]) || !flag(v[4]) ||
            !number(v[5]) || !number(v[6]))
          return false;
        arcTo(std::abs(v[0]), std::abs(v[1]), v[2], v[3] != 0, v[4] != 0, ox + v[5], oy + v[6]);
        return true;
      }
      default:
        return false;
    }
  }

  void moveTo(double x, double y) {
    x_ = x;
    y_ = y;
    bounds_.add(x, y);
  }

  // The arc's own extent, found from its centre (the endpoint-to-centre conversion that SVG
  // renderers use, radii too small for the chord scaled up as they do), so that a picture's box
  // and with it the area that takes its taps end where the arc ends. The arc is walked in small
  // steps; the box is widened by the most a step's chord can fall inside the curve.
  void arcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x,
             double y) {
    const double x1 = x_, y1 = y_;
    if (x1 == x && y1 == y) return;
    // A zero radius means a straight line, and would otherwise be a divisor below.
    if (rx == 0 || ry == 0) {
      moveTo(x, y);
      return;
    }
    constexpr double kPi = 3.14159265358979323846;
    const double phi = rotationDegrees * kPi / 180.0;
    const double c = std::cos(phi), s = std::sin(phi);
    const double hx = (x1 - x) / 2, hy = (y1 - y) / 2;
    // Half the chord, turned into the ellipse's own axes with the chord's middle as origin. The
    // start is then (x1p, y1p) and the end its negative, hence the minus signs at `end`.
    const double x1p = c * hx + s * hy, y1p = -s * hx + c * hy;
    const double lambda = x1p * x1p / (rx * rx) + y1p * y1p / (ry * ry);
    // Radii of 5 for a chord of 20 give lambda 100 / 25 = 4, so both double to 10, just enough to
    // span it.
    if (lambda > 1) {
      rx *= std::sqrt(lambda);
      ry *= std::sqrt(lambda);
    }
    const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
    const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
    // Rounding can leave num slightly below zero after the radii were scaled; its root would be
    // NaN.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    if (largeArc == sweep) coef = -coef;
    const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
    const double cx = c * cxp - s * cyp + (x1 + x) / 2, cy = s * cxp + c * cyp + (y1 + y) / 2;
    const double start = std::atan2((y1p - cyp) / ry, (x1p - cxp) / rx);
    const double end = std::atan2((-y1p - cyp) / ry, (-x1p - cxp) / rx);
    double delta = end - start;
    // atan2 wraps at half a turn: from 170 to -170 degrees the difference is -340, and a sweep
    // adds 360 to get the real 20.
    if (sweep && delta < 0) delta += 2 * kPi;
    if (!sweep && delta > 0) delta -= 2 * kPi;
    constexpr int kSteps = 96;
    for (int i = 0; i <= kSteps; ++i) {
      const double t = start + delta * i / kSteps;
      bounds_.add(cx + rx * std::cos(t) * c - ry * std::sin(t) * s,
                  cy + rx * std::cos(t) * s + ry * std::sin(t) * c);
    }
    // A step is at most 1/48 of a turn, so half a step is kPi / kSteps. For radius 10 the margin
    // is about 0.005.
    const double sag = std::max(rx, ry) * (1 - std::cos(kPi / kSteps));
    bounds_.add(bounds_.minX - sag, bounds_.minY - sag);
    bounds_.add(bounds_.maxX + sag, bounds_.maxY + sag);
    moveTo(x, y);
  }

  void skipSeparators() {
    while (pos_ < d_.size() &&
           (std::isspace(static_cast<unsigned char>(d_[pos_])) || d_[pos_] == ','))
      ++pos_;
  }

  bool number(double& out) {
    skipSeparators();
    if (pos_ >= d_.size()) return false;
    // strtod needs a terminated string, which a view does not promise; the limit avoids copying
    // the whole rest for each number.
    const std::string rest(d_.substr(pos_, 64));
    char* end = nullptr;
    out = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str() || !std::isfinite(out)) return false;
    // strtod would read "1.5.5" as 1.5 and leave ".5": that is the next number, as in SVG.
    pos_ += static_cast<std::size_t>(end - rest.c_str());
    return true;
  }

  // Arc flags are one digit and may stand without separators ("a5 5 0 01 10 10").
  bool flag(double& out) {
    skipSeparators();
    if (pos_ >= d_.size() || (d_[pos_] != '0' && d_[pos_] != '1')) return false;
    out = d_[pos_] == '1' ? 1 : 0;
    ++pos_;
    return true;
  }

  std::string_view d_;
  std::size_t pos_ = 0;
  double x_ = 0, y_ = 0, startX_ = 0, startY_ = 0;
  Bounds bounds_;
};

}  // namespace

std::optional<Bounds> pathBounds(std::string_view data) {
  return PathReader(data).run();
}

}  // namespace vantor::art
