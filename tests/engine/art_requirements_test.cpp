// The test level's art holds everything the engine requires of a level's art, and the check
// names what a level's art lacks.
#include "engine/art_requirements.h"

#include <gtest/gtest.h>

#include "level_harness.h"

namespace vantor::enginetest {
namespace {

TEST(LevelArtRequirements, TheTestLevelMeetsThem) {
  const SymbolLibrary art = testArt();
  const art::Requirements req = levelArtRequirements(testLevelData());
  EXPECT_GT(req.count(), 100u);
  for (const std::string& fault : req.check(art)) ADD_FAILURE() << fault;
}

TEST(LevelArtRequirements, AMissingInnerClipLabelIsNamed) {
  SymbolLibrary art = testArt();
  art.symbols["T.In2"].labels.clear();
  const auto faults = levelArtRequirements(testLevelData()).check(art);
  ASSERT_FALSE(faults.empty());
  EXPECT_NE(faults.front().find("a1"), std::string::npos) << faults.front();
}

}  // namespace
}  // namespace vantor::enginetest
