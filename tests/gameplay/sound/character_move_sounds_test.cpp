/*
 * Checks which sounds a walking and jumping character starts and stops, by counting the events the
 * mixer has recorded. The fixture sets up the audio manager, a test course and a character, then
 * adds the sound component wired to that character's motor and movement state. The test writes to
 * the character's input, runs fixed steps and compares counts. The event list is not cleared in
 * between, so the expected counts grow through the test.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "gameplay/sound/character_move_sounds.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "tests/frame/popup_test_support.h"

namespace gameplay::testing {
namespace {

using engine::AudioEventKind;

class CharacterMoveSoundsTest : public frame::testing::UiFrameFixture {
 protected:
  void SetUp() override {
    UiFrameFixture::SetUp();
    audio_ = &MakeAudio();
    // The audio manager and its jump clip are in place before the component that plays them is
    // added.
    audio_->m_jumpSound = engine::MakeAudioClip("jump", 0.3f);
    const tmpl::TestCourse course = tmpl::BuildTestCourse(runtime());
    tmpl::TemplateCharacterOptions options;
    options.player = false;
    options.position = {-20.0f, 0.0f, -30.0f};  // open ground
    options.trussLayer = course.trussLayer;
    options.interpolate = false;
    options.visible = false;
    character_ = tmpl::SpawnTemplateCharacter(runtime(), options);
    Build([&] {
      sounds_ = &character_.object->AddComponentWith<CharacterMoveSounds>([&](CharacterMoveSounds& s) {
        s.m_motor = engine::Ref<engine::CharacterMotor>(character_.motor);
        s.m_movement = engine::Ref<tmpl::NormalMovementState>(character_.normal);
      });
    });
    // 20 steps of 0.02 s are 0.4 s. Without them the character might still be falling when the
    // test expects it to stand.
    Steps(20);  // settles on the ground
  }
  // The fixed step ties a step count to a time: 30 steps are 0.6 s of movement.
  void Steps(int n) { Step(n, 0.02f); }
  int Count(AudioEventKind kind, const std::string& clip) {
    int n = 0;
    for (const engine::AudioEvent& e : mixer().EventsFor(clip)) n += e.kind == kind ? 1 : 0;
    return n;
  }

  frame::AudioManager* audio_ = nullptr;
  tmpl::TemplateCharacter character_;
  CharacterMoveSounds* sounds_ = nullptr;
};

TEST_F(CharacterMoveSoundsTest, FootstepsLoopWhileWalkingOnTheGroundAndSwitchOnlyOnChange) {
  EXPECT_FALSE(sounds_->walking());
  EXPECT_EQ(Count(AudioEventKind::Play, "footstep"), 0);

  character_.input().MoveInput = {0.0f, 0.0f, 1.0f};
  Steps(30);
  EXPECT_TRUE(sounds_->walking());
  // Started once, not once a frame.
  EXPECT_EQ(Count(AudioEventKind::Play, "footstep"), 1);

  // A jump: the jump sound, and no footsteps in the air.
  character_.input().JumpPressed = true;
  // 0.16 s after the press the character is still in the air, so the footstep loop must have been
  // stopped once. The move input is still held, so being airborne is what ends it.
  Steps(8);
  EXPECT_EQ(Count(AudioEventKind::PlayOneShot, "jump"), 1);
  EXPECT_FALSE(sounds_->walking());
  EXPECT_EQ(Count(AudioEventKind::Stop, "footstep"), 1);
  Steps(40);  // landed, still walking
  EXPECT_TRUE(sounds_->walking());
  EXPECT_EQ(Count(AudioEventKind::Play, "footstep"), 2);

  character_.input().MoveInput = engine::Vec3(0.0f);
  Steps(30);
  EXPECT_FALSE(sounds_->walking());
  EXPECT_EQ(Count(AudioEventKind::Stop, "footstep"), 2);
  // Standing still must not send Stop again on each frame, so the count stays at two.
  Steps(30);
  EXPECT_EQ(Count(AudioEventKind::Stop, "footstep"), 2);
  EXPECT_EQ(Count(AudioEventKind::PlayOneShot, "jump"), 1);
}

}  // namespace
}  // namespace gameplay::testing
