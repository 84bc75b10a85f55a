#pragma once
// The two easings the game's tweens use, as functions of progress from 0 to 1.
#include <cmath>
#include <numbers>

#include "platform/services/tweens.h"

namespace vantor {

inline double quadraticOut(double p) {
  return p * (2 - p);
}
inline double sineIn(double p) {
  return 1 - std::cos(p * std::numbers::pi / 2);
}

inline double ease(Easing easing, double p) {
  return easing == Easing::SineIn ? sineIn(p) : quadraticOut(p);
}

}  // namespace vantor
