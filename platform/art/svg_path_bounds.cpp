#include "platform/art/svg_path_bounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vantor::art {

void Bounds::add(double x, double y) {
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
          x_ = startX_;
          y_ = startY_;
        }
      } else if (command == 0 || command == 'Z' || command == 'z') {
        return std::nullopt;  // numbers without a command
      }
      if (command != 'Z' && command != 'z' && !segment(command)) return std::nullopt;
      // After a moveto, further coordinate pairs are linetos.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
      skipSeparators();
    }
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
        if (!number(v[0]) || !number(v[1]) || !number(v[2]) || !flag(v[3]) || !flag(v[4]) ||
            !number(v[5]) || !number(v[6]))
          return false;
        arcTo(std::abs(v[0]), std::abs(v[1]), ox + v[5], oy + v[6]);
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

  // An arc of radius r from one end lies within 2r of that end; radii too small for the chord
  // are scaled up by the renderer, so the chord itself bounds them then.
  void arcTo(double rx, double ry, double x, double y) {
    const double chord = std::hypot(x - x_, y - y_);
    double r = std::max(rx, ry);
    if (2 * r < chord) r = chord;
    const double minX = std::max(x_, x) - 2 * r, maxX = std::min(x_, x) + 2 * r;
    const double minY = std::max(y_, y) - 2 * r, maxY = std::min(y_, y) + 2 * r;
    bounds_.add(minX, minY);
    bounds_.add(maxX, maxY);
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
