#include "platform/services/safe_browser.h"

#include <gtest/gtest.h>

#include "platform/services/testing/recording_browser.h"
#include "platform/services/walkthrough_pages.h"

namespace vantor {
namespace {

BuildSettings linkSettings() {
  BuildSettings settings;
  settings.privacyPolicyUrl = "https://vantor.example/privacy";
  settings.walkthroughUrls = {"", "https://vantor.example/w/1", "https://vantor.example/w/2",
                              "https://vantor.example/w/3"};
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
  for (const std::string url : {"",                            // index 0 of the walkthrough links
                                "http://vantor.example/w/2",   // not https, though configured
                                "https://vantor.example/w/4",  // not configured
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
  useOwnWalkthroughPages(settings, "file:///opt/vantor/art/walkthrough/");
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
    useOwnWalkthroughPages(odd, base);
    EXPECT_FALSE(isPermittedLink(odd.walkthroughUrls[2], odd)) << base;
  }
}

// On the web the pages are the page's own origin's, http on a test server.
TEST(SafeBrowser, OpensTheWebGamesOwnPagesOnItsOrigin) {
  BuildSettings settings = linkSettings();
  settings.walkthroughUrls = {"", "", "", ""};
  useOwnWalkthroughPages(settings, "http://127.0.0.1:8080/walkthrough/");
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

TEST(BuildSettingsOfThisBuild, AreAllPermittedLinks) {
  BuildSettings settings = buildSettings();
  EXPECT_TRUE(isPermittedLink(settings.privacyPolicyUrl, settings));
  // A published walkthrough link is permitted as it stands; without one (empty), the game's own
  // page is, once the platform has placed the pages.
  for (int level = 1; level <= 3; ++level) {
    const std::string& link = settings.walkthroughUrls[level];
    EXPECT_TRUE(link.empty() || isPermittedLink(link, settings)) << level;
  }
  useOwnWalkthroughPages(settings, "file:///opt/vantor/art/walkthrough/");
  for (int level = 1; level <= 3; ++level)
    EXPECT_TRUE(isPermittedLink(settings.walkthroughUrls[level], settings)) << level;
  EXPECT_TRUE(settings.walkthroughUrls[0].empty());
  EXPECT_FALSE(settings.adAppId.empty());
  EXPECT_FALSE(settings.videoZoneId.empty());
}

}  // namespace
}  // namespace vantor
