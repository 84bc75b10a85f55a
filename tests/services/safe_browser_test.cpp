#include "platform/services/safe_browser.h"

#include <gtest/gtest.h>

#include "platform/services/testing/recording_browser.h"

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

TEST(BuildSettingsOfThisBuild, AreAllPermittedLinks) {
  const BuildSettings settings = buildSettings();
  EXPECT_TRUE(isPermittedLink(settings.privacyPolicyUrl, settings));
  for (int level = 1; level <= 3; ++level)
    EXPECT_TRUE(isPermittedLink(settings.walkthroughUrls[level], settings)) << level;
  EXPECT_TRUE(settings.walkthroughUrls[0].empty());
  EXPECT_FALSE(settings.adAppId.empty());
  EXPECT_FALSE(settings.videoZoneId.empty());
}

}  // namespace
}  // namespace vantor
