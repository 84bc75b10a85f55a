// The whole of Level 1 played through the stage from the loading screen to its final page, in
// the order of its walkthrough, each step made possible by the ones before it. Every step is
// checked and leaves input free.
//
// With VANTOR_PLAY_TRANSCRIPT set to a file name, the run is also written down there in the
// scripted-play language, ready for the runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "level1_walkthrough_steps.h"

namespace vantor::level1test {
namespace {

class Level1Walkthrough : public Level1Steps {
 protected:
  Level1Walkthrough() : Level1Steps(/*sightseeing=*/true) {}

  void TearDown() override {
    const char* file = std::getenv("VANTOR_PLAY_TRANSCRIPT");
    if (!file) return;
    std::ofstream out(file);
    out << "# Level 1 from the level-select page to its final page, in the order of its\n"
           "# walkthrough. Written down by level1_tests (Level1Walkthrough) on "
        << (g.art.real ? "the game's art" : "the stand-in art") << ".\n"
        << transcript.str();
  }
};

TEST_F(Level1Walkthrough, FromThePlayPageToTheFinalPage) {
  ASSERT_NO_FATAL_FAILURE(firstRoom());
  ASSERT_NO_FATAL_FAILURE(thirdRoom());
  ASSERT_NO_FATAL_FAILURE(wayRight());
  ASSERT_NO_FATAL_FAILURE(secondRoom());
  ASSERT_NO_FATAL_FAILURE(wayToTheFourthRoom());
  ASSERT_NO_FATAL_FAILURE(fourthRoom());
  g.log("hotspot 3's dials with window 9's clue; item 41 on hotspot 31; item 21 in window 5");
  ASSERT_NO_FATAL_FAILURE(hotspot3Dials());
  ASSERT_NO_FATAL_FAILURE(hotspot3Item41());
  ASSERT_NO_FATAL_FAILURE(hotspot31AndWindow5());
  ASSERT_NO_FATAL_FAILURE(hotspot18AndWindows());
  ASSERT_NO_FATAL_FAILURE(hotspots19To37());
  ASSERT_NO_FATAL_FAILURE(hotspots13To23());
  ASSERT_NO_FATAL_FAILURE(hotspot14Tiles());
  ASSERT_NO_FATAL_FAILURE(keysAndDials());
  ASSERT_NO_FATAL_FAILURE(hotspots12And11());
  ASSERT_NO_FATAL_FAILURE(theExit());
  ASSERT_NO_FATAL_FAILURE(finalPage());
}

}  // namespace
}  // namespace vantor::level1test
