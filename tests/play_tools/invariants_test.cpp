// The monkey's invariant watch and the state digest, on the shipped art: each invariant is
// broken by hand in a live level and must be reported; an untouched play reports nothing.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/game_state.h"
#include "platform/art/art_loader.h"
#include "tools/play/play_runner.h"
#include "tools/play/play_session.h"

namespace vantor::play {
namespace {

// Plays scripted input into a Session built on the shipped art, then reads the game from outside:
// through the watch's fault text, the state digest and the text of a saved game. Each script is
// parsed into steps that run one by one, and the first refused step ends the script with its
// reason. The fixture holds one session per test; the tests that damage, compare or restart a game
// build further sessions beside it. A script has to reach a live level before the level's fields
// can be read or changed.
const SymbolLibrary& art() {
  // The function-local static loads the art once per process, on first use, and keeps the library
  // alive for the sessions that are handed a reference to it.
  static const auto loaded = art::loadArt(VANTOR_ART_DIR);
  return *loaded.library;
}

// Ends inside a running Level 1, which level() and the casts to Level below depend on.
constexpr const char* kIntoLevel1 =
    "wait 2440\ntap play_btn\ntap next_btns\ntap L1\nwait 1250\ntap level/Play_level\nwait 100\n";

class PlayTools : public ::testing::Test {
 protected:
  // ASSERT_TRUE needs a function returning void and leaves only this helper, so the script stops
  // at the failed step while the calling test carries on from the state reached.
  void play(const std::string& script) {
    for (const Step& s : parseScript(script, "test").steps) {
      std::string why;
      ASSERT_TRUE(session.run(s, why)) << s.source << ": " << why;
    }
  }
  // Call it only after a script has entered a level; on the menus the live level is no Level to
  // cast to.
  Level& level() {
    auto* live = dynamic_cast<Level*>(session.main().liveLevel());
    EXPECT_NE(live, nullptr);
    return *live;
  }
  // An empty string means that the watch has reported nothing.
  std::string fault() const { return session.watch().fault().value_or(""); }

