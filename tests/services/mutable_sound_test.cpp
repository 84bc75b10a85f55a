// The player's sound switch: muted, nothing reaches the sound and what played stops.
#include "platform/services/mutable_sound.h"

#include <gtest/gtest.h>

#include "platform/services/testing/recording_sound.h"

namespace vantor {
namespace {

TEST(MutableSound, MutedPlaysNothingAndStopsWhatPlays) {
  RecordingSound real;
  MutableSound sound(real);
  sound.play("Button");
  sound.toggle();
  EXPECT_TRUE(sound.muted());
  EXPECT_EQ(real.stopAllCalls, 1);
  sound.play("Refuse");
  sound.toggle();
  sound.play("Pickup");
  EXPECT_EQ(real.played, (std::vector<std::string>{"Button", "Pickup"}));

  RecordingSound quiet;
  MutableSound startedMuted(quiet, /*muted=*/true);
  startedMuted.play("Open");
  EXPECT_TRUE(quiet.played.empty());
}

}  // namespace
}  // namespace vantor
