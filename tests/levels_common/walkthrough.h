#pragma once
// A test fixture that plays a level through the stage in the order of its walkthrough: the game
// `g`, the transcript it writes down, and the steps a walkthrough is made of, each checked and
// each leaving input free.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "level_game.h"

namespace vantor::levelstest {

template <typename Game, typename TestBase = ::testing::Test>
class Walkthrough : public TestBase {
 protected:
  template <typename... GameArgs>
  explicit Walkthrough(GameArgs&&... gameArgs) : g(std::forward<GameArgs>(gameArgs)...) {}

  void open(int n) { ASSERT_NO_FATAL_FAILURE(g.openHotspot(n)); }
  void close() {
    g.down();
    g.expectOpen(0);
  }
  void tapArea(int n, const char* area = "clickmc") {
    ASSERT_TRUE(g.inner(n)->child(area)) << "no " << area << " in hotspot " << n;
    g.tap(g.inner(n)->child(area));
    ASSERT_TRUE(g.settle());
  }
  void tapWindow(int w) {
    g.tap(g.window(w)->child("clickmc"));
    ASSERT_TRUE(g.settle());
  }
  // Drops item k on hotspot n's open close-up and lets its animation run.
  void use(int k, int n, int flag) {
    ASSERT_TRUE(g.inPanel(k)) << "item " << k << " is not in the panel";
    g.dragOnto(k, g.inner(n));
    g.expectFlag(flag, 1);
    EXPECT_FALSE(g.inPanel(k));
    g.expectPanelCount();
    ASSERT_TRUE(g.settle());
  }
  void useInWindow(int k, int w, int flag) {
    g.dragOnto(k, g.window(w));
    g.expectFlag(flag, 1);
    EXPECT_FALSE(g.inPanel(k));
    g.expectPanelCount();
    ASSERT_TRUE(g.settle());
  }
  void take(int n, int k) { ASSERT_NO_FATAL_FAILURE(g.pickUp(g.inner(n), k)); }
  void takeFromWindow(int w, int k, int released) {
    ASSERT_NO_FATAL_FAILURE(g.pickUp(g.window(w), k));
    // Emptied, the window's own item leaves the panel.
    if (released) {
      EXPECT_FALSE(g.inPanel(released));
    }
  }
  void openWindow(int k, int w) {
    g.press(k);
    g.expectLabel(g.part("IN_WIN_PAN"), "a" + std::to_string(w));
  }
  void closeWindow() {
    g.closeWindow();
    g.expectLabel(g.part("IN_WIN_PAN"), "empty");
  }
  // Taps pieces of hotspot n's puzzle in turn, waiting `ms` after each.
  void pieces(int n, const char* prefix, const std::vector<int>& order, Millis ms) {
    for (int k : order) {
      ClipPtr piece = g.inner(n)->child(prefix + std::to_string(k));
      ASSERT_TRUE(piece) << "hotspot " << n << " has no " << prefix << k;
      g.tap(piece);
      if (ms) g.advance(ms);
    }
  }
  // Dials (or wheels) from their first frame: `turns` taps each.
  void dials(int n, const std::vector<int>& turns) {
    for (std::size_t d = 0; d < turns.size(); ++d)
      for (int i = 0; i < turns[d]; ++i) pieces(n, "c", {static_cast<int>(d) + 1}, 0);
    ASSERT_TRUE(g.settle());
  }
  // Swaps of tiles, the position chosen first standing first.
  void swaps(int n, const std::vector<std::pair<int, int>>& pairs) {
    for (auto [a, b] : pairs) pieces(n, "m", {a, b}, 450);
    ASSERT_TRUE(g.settle());
  }

  std::ostringstream transcript;
  Game g;
};

}  // namespace vantor::levelstest