  RunOptions options;
  std::ostringstream out;
  // Declared last because it is constructed from options and out, and members are initialised in
  // the order of their declaration.
  Session session{art(), options, out};
};

TEST_F(PlayTools, AnUntouchedPlayMeetsEveryInvariant) {
  play(kIntoLevel1);
  play("tap level/Clip1/m5\ntap level/Clip1/m5/m5_1/obj3_0\nwait 600\ntap level/DownBtn\n");
  EXPECT_EQ(level().GME_ARRAY, std::vector<int>{3});
  EXPECT_EQ(fault(), "");
  // Asks for the same verdict through the script's own step, then takes the game through the
  // background and back.
  play("expect invariants\nbackground\nexpect resumes\nforeground\n");
}

// Does what play() does, but for a session passed in: the breakages act on their own session, not
// on the fixture's.
void runAll(Session& s, const std::string& script) {
  for (const Step& step : parseScript(script, "test").steps) {
    std::string why;
    ASSERT_TRUE(s.run(step, why)) << step.source << ": " << why;
  }
}

// The text in reported need only occur somewhere within the watch's fault.
struct Breakage {
  const char* name;
  std::function<void(Level&, Session&)> breakIt;
  const char* reported;
};

TEST_F(PlayTools, EachBrokenInvariantIsReported) {
  const std::vector<Breakage> cases = {
      {"a flag of 2", [](Level& l, Session&) { l.HIT_ID_ARR[3] = 2; }, "flag HIT_ID_ARR[3] is 2"},
      {"a taken mark of 2", [](Level& l, Session&) { l.OBJECTTAKE_ARR[1] = 2; },
       "flag OBJECTTAKE_ARR[1] is 2"},
      {"a used item back in the panel",
       [](Level& l, Session& s) {
         // Takes item 3, empties the panel and lets a step pass, so that the watch has seen []
         // before the 3 comes back. Without that step there would be no change from [] to [3] to
         // report.
         runAll(s, "tap level/Clip1/m5\ntap level/Clip1/m5/m5_1/obj3_0\nwait 600\n");
         l.GME_ARRAY.clear();  // used up
         runAll(s, "wait 10\n");
         l.GME_ARRAY.push_back(3);
       },
       "the panel went from [] to [3]"},
      {"a field a save would refuse", [](Level& l, Session&) { l.GME_FRAME = 99; },
       "the level's fields would be refused as a save: GME_FRAME"},
      {"input locked for 11 s",
       [](Level&, Session& s) {
         s.main().Main_DisabledFunc();
         // 11,000 ms carries the lock past the 10 s named in the report.
         s.services().advance(11'000);
       },
       "input locked for more than 10 s"},
      {"the \"No network\" popup up while connected",
       [](Level& l, Session& s) {
         l.GAME_LEVEL->find("popUp")->setVisible(true);
         s.services().advance(2'100);
       },
       "the \"No network\" popup is up while connected"},
  };
  for (const Breakage& c : cases) {
    SCOPED_TRACE(c.name);
    RunOptions fresh;
    std::ostringstream quiet;
    // A new session for each case keeps one case's fault from being taken for the next one's.
    Session s(art(), fresh, quiet);
    for (const Step& step : parseScript(kIntoLevel1, "test").steps) {
      std::string why;
      ASSERT_TRUE(s.run(step, why)) << why;
    }
    // The level must be faultless before it is broken, or the later checks would prove nothing.
    // The streamed dereference is evaluated only if the assertion fails, when a fault is there to
    // print.
    ASSERT_FALSE(s.watch().fault()) << *s.watch().fault();
    c.breakIt(*dynamic_cast<Level*>(s.main().liveLevel()), s);
    std::string why;
    // One more short step gives the watch a look at the damage. The step's own result is not
    // asserted, since the fault is read from the watch next.
    s.run(parseScript("wait 10", "test").steps.front(), why);
    ASSERT_TRUE(s.watch().fault());
    EXPECT_NE(s.watch().fault()->find(c.reported), std::string::npos) << *s.watch().fault();
    const Step check = parseScript("expect invariants", "test").steps.front();
    // A standing fault must also make the script's own check fail.
    EXPECT_FALSE(s.run(check, why));
  }
}

TEST_F(PlayTools, TheDigestFollowsTheStateAndNothingElse) {
  play(kIntoLevel1);
  const std::string before = stateDigest(session.main());
  EXPECT_EQ(before.size(), 16u);
  // The same play in another session gives the same digest.
  RunOptions again;
  std::ostringstream quiet;
  Session other(art(), again, quiet);
  for (const Step& s : parseScript(kIntoLevel1, "test").steps) {
    std::string why;
    ASSERT_TRUE(other.run(s, why)) << why;
  }
  EXPECT_EQ(stateDigest(other.main()), before);
  play("expect state " + before + "\n");
  // Taking an item changes it.
  play("tap level/Clip1/m5\ntap level/Clip1/m5/m5_1/obj3_0\nwait 600\n");
  EXPECT_NE(stateDigest(session.main()), before);
  std::string why;
  // The digest from before the item was taken must now be refused, and the reason must quote the
  // present digest.
  EXPECT_FALSE(session.run(parseScript("expect state " + before, "t").steps.front(), why));
  EXPECT_NE(why.find("digest is " + stateDigest(session.main())), std::string::npos) << why;
}

TEST_F(PlayTools, ARestartedGameContinuesFromItsSave) {
  play(kIntoLevel1);
  play("tap level/Clip1/m5\ntap level/Clip1/m5/m5_1/obj3_0\nwait 600\ntap level/DownBtn\n");
  play("background\n");  // leaving saves
  // Taken from the live level as text, to be compared with the same text from the continued level.
  const std::string saved = savedGameText(savedGameOf(level()));
  // The new session gets its game from the old one's save: its script enters by LOADBTN where
  // kIntoLevel1 taps Play_level.
  auto next = restarted(session, art(), options, out);
  for (const Step& s :
       parseScript("wait 2440\ntap play_btn\ntap next_btns\ntap L1\nwait 1250\ntap level/LOADBTN\n",
                   "test")
           .steps) {
    std::string why;
    ASSERT_TRUE(next->run(s, why)) << s.source << ": " << why;
  }
  auto* continued = dynamic_cast<Level*>(next->main().liveLevel());
  ASSERT_NE(continued, nullptr);
  EXPECT_EQ(savedGameText(savedGameOf(*continued)), saved);
}

}  // namespace
}  // namespace vantor::play
