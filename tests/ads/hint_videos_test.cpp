// Hints: the first hint after each visit to the level-select page shows a ready video and
// opens the level's walkthrough page when it closes; otherwise the page opens at once.
#include <string>
#include <vector>

#include "in_level.h"

namespace vantor::shelltest {
namespace {

// What the level's hint offer does when the player answers yes.
void askForHint(Game& g) {
  // Set before the check, because HINT_CHECK_FUN is what clears it when the walkthrough opens at
  // once. It stays set while a video plays or play waits for the network.
  g.main->HINT_PRESSED = true;
  g.main->HINT_CHECK_FUN();
}

// Builds the expected list in order, one entry per hint, with repeats kept: {1, 1} gives level 1's
// link twice.
std::vector<std::string> links(const Game& g, std::initializer_list<int> levels) {
  std::vector<std::string> urls;
  for (int level : levels) urls.push_back(g.t.settings.walkthroughUrl(level));
  return urls;
}

// Configuring and the first request both belong to start-up: exactly one zone has been requested
// before any level is entered.
TEST(HintVideos, TheServiceIsConfiguredWithConsentRequiredAndNotGiven) {
  Game g(GameOptions::phone());
  g.start();
  ASSERT_TRUE(g.t.video.configured());
  EXPECT_TRUE(g.t.video.options().consentRequired);
  EXPECT_EQ(g.t.video.options().consent, "0");
  EXPECT_EQ(g.t.video.appId(), g.t.settings.videoAppId);
  EXPECT_EQ(g.t.video.zoneId(), g.t.settings.videoZoneId);
  EXPECT_EQ(g.t.video.requestedZones(), std::vector<std::string>{g.t.settings.videoZoneId});
}

TEST(HintVideos, TheFirstHintShowsTheReadyVideoAndItsCloseOpensTheWalkthrough) {
  InLevel d;
  ASSERT_TRUE(d.g.t.video.fillVideo());
  EXPECT_TRUE(d.g.main->RequestFilled);
  askForHint(d.g);
  EXPECT_TRUE(d.g.t.video.showing());
  EXPECT_TRUE(d.g.main->HINT_PRESSED) << "the clocks stay paused while it plays";
  EXPECT_TRUE(d.g.t.browser.opened.empty());

  // Time alone must not end the hint. The pause lasts until the video's close event, which clears
  // HINT_PRESSED, opens the link and asks for the next video.
  d.g.t.advance(5000);
  EXPECT_TRUE(d.g.main->HINT_PRESSED);
  ASSERT_TRUE(d.g.t.video.closeVideo());
  EXPECT_FALSE(d.g.main->HINT_PRESSED);
  EXPECT_TRUE(d.g.main->SCREEN_DISMISS);
  EXPECT_FALSE(d.g.main->RequestFilled);
  EXPECT_EQ(d.g.t.browser.opened, links(d.g, {1}));
  EXPECT_EQ(d.g.t.video.pendingRequests(), 1) << "a new video for the next visit";
}

TEST(HintVideos, ASecondHintInTheSameVisitOpensTheWalkthroughAtOnce) {
  InLevel d;
  ASSERT_TRUE(d.g.t.video.fillVideo());
  askForHint(d.g);
  ASSERT_TRUE(d.g.t.video.closeVideo());
  // A second video is made ready on purpose. The unchanged show count then proves that the visit's
  // one video is used up, not that none was available.
  ASSERT_TRUE(d.g.t.video.fillVideo());
  const int shows = d.g.t.video.calls().count("show");
  askForHint(d.g);
  EXPECT_EQ(d.g.t.video.calls().count("show"), shows);
  EXPECT_FALSE(d.g.main->HINT_PRESSED);
  EXPECT_EQ(d.g.t.browser.opened, links(d.g, {1, 1}));
}

TEST(HintVideos, WithoutAReadyVideoTheWalkthroughOpensAtOnceAndTheVideoStaysOwed) {
  InLevel d;
  askForHint(d.g);
  EXPECT_FALSE(d.g.main->HINT_PRESSED);
  // SCREEN_DISMISS is set when a video closes, so opening the page without one leaves it false,
  // and the visit's video can still be shown below.
  EXPECT_FALSE(d.g.main->SCREEN_DISMISS);
  EXPECT_EQ(d.g.t.browser.opened, links(d.g, {1}));
  EXPECT_EQ(d.g.t.video.calls().count("show"), 0);

  ASSERT_TRUE(d.g.t.video.fillVideo());
  askForHint(d.g);
  EXPECT_TRUE(d.g.t.video.showing()) << "a later hint shows the video that came meanwhile";
}

// Entering level 3 checks that the link follows the live level's number and not a fixed first
// entry.
TEST(HintVideos, LevelThreesHintOpensTheThirdLink) {
  InLevel d(GameOptions::phone(), 3);
  askForHint(d.g);
  EXPECT_EQ(d.g.t.browser.opened, links(d.g, {3}));
}

// With gameInterPause set, the hint is neither served nor dropped: a video is ready but does not
// show, no page opens, and HINT_PRESSED stays true.
TEST(HintVideos, WhilePlayWaitsForTheNetworkNoVideoShowsAndTheHintStaysAsked) {
  InLevel d;
  ASSERT_TRUE(d.g.t.video.fillVideo());
  d.g.main->gameInterPause = true;
  askForHint(d.g);
  EXPECT_FALSE(d.g.t.video.showing());
  EXPECT_TRUE(d.g.main->HINT_PRESSED);
  EXPECT_TRUE(d.g.t.browser.opened.empty());
}

TEST(HintVideos, WhereTheServiceIsNotSupportedEveryHintOpensTheWalkthrough) {
  GameOptions options = GameOptions::phone();
  Game g(options);
  // Support has to be switched off before the game starts, since the service is configured during
  // start-up.
  g.t.video.setSupported(false);
  g.toLevelSelect();
  g.enterLevel(2);
  EXPECT_FALSE(g.t.video.configured());
  askForHint(g);
  askForHint(g);
  EXPECT_EQ(g.t.browser.opened, links(g, {2, 2}));
}

// As with the adverts, the new request must not come from inside the failure event but on the next
// tick, and after every failure, not just the first.
TEST(HintVideos, AVideoNotFilledIsAskedForAgainOnTheNextTickEachTime) {
  InLevel d;
  for (int failure = 1; failure <= 3; ++failure) {
    const int requests = d.g.t.video.calls().count("request");
    ASSERT_TRUE(d.g.t.video.notFillVideo()) << failure;
    EXPECT_FALSE(d.g.main->RequestFilled);
    EXPECT_EQ(d.g.t.video.calls().count("request"), requests) << "not from inside the event";
    d.g.t.settle();
    EXPECT_EQ(d.g.t.video.calls().count("request"), requests + 1);
  }
}

// A way of making a video unusable after it was reported ready. spoil acts on the service alone,
// so RequestFilled stays true.
struct UnshowableVideo {
  const char* name;
  void (*spoil)(ScriptedVideoAdService&);
};

class AReadyVideoThatCannotShow : public ::testing::TestWithParam<UnshowableVideo> {};

TEST_P(AReadyVideoThatCannotShow, StillServesTheHintAndAsksForAFreshVideo) {
  InLevel d;
  ASSERT_TRUE(d.g.t.video.fillVideo());
  GetParam().spoil(d.g.t.video);
  // This stale flag is the point of the test: the hint tries to show the video and learns only
  // then that it cannot.
  ASSERT_TRUE(d.g.main->RequestFilled) << "the game was not told";
  const int requests = d.g.t.video.calls().count("request");
  askForHint(d.g);
  EXPECT_FALSE(d.g.t.video.showing());
  EXPECT_FALSE(d.g.main->HINT_PRESSED) << "the clocks run again";
  EXPECT_FALSE(d.g.main->RequestFilled);
  // The fresh request comes within the hint call itself; no tick is run before this check.
  EXPECT_EQ(d.g.t.video.calls().count("request"), requests + 1);
  EXPECT_EQ(d.g.t.browser.opened, links(d.g, {1}));

  ASSERT_TRUE(d.g.t.video.fillVideo());
  // Only the Refused case set this; for Expired it is already false. The video then shows in the
  // same visit, so the failed attempt did not count as the visit's video.
  d.g.t.video.refuseShow = false;
  askForHint(d.g);
  EXPECT_TRUE(d.g.t.video.showing()) << "the fresh video serves the next hint";
}

INSTANTIATE_TEST_SUITE_P(
    Shell, AReadyVideoThatCannotShow,
    ::testing::Values(
        UnshowableVideo{"Expired", [](ScriptedVideoAdService& v) { v.expireVideo(); }},
        UnshowableVideo{"Refused", [](ScriptedVideoAdService& v) { v.refuseShow = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantor::shelltest
