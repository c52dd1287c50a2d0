/*
 * Plays clips through an AudioSource in a headless host and reads back what the platform recorded,
 * so clip names and volumes are checked without hearing them. The synthesised clips are checked
 * directly on their samples.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "HostTestSupport.h"
#include "host/AudioSource.h"

namespace host {
namespace {

TEST(Audio, ASourcePlaysItsClipOnlyWhenEnabledAndActive) {
  testing::HeadlessHost h;
  GameObject& object = h.host->scene().createObject("GamePlay");
  auto& source = object.addComponent<AudioSource>();
  EXPECT_FALSE(source.play());  // no clip yet
  source.clip = AudioClip::knock("move");
  source.volume = 0.8f;
  EXPECT_TRUE(source.play());
  source.setEnabled(false);  // the sound switch
  EXPECT_FALSE(source.play());
  source.setEnabled(true);
  object.setActive(false);
  EXPECT_FALSE(source.play());
  // The refused calls left no record: only the one accepted play() is listed.
  ASSERT_EQ(h.platform.playedSounds().size(), 1u);
  EXPECT_EQ(h.platform.playedSounds()[0].clip, "move");
  EXPECT_FLOAT_EQ(h.platform.playedSounds()[0].volume, 0.8f);
}

TEST(Audio, TheHostsVolumeScalesEverySound) {
  testing::HeadlessHost h;
  auto& source = h.host->scene().createObject("GamePlay").addComponent<AudioSource>();
  source.clip = AudioClip::knock("move");
  source.volume = 0.8f;
  struct Case {
    float set;
    float played;
  };
  // The host's volume is held to 0 to 1 and multiplied by the source's 0.8: 0.5 gives 0.4, 7
  // counts as 1, -1 as 0, and NaN plays at full volume.
  for (Case c : {Case{0.5f, 0.4f}, Case{0, 0}, Case{7, 0.8f}, Case{-1, 0}, Case{std::nanf(""), 0.8f}}) {
    h.host->setVolume(c.set);
    // Even a silent sound counts as played and is recorded, so back() is this case's own entry.
    ASSERT_TRUE(source.play());
    EXPECT_FLOAT_EQ(h.platform.playedSounds().back().volume, c.played) << c.set;
  }
}

TEST(Audio, SynthesisedClipsHaveTheirLengthAndStayInRange) {
  auto tone = AudioClip::tone("beep", 440, 0.5f, 1.0f);
  EXPECT_NEAR(tone->seconds(), 0.5, 1e-3);
  auto knock = AudioClip::knock("move");
  EXPECT_NEAR(knock->seconds(), 0.12, 1e-3);
  int peak = 0;
  for (auto s : knock->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 8000);                  // audible
  EXPECT_EQ(tone->samples().front(), 0);  // faded in: no click
}

}  // namespace
}  // namespace host
