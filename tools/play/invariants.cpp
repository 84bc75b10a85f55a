#include "tools/play/invariants.h"

#include <algorithm>
#include <set>

#include "app/game_state.h"
#include "tools/play/play_session.h"

namespace vantor::play {
namespace {

bool connected(const Network& network) {
  if (!network.supported()) return false;
  for (const NetworkInterfaceInfo& info : network.interfaces())
    if (info.active) return true;
  return false;
}

std::string listText(const std::vector<int>& list) {
  std::string s = "[";
  for (std::size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
  return s + "]";
}

// The first entry of a flag list that is neither 0 nor 1, as "HIT_ID_ARR[3] is 2".
std::optional<std::string> notBit(const Numbered<int>& list, const std::string& name) {
  for (int n = 1; n <= list.count(); ++n)
    if (list[n] != 0 && list[n] != 1)
      return name + "[" + std::to_string(n) + "] is " + std::to_string(list[n]);
  return std::nullopt;
}

}  // namespace

InvariantWatch::InvariantWatch(TestServices& services, MainClass& main)
    : t_(services), main_(main) {
  t_.player.addFrameHook(owner_, [this] { afterFrame(); });
}

void InvariantWatch::fail(const std::string& what) {
  if (!fault_) fault_ = "at " + std::to_string(t_.now()) + " ms: " + what;
}

void InvariantWatch::afterFrame() {
  const Millis now = t_.now();
  // The lock as the player meets it: the exit dialog takes taps over a held lock.
  if (!main_.mouseChildren()) {
    if (!lockedSince_) lockedSince_ = now;
    if (now - *lockedSince_ > kLongestLock)
      fail("input locked for more than 10 s (since " + std::to_string(*lockedSince_) + " ms)");
  } else {
    lockedSince_.reset();
  }
  if (connected(t_.network)) {
    if (!connectedSince_) connectedSince_ = now;
  } else {
    connectedSince_.reset();
  }
  if (connectedSince_ && now - *connectedSince_ >= kConnectedWithoutPopup &&
      main_.isLevelNumber(main_.LEVEL_NUM)) {
    ClipPtr popup =
        main_.find("StartGameMc/MainGameMc" + std::to_string(main_.LEVEL_NUM) + "/popUp");
    if (popup && visibleOnStage(*popup))
      fail("the \"No network\" popup is up while connected since " +
           std::to_string(*connectedSince_) + " ms");
  }
}

void InvariantWatch::afterStep() {
  afterFrame();
  checkLevel();
}

void InvariantWatch::checkLevel() {
  const Level* level = liveEngineLevel(main_);
  if (!level) {
    panelLevel_ = nullptr;
    return;
  }
  for (const auto& [list, name] : {std::pair{&level->HIT_ID_ARR, "HIT_ID_ARR"},
                                   std::pair{&level->COMPLETE_ARR, "COMPLETE_ARR"},
                                   std::pair{&level->OBJECTTAKE_ARR, "OBJECTTAKE_ARR"}})
    if (auto bad = notBit(*list, name)) fail("flag " + *bad);
  if (auto bad = savedGameFault(*level))
    fail("the level's fields would be refused as a save: " + *bad);
  checkPanel(*level);
}

void InvariantWatch::checkPanel(const Level& level) {
  const std::vector<int>& now = level.GME_ARRAY;
  std::vector<int> taken{0};
  for (int k = 1; k <= level.OBJECTTAKE_ARR.count(); ++k) taken.push_back(level.OBJECTTAKE_ARR[k]);
  const bool sameGame = panelLevel_ == &level && taken.size() == taken_.size() &&
                        std::equal(taken_.begin(), taken_.end(), taken.begin(),
                                   [](int before, int after) { return after >= before; });
  if (!sameGame) {
    // A new game or a continued one: what it holds is checked against the marks alone.
    std::set<int> seen;
    for (int item : now)
      if (!level.OBJECTTAKE_ARR.has(item) || level.OBJECTTAKE_ARR[item] != 1 ||
          !seen.insert(item).second)
        fail("the panel " + listText(now) + " holds item " + std::to_string(item) +
             " twice or not taken");
  } else {
    // Items taken since the last look come first (newest first), then the panel as it was,
    // less the items used meanwhile; a used item never comes back.
    std::vector<int> fresh;
    for (std::size_t k = 1; k < taken.size(); ++k)
      if (taken[k] == 1 && taken_[k] != 1) fresh.push_back(static_cast<int>(k));
    const std::size_t front = std::min(fresh.size(), now.size());
    // Indexed copies rather than iterator-range vectors: g++ 12 at -O3 takes the latter for a
    // delete at an offset (a false -Wfree-nonheap-object) and fails the Release build.
    std::vector<int> freshSorted = fresh, headSorted;
    for (std::size_t i = 0; i < front; ++i) headSorted.push_back(now[i]);
    std::sort(freshSorted.begin(), freshSorted.end());
    std::sort(headSorted.begin(), headSorted.end());
    // What is left of the panel as it was: kept in order, nothing added.
    std::size_t at = 0;
    bool inOrder = true;
    for (std::size_t i = front; i < now.size(); ++i) {
      const int item = now[i];
      while (at < panel_.size() && panel_[at] != item) ++at;
      if (at == panel_.size()) {
        inOrder = false;
        break;
      }
      ++at;
    }
    if (freshSorted != headSorted || !inOrder)
      fail("the panel went from " + listText(panel_) + " to " + listText(now) + " with " +
           listText(fresh) + " taken meanwhile");
  }
  panelLevel_ = &level;
  panel_ = now;
  taken_ = std::move(taken);
}

}  // namespace vantor::play
