/*
 * Polls a network object with times chosen by the test and counts how often it reads the
 * interfaces and how often it reports a change. The reader returns the fixture's own list, so a
 * test alters that list, polls at a later time and looks at the counters.
 */
#include <gtest/gtest.h>

#include "platform/services/polling_network.h"

namespace vantor {
namespace {

// The system's interfaces as the test sets them, and how often they were read.
class NetworkPollTest : public ::testing::Test {
 protected:
  std::vector<NetworkInterfaceInfo> system_{{"wlan0", true}, {"rmnet0", false}};
  int reads_ = 0;
  // Must stay declared after system_ and reads_: the interfaces are known before the first poll,
  // so the reader already runs during construction and uses both.
  PollingNetwork network_{[this] {
    ++reads_;
    return system_;
  }};
  Owner owner_;
  int changes_ = 0;

  void SetUp() override {
    network_.onChange(owner_, [this] { ++changes_; });
  }
};

TEST_F(NetworkPollTest, KnowsTheInterfacesBeforeTheFirstPoll) {
  EXPECT_TRUE(network_.supported());
  EXPECT_EQ(network_.interfaces().size(), 2u);
}

TEST_F(NetworkPollTest, LooksAtTheSystemAtMostOnceASecond) {
  const int before = reads_;
  network_.poll(0);
  // Polls at 16, 32 and so on up to 992, all within a second of the look at 0; the one at 1000
  // reads again.
  for (long long t = 16; t < 1000; t += 16) network_.poll(t);
  EXPECT_EQ(reads_, before + 1);
  network_.poll(1000);
  EXPECT_EQ(reads_, before + 2);
}

TEST_F(NetworkPollTest, FiresOnlyWhenTheListOrAFlagChanges) {
  network_.poll(0);
  EXPECT_EQ(changes_, 0) << "nothing changed since construction";

  system_[0].active = false;  // the Wi-Fi drops
  network_.poll(500);
  EXPECT_EQ(changes_, 0) << "not looked at within the second";
  network_.poll(1000);
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(network_.interfaces()[1].active);

  network_.poll(2000);
  EXPECT_EQ(changes_, 1) << "the same list again is no change";

  std::reverse(system_.begin(), system_.end());  // another order, same set
  network_.poll(3000);
  EXPECT_EQ(changes_, 1);

  system_.push_back({"eth0", true});
  network_.poll(4000);
  EXPECT_EQ(changes_, 2);
}

TEST_F(NetworkPollTest, SubscribingTwiceLeavesOneSubscriptionAndRemovingEndsIt) {
  network_.onChange(owner_, [this] { changes_ += 10; });
  system_.clear();
  network_.poll(0);
  // 10 and not 11: the second callback took the place of the one from SetUp.
  EXPECT_EQ(changes_, 10);

  network_.removeOnChange(owner_);
  system_.push_back({"wlan0", true});
  network_.poll(1000);
  EXPECT_EQ(changes_, 10);
}

TEST_F(NetworkPollTest, ADroppedOwnerHearsNothing) {
  Owner popup;
  int heard = 0;
  network_.onChange(popup, [&] { ++heard; });
  popup.drop();
  system_.clear();
  network_.poll(0);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(changes_, 1);
}

}  // namespace
}  // namespace vantor
