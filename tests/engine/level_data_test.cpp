// A level's completion table from its two short lists, and the data check that refuses a
// hotspot left out of both.
#include <gtest/gtest.h>

#include <string>

#include "engine/level_data_builders.h"
#include "test_level.h"

namespace vantor {
namespace {

constexpr CompletesWithItems kByItems[]{{1, {4, 2}}, {3, {5}}};
constexpr CompletesWithFlag kByFlag[]{{2, 7}, {4, 9}};

TEST(CompletionTable, EachHotspotFromItsList) {
  const Numbered<Rule> rules = completionTable(5, kByItems, kByFlag);
  ASSERT_EQ(rules.count(), 5);
  EXPECT_EQ(rules[1], (Rule{Condition::itemTaken(4), Condition::itemTaken(2)}));  // in its order
  EXPECT_EQ(rules[2], Rule{Condition::flag(7)});
  EXPECT_EQ(rules[3], Rule{Condition::itemTaken(5)});
  EXPECT_EQ(rules[4], Rule{Condition::flag(9)});
  EXPECT_TRUE(rules[5].empty());  // named in neither list
}

TEST(CompletionTable, HotspotsOutsideTheLevelAreLeftOut) {
  constexpr CompletesWithFlag outside[]{{0, 1}, {6, 1}};
  const Numbered<Rule> rules = completionTable(5, {}, outside);
  for (const Rule& rule : rules) EXPECT_TRUE(rule.empty());
}

TEST(CompletionTable, TheDataCheckNamesAnEmptyRule) {
  LevelData d = enginetest::testLevelData();
  EXPECT_EQ(checkLevelData(d), std::vector<std::string>{});
  d.completionRules[6].clear();
  const std::vector<std::string> faults = checkLevelData(d);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("completion rule of hotspot 6 is empty"), std::string::npos)
      << faults[0];
}

}  // namespace
}  // namespace vantor
