/*
 * Puts movement gears on a driven character and checks what they do to it: the coils change
 * numbers on the normal movement state, while the carpet gear opens a movement state of its own. A
 * gear is built under the gears object, told OnAdded, then worn and taken off through the
 * controller's Equip and UnequipSlot, and the test reads the state or the motor afterwards. Some
 * tests call OnEquip and OnUnequip directly, which bypasses the controller and its slots.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "frame/audio/audio_manager.h"
#include "frame/settings/game_settings.h"
#include "template/gear/carpet_movement.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_kinds.h"
#include "template/gear/gear_slot.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

// A course character with a gear controller and a body slot, and a carpet
// state entered while CanEnterCarpet holds.
class GearKindsTest : public CourseFixture {
 protected:
  void SetUp() override {
    CourseFixture::SetUp();
    c_ = SpawnDriven({-20.0f, 0.0f, 20.0f});
    Build([&] {
      carpet_ = &c_.object->AddComponent<CarpetMovement>();
      gears_ = &Create("Gears", &c_.object->transform());
      Create("Body", &gears_->transform()).AddComponentWith<GearSlot>([](GearSlot& s) {
        s.SlotType = CubraSlotType::BODY;
      });
      controller_ = &gears_->AddComponent<GearController>();
    });
    // The two conditions are opposites of one flag, so the same flag value cannot hold both
    // transitions open and send the character back and forth. The flag is read through carpet_
    // whenever a condition is evaluated.
    c_.controller->AddTransition(*c_.normal, *carpet_, [this] { return carpet_->CanEnterCarpet; });
    c_.controller->AddTransition(*carpet_, *c_.normal, [this] { return !carpet_->CanEnterCarpet; });
    Steps(3);
    carpet_->Initialize(c_.normal->blackboard());
  }

  // OnAdded is called by hand because no tool bar is present here to do it. It runs after the gear
  // hangs under the character, and the tests then find normalState and m_movement filled in.
  template <typename T>
  T& AddGear() {
    T* gear = nullptr;
    Build([&] {
      gear = &Create("Gear", &gears_->transform()).AddComponentWith<T>([](T& g) {
        g.EquipSlot = CubraSlotType::BODY;
      });
    });
    gear->OnAdded();
    return *gear;
  }

  TemplateCharacter c_;
  CarpetMovement* carpet_ = nullptr;
  engine::GameObject* gears_ = nullptr;
  GearController* controller_ = nullptr;
};

// The second round would catch a factor applied to an already lowered value: -30 * 0.4 is -12, but
// lowering that again would give -4.8.
TEST_F(GearKindsTest, GravityCoilLowersGravityWithoutCompoundingAndRestoresIt) {
  auto& coil = AddGear<GravityCoilGear>();
  EXPECT_EQ(coil.normalState(), c_.normal);
  for (int round = 0; round < 2; ++round) {
    controller_->Equip(coil);
    EXPECT_FLOAT_EQ(c_.normal->Gravity.y, -30.0f * 0.4f);
    controller_->UnequipSlot(CubraSlotType::BODY);
    EXPECT_FLOAT_EQ(c_.normal->Gravity.y, -30.0f);
  }
  // Worn twice in a row (the slot emptied in between by the bar) stays at 0.4.
  controller_->Equip(coil);
  coil.OnEquip();
  EXPECT_FLOAT_EQ(c_.normal->Gravity.y, -12.0f);
}

// The coil must take back the 5 it added instead of restoring a remembered value. With an upgrade
// of 2 while worn, the speed goes from stable + 5 to stable + 7 and ends at stable + 2; a restored
// value would lose the upgrade.
TEST_F(GearKindsTest, SpeedCoilRemovesExactlyItsOwnBoostAfterAnUpgradeInBetween) {
  auto& coil = AddGear<SpeedCoilGear>();
  const float stable = c_.normal->MaxStableMoveSpeed;
  const float air = c_.normal->MaxAirMoveSpeed;
  const float sharpness = c_.normal->StableMovementSharpness;
  const float airAcceleration = c_.normal->AirAccelerationSpeed;
  controller_->Equip(coil);
  EXPECT_FLOAT_EQ(c_.normal->MaxStableMoveSpeed, stable + 5.0f);
  EXPECT_FLOAT_EQ(c_.normal->MaxAirMoveSpeed, air + 5.0f);
  EXPECT_FLOAT_EQ(c_.normal->StableMovementSharpness, sharpness + 5.0f);
  EXPECT_FLOAT_EQ(c_.normal->AirAccelerationSpeed, airAcceleration + 5.0f);
  c_.normal->MaxStableMoveSpeed += 2.0f;  // an upgrade while worn
  controller_->UnequipSlot(CubraSlotType::BODY);
  EXPECT_FLOAT_EQ(c_.normal->MaxStableMoveSpeed, stable + 2.0f);
  EXPECT_FLOAT_EQ(c_.normal->MaxAirMoveSpeed, air);
  EXPECT_FLOAT_EQ(c_.normal->StableMovementSharpness, sharpness);
  EXPECT_FLOAT_EQ(c_.normal->AirAccelerationSpeed, airAcceleration);
}

// The character has neither a movement state nor a gear controller, so the hooks are called
// directly. Equipping and unequipping must both cope with a null normalState.
TEST_F(GearKindsTest, CoilsOnACharacterWithoutNormalMovementLogAndDoNothing) {
  engine::GameObject* lone = nullptr;
  GravityCoilGear* gravity = nullptr;
  SpeedCoilGear* speed = nullptr;
  Build([&] {
    lone = &Create("Lone");
    auto& holder = Create("Gears", &lone->transform());
    gravity = &Create("G", &holder.transform()).AddComponent<GravityCoilGear>();
    speed = &Create("S", &holder.transform()).AddComponent<SpeedCoilGear>();
  });
  gravity->OnAdded();
  speed->OnAdded();
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "no normal movement state"));
  gravity->OnEquip();
  speed->OnEquip();
  speed->OnUnequip();
  gravity->OnUnequip();
  EXPECT_EQ(gravity->normalState(), nullptr);
}

TEST_F(GearKindsTest, CarpetFliesWhereTheCameraLooksWithGroundSnappingOffAndBackOn) {
  auto& carpetGear = AddGear<CarpetGear>();
  EXPECT_EQ(carpetGear.m_movement.Get(), carpet_);
  const float ground = c_.motor->transientPosition().y;
  controller_->Equip(carpetGear);
  EXPECT_TRUE(carpet_->CanEnterCarpet);
  // The test points the "camera" up and ahead.
  EveryFrame([this] {
    // Forward and up are perpendicular, as 1 * 1 + 1 * -1 is 0. The input is set again for every
    // frame, so the flight keeps its direction over all the steps.
    c_.input().CameraForward = glm::normalize(Vec3(0.0f, 1.0f, 1.0f));
    c_.input().CameraUp = glm::normalize(Vec3(0.0f, 1.0f, -1.0f));
    c_.input().MoveInput = {0.0f, 0.0f, 1.0f};
  });
  Steps(2);
  EXPECT_EQ(c_.current(), carpet_);
  EXPECT_FALSE(c_.motor->groundSnapping());
  Steps(10);
  const Vec3 velocity = c_.motor->velocity();
  EXPECT_NEAR(glm::length(velocity), 30.0f, 0.5f);
  // A normalized (0, 1, 1) has a y of about 0.707, so a speed of 30 climbs at about 21.
  EXPECT_GT(velocity.y, 15.0f);  // up, along the camera
  EXPECT_GT(c_.motor->transientPosition().y, ground + 2.0f);

  controller_->UnequipSlot(CubraSlotType::BODY);
  EXPECT_FALSE(carpet_->CanEnterCarpet);
  Steps(2);
  EXPECT_EQ(c_.current(), c_.normal);
  EXPECT_TRUE(c_.motor->groundSnapping());
}

}  // namespace
}  // namespace tmpl::testing

namespace tmpl::testing {
namespace {

TEST_F(GearKindsTest, ThePlayerHearsTheCoilsAndABotDoesNot) {
  // Sound is switched on first, so silence in the bot's round cannot come from the setting.
  frame::GameSettings::SoundOn = true;
  auto boing = engine::MakeAudioClip("boing", 0.3f);
  auto whoosh = engine::MakeAudioClip("whoosh", 0.3f);
  Build([&] {
    auto& audio = Create("Audio");
    auto& source = Create("Sound", &audio.transform()).AddComponent<engine::AudioSource>();
    audio.AddComponentWith<frame::AudioManager>(
        [&](frame::AudioManager& a) { a.soundSources = {&source}; });
  });
  auto plays = [this](const std::string& clip) {
    return static_cast<int>(runtime().Service<engine::AudioMixer>().EventsFor(clip).size());
  };
  for (bool player : {false, true}) {
    SCOPED_TRACE(player);
    c_.object->SetTag(player ? "Player" : "Bot");
    auto& gravity = AddGear<GravityCoilGear>();
    gravity.m_boing = boing;
    auto& speed = AddGear<SpeedCoilGear>();
    // The only slot is BODY and the gravity coil takes it, so this coil is worn by calling OnEquip
    // directly.
    speed.EquipSlot = CubraSlotType::HAND_RIGHT;
    speed.m_equipSound = whoosh;
    // The counts are taken afresh in each round, so events from an earlier round do not matter.
    const int boings = plays("boing");
    const int whooshes = plays("whoosh");
    controller_->Equip(gravity);
    speed.OnEquip();
    c_.normal->OnJumpPerformed.Raise();
    EXPECT_EQ(plays("boing"), boings + (player ? 1 : 0));
    EXPECT_EQ(plays("whoosh"), whooshes + (player ? 1 : 0));
    controller_->UnequipSlot(CubraSlotType::BODY);
    speed.OnUnequip();
    c_.normal->OnJumpPerformed.Raise();  // the jump sound went with the coil
    EXPECT_EQ(plays("boing"), boings + (player ? 1 : 0));
  }
}

}  // namespace
}  // namespace tmpl::testing
