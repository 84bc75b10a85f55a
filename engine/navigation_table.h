#pragma once
// The two navigation tables of a level: which arrows each room shows (GME_BTNARR) and where the
// right and left arrows lead (GME_LBLARR). Rows are by room frame, 2 to 5; arrows by number.
#include <array>
#include <string>

namespace vantor {

inline constexpr int kFirstRoomFrame = 2;
inline constexpr int kLastRoomFrame = 5;

inline bool isRoomFrame(int frame) {
  return frame >= kFirstRoomFrame && frame <= kLastRoomFrame;
}

struct ArrowTable {
  // 0 hidden, 1 shown; the down arrow's column is kept but never read.
  std::array<std::array<int, 4>, 4> rows{};

  int get(int frame, int arrow) const {
    if (!isRoomFrame(frame) || arrow < 1 || arrow > 4) return 0;
    return rows[static_cast<std::size_t>(frame - kFirstRoomFrame)]
               [static_cast<std::size_t>(arrow - 1)];
  }
  void set(int frame, int arrow, int shown) {
    if (!isRoomFrame(frame) || arrow < 1 || arrow > 4) return;
    rows[static_cast<std::size_t>(frame - kFirstRoomFrame)][static_cast<std::size_t>(arrow - 1)] =
        shown;
  }
  bool operator==(const ArrowTable&) const = default;
};

struct DestinationTable {
  // The room label the right (1) and left (2) arrows lead to; empty for nowhere.
  std::array<std::array<std::string, 2>, 4> rows{};

  std::string get(int frame, int arrow) const {
    if (!isRoomFrame(frame) || arrow < 1 || arrow > 2) return {};
    return rows[static_cast<std::size_t>(frame - kFirstRoomFrame)]
               [static_cast<std::size_t>(arrow - 1)];
  }
};

}  // namespace vantor
