#include "platform/services/safe_browser.h"

#include <gtest/gtest.h>

#include "platform/services/testing/recording_browser.h"
#include "platform/services/walkthrough_pages.h"

namespace vantor {
namespace {

BuildSettings linkSettings() {
  BuildSettings settings;
  settings.privacyPolicyUrl = "https://vantor.example/privacy";
  settings.walkthroughUrls = {{1, "https://vantor.example/w/1"},
                              {2, "https://vantor.example/w/2"},
                              {3, "https://vantor.example/w/3"}};
  return settings;
}

TEST(SafeBrowser, OpensTheLinksOfTheBuild) {
  const BuildSettings settings = linkSettings();
  RecordingBrowser system;
  SafeBrowser browser(settings, system);
  browser.open("https://vantor.example/privacy");
  browser.open("https://vantor.example/w/3");
  EXPECT_EQ(system.opened, (std::vector<std::string>{"https://vantor.example/privacy",
                                                     "https://vantor.example/w/3"}));
}

// Whoever listens hears of every link that did not open: refused here, or failed in the system.
TEST(SafeBrowser, PassesOnEveryLinkThatDidNotOpen) {
  const BuildSettings settings = linkSettings();
  RecordingBrowser system;
  SafeBrowser browser(settings, system);
  std::vector<std::string> failed;
  browser.onFailure([&](const std::string& url) { failed.push_back(url); });
  ::testing::internal::CaptureStderr();
  browser.open("https://vantor.example/not-a-setting");
  ::testing::internal::GetCapturedStderr();
  system.failing = true;
  browser.open("https://vantor.example/w/1");
  system.failing = false;
  browser.open("https://vantor.example/w/2");
  EXPECT_EQ(failed, (std::vector<std::string>{"https://vantor.example/not-a-setting",
                                              "https://vantor.example/w/1"}));
  EXPECT_EQ(system.opened, std::vector<std::string>{"https://vantor.example/w/2"});
}

TEST(SafeBrowser, RefusesEverythingElseWithAWarning) {
  BuildSettings settings = linkSettings();
  settings.walkthroughUrls[2] = "http://vantor.example/w/2";  // a build setting, but not https
  RecordingBrowser system;
  SafeBrowser browser(settings, system);
  for (const std::string url : {"",                                  // a level without a page
                                "http://vantor.example/w/2",         // not https, though configured
                                "https://vantor.example/w/4",        // not configured
                                "https://vantor.example/privacy ",   // trailing space
                                "https://vantor.example/privacy\n",  // control character
                                "https://vantor.example/privacy/../x", "file:///etc/passwd",
                                "javascript:alert(1)", "HTTPS://evil.example/"}) {
    ::testing::internal::CaptureStderr();
    browser.open(url);
    const std::string warning = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warning.find("refused"), std::string::npos) << url;
    EXPECT_EQ(warning.find('\n'), warning.size() - 1) << "one line, whatever the address holds";
  }
  EXPECT_TRUE(system.opened.empty());
}

TEST(SafeBrowser, TheSchemeIsComparedWithoutRegardToCaseOnlyForTheHttpsCheck) {
  BuildSettings settings = linkSettings();
  settings.privacyPolicyUrl = "HTTPS://vantor.example/privacy";
  EXPECT_TRUE(isPermittedLink("HTTPS://vantor.example/privacy", settings));
  EXPECT_FALSE(isPermittedLink("https://vantor.example/privacy", settings));
}

// The game's own pages, as the desktop places them: the published links stay, the levels without
// one get their page in the folder, and the rule opens exactly those pages.
TEST(SafeBrowser, OpensTheGamesOwnWalkthroughPagesAndNothingElseThere) {
  BuildSettings settings = linkSettings();
  settings.walkthroughUrls[2] = "";
  settings.walkthroughUrls[3] = "";
  useOwnWalkthroughPages(settings, "file:///opt/vantor/art/walkthrough/", 3);
  EXPECT_EQ(settings.walkthroughUrls[1], "https://vantor.example/w/1");
  EXPECT_EQ(settings.walkthroughUrls[2], "file:///opt/vantor/art/walkthrough/level-2.html");
  EXPECT_TRUE(isPermittedLink("file:///opt/vantor/art/walkthrough/level-2.html", settings));
  EXPECT_TRUE(isPermittedLink("file:///opt/vantor/art/walkthrough/level-3.html", settings));
  for (const std::string url :
       {"file:///opt/vantor/art/walkthrough/level-1.html",  // level 1 has its published page
        "file:///opt/vantor/art/walkthrough/level-4.html", "file:///opt/vantor/art/walkthrough/",
        "file:///opt/vantor/art/walkthrough/../../../etc/passwd",
        "file:///opt/vantor/art/walkthrough/level-2.html ", "file:///etc/passwd",
        "http://vantor.example/w/1"}) {
    EXPECT_FALSE(isPermittedLink(url, settings)) << url;
  }
  // A folder of own pages that is not an address the platform gives is no folder at all.
  for (const std::string base : {"javascript:alert(1)//", "/opt/vantor/", "file:///opt/vantor"}) {
    BuildSettings odd = linkSettings();
    odd.walkthroughUrls[2] = "";
    useOwnWalkthroughPages(odd, base, 3);
    EXPECT_FALSE(isPermittedLink(odd.walkthroughUrls[2], odd)) << base;
  }
}

// On the web the pages are the page's own origin's, http on a test server.
TEST(SafeBrowser, OpensTheWebGamesOwnPagesOnItsOrigin) {
  BuildSettings settings = linkSettings();
  settings.walkthroughUrls.clear();
  useOwnWalkthroughPages(settings, "http://127.0.0.1:8080/walkthrough/", 3);
  EXPECT_TRUE(isPermittedLink("http://127.0.0.1:8080/walkthrough/level-1.html", settings));
  EXPECT_FALSE(isPermittedLink("http://127.0.0.1:8080/index.html", settings));
}

TEST(FileFolderAddress, IsAnAbsoluteFileAddressWithUnsafeBytesEncoded) {
  EXPECT_EQ(fileFolderAddress("/opt/vantor/walkthrough"), "file:///opt/vantor/walkthrough/");
  EXPECT_EQ(fileFolderAddress("/home/a b/Spiele#1/ü/"), "file:///home/a%20b/Spiele%231/%C3%BC/");
  EXPECT_EQ(fileFolderAddress("/x/./y/../z"), "file:///x/z/");
  const std::string relative = fileFolderAddress("walkthrough");
  EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
  EXPECT_EQ(relative.substr(relative.size() - 13), "/walkthrough/") << relative;
}

// Each level's link is asked by its number: the published one, else none until the platform has
// placed the game's own pages, which it does for every level of the list, however many.
TEST(SafeBrowser, ALevelsLinkIsItsPublishedPageElseItsOwnPageOnceThePagesArePlaced) {
  BuildSettings settings = linkSettings();
  settings.walkthroughUrls.erase(3);
  EXPECT_EQ(settings.walkthroughUrl(1), "https://vantor.example/w/1");
  EXPECT_EQ(settings.walkthroughUrl(3), "");
  EXPECT_EQ(settings.walkthroughUrl(0), "");
  EXPECT_TRUE(lacksWalkthroughPages(settings, 3));
  EXPECT_FALSE(lacksWalkthroughPages(settings, 2));

  useOwnWalkthroughPages(settings, "file:///opt/vantor/walkthrough/", 5);
  EXPECT_FALSE(lacksWalkthroughPages(settings, 5));
  EXPECT_EQ(settings.walkthroughUrl(2), "https://vantor.example/w/2");
  for (int level : {3, 4, 5}) {
    const std::string own =
        "file:///opt/vantor/walkthrough/level-" + std::to_string(level) + ".html";
    EXPECT_EQ(settings.walkthroughUrl(level), own);
    EXPECT_TRUE(isPermittedLink(own, settings)) << own;
  }
  EXPECT_EQ(settings.walkthroughUrl(6), "") << "no sixth level";
  EXPECT_FALSE(isPermittedLink("file:///opt/vantor/walkthrough/level-6.html", settings));
  EXPECT_FALSE(isPermittedLink("file:///opt/vantor/walkthrough/level-0.html", settings));
}

TEST(BuildSettingsOfThisBuild, AreAllPermittedLinks) {
  BuildSettings settings = buildSettings();
  EXPECT_TRUE(isPermittedLink(settings.privacyPolicyUrl, settings));
  // A published walkthrough link is permitted as it stands, and belongs to a level; a level
  // without one gets the game's own page once the platform has placed the pages.
  for (const auto& [level, link] : settings.walkthroughUrls) {
    EXPECT_GE(level, 1);
    EXPECT_TRUE(isPermittedLink(link, settings)) << level;
  }
  const int levels = 3;  // a game of three levels; the build may publish links for fewer
  useOwnWalkthroughPages(settings, "file:///opt/vantor/art/walkthrough/", levels);
  for (int level = 1; level <= levels; ++level)
    EXPECT_TRUE(isPermittedLink(settings.walkthroughUrl(level), settings)) << level;
  EXPECT_EQ(settings.walkthroughUrls.count(0), 0u);
  EXPECT_FALSE(settings.adAppId.empty());
  EXPECT_FALSE(settings.videoZoneId.empty());
}

}  // namespace
}  // namespace vantor
