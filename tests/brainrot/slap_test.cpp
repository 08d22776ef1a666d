/*
 * Follows a slap from the hitbox to its effects. A hitbox that touches a collider looks up a
 * receiver for it, and the receiver passes a push on to its listeners: a recorder in these tests,
 * the vibration, or the setup that sends a racer into its ragdoll. The gear decides when the
 * hitbox is open. Trigger handlers, gear ticks and slaps are called directly, so results depend on
 * the steps a test takes and not on physical contact. The registry must exist before receivers are
 * created, so the shared fixture builds it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brainrot/slap/ragdoll_state.h"
#include "brainrot/slap/slap_character_state_setup.h"
#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "brainrot/slap/slap_vibration.h"
#include "brainrot/slap/slappable.h"
#include "brainrot/slap/slappable_registry.h"
#include "device/device_services.h"
#include "device/system/local_device_info.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "frame/constants/game_constants.h"
#include "frame/settings/game_settings.h"
#include "template/course/template_character.h"
#include "template/gear/gear_controller.h"
#include "template/shield/shield_component.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/trace_capture.h"

namespace brainrot {
namespace {

// Holds the builders for receivers and hitboxes. The ragdoll tests derive from it to get the same
// registry.
class SlapTest : public frame::testing::FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    Build([&] { Create("Registry").AddComponent<SlappableRegistry>(); });
  }
  void TearDown() override {
    // The setting is static and outlives a test, so it is put back here; otherwise a test that
    // turned it on would change the ones after it.
    frame::GameSettings::VibrationOn = false;
    FrameFixture::TearDown();
  }

  // A collider with a receiver that counts the forces it gets.
  struct Target {
    engine::GameObject* go = nullptr;
    engine::BoxCollider* collider = nullptr;
    Slappable* slappable = nullptr;
    std::vector<engine::Vec3> forces;
  };
  // The tag matters to the shield: only a target tagged as the player is spared, so the default
  // makes an ordinary opponent.
  Target& MakeTarget(const std::string& name, const std::string& tag = "Bot") {
    // Each target has its own heap allocation. Tests keep references and the listener keeps a raw
    // pointer, and both must stay valid when a later call makes the vector grow.
    auto& t = targets_.emplace_back(std::make_unique<Target>());
    Build([&] {
      t->go = &Create(name);
      t->go->SetTag(tag);
      t->collider = &t->go->AddComponent<engine::BoxCollider>();
      t->slappable = &t->go->AddComponent<Slappable>();
    });
    Target* raw = t.get();
    connections_.push_back(
        raw->slappable->OnAttempSlapped.Connect([raw](engine::Vec3 f) { raw->forces.push_back(f); }));
    return *raw;
  }

  // An owner facing +x with a hitbox of strength 10.
  SlapHitbox& MakeHitbox(engine::Collider*& ownerCollider) {
    SlapHitbox* hitbox = nullptr;
    Build([&] {
      engine::GameObject& owner = Create("Attacker");
      // The push follows the owner's facing, so the rotation fixes the direction a test can
      // expect.
      owner.transform().SetRotation(engine::LookRotation(engine::Vec3(1.0f, 0.0f, 0.0f)));
      ownerCollider = &owner.AddComponent<engine::BoxCollider>();
      engine::GameObject& box = Create("Hitbox", &owner.transform());
      auto& trigger = box.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.SetTrigger(true);
      });
      hitbox = &box.AddComponentWith<SlapHitbox>([&](SlapHitbox& h) {
        h.Owner = engine::Ref<engine::Collider>(ownerCollider);
        h.Hitbox = engine::Ref<engine::Collider>(&trigger);
        h.m_hitStrength = 10.0f;
      });
    });
    return *hitbox;
  }

  // Declared before the connections, so it is destroyed after them: a listener is cut off before
  // the target it writes to is gone.
  std::vector<std::unique_ptr<Target>> targets_;
  std::vector<engine::ScopedConnection> connections_;
};

TEST_F(SlapTest, HitboxSlapsOnlyRegisteredOthersWithTheOwnersPush) {
  frame::testing::TraceCapture trace;
  engine::Collider* ownerCollider = nullptr;
  SlapHitbox& hitbox = MakeHitbox(ownerCollider);
  Target& bot = MakeTarget("Bot1");
  engine::BoxCollider* stranger = nullptr;
  Build([&] { stranger = &Create("Crate").AddComponent<engine::BoxCollider>(); });
  // The owner also carries a receiver: its own hitbox must still pass it over.
  Slappable* ownReceiver = nullptr;
  Build([&] { ownReceiver = &ownerCollider->gameObject().AddComponent<Slappable>(); });
  int ownSlaps = 0;
  auto own = ownReceiver->OnAttempSlapped.Connect([&](engine::Vec3) { ++ownSlaps; });

  // The push is tilted up by 0.2, brought to length 1 and scaled by the strength: about (9.81,
  // 1.96, 0).
  const engine::Vec3 expected = glm::normalize(engine::Vec3(1.0f, 0.2f, 0.0f)) * 10.0f;
  struct Case {
    const char* what;
    engine::Collider* collider;
    int botSlaps;
  };
  // The count is the bot's running total after each contact, so the bot has to come last; the
  // first two rows show that nothing reached it by mistake.
  const std::vector<Case> cases = {
      {"owner's own collider", ownerCollider, 0},
      {"collider with no receiver", stranger, 0},
      {"registered bot", bot.collider, 1},
  };
  for (const Case& c : cases) {
    hitbox.OnTriggerEnter(*c.collider);
    EXPECT_EQ(static_cast<int>(bot.forces.size()), c.botSlaps) << c.what;
  }
  EXPECT_EQ(ownSlaps, 0);
  ASSERT_EQ(bot.forces.size(), 1u);
  EXPECT_NEAR(bot.forces[0].x, expected.x, 1e-4f);
  EXPECT_NEAR(bot.forces[0].y, expected.y, 1e-4f);
  EXPECT_NEAR(bot.forces[0].z, expected.z, 1e-4f);
  // The trace names the slapped object and the attacker, which is the hitbox's owner and not the
  // hitbox object.
  EXPECT_NE(trace.Text().find("game slap Bot1 attacker=Attacker"), std::string::npos) << trace.Text();
}

// The shield belongs to the player alone: while it is up, a bot touched by the same hitbox still
// gets its push.
TEST_F(SlapTest, ShieldedPlayerIsSparedWhileABotHitTogetherIsSlapped) {
  engine::Collider* ownerCollider = nullptr;
  SlapHitbox& hitbox = MakeHitbox(ownerCollider);
  Target& player = MakeTarget("Player", std::string(frame::GameConstants::PlayerTag));
  Target& bot = MakeTarget("Bot1");
  tmpl::ShieldComponent* shield = nullptr;
  Build([&] { shield = &Create("Shield").AddComponent<tmpl::ShieldComponent>(); });
  shield->SetShield(true);
  hitbox.OnTriggerEnter(*player.collider);
  hitbox.OnTriggerEnter(*bot.collider);
  EXPECT_TRUE(player.forces.empty());
  EXPECT_EQ(bot.forces.size(), 1u);
  shield->SetShield(false);
  // The same contact is repeated with the shield down, which proves that the shield alone held
  // back the first one.
  hitbox.OnTriggerEnter(*player.collider);
  EXPECT_EQ(player.forces.size(), 1u);
}

TEST_F(SlapTest, DestroyedReceiverIsUnregisteredAndNeverReached) {
  engine::Collider* ownerCollider = nullptr;
  SlapHitbox& hitbox = MakeHitbox(ownerCollider);
  Target& bot = MakeTarget("Bot1");
  // Only the receiver component is destroyed. The collider and its object live on, so the pointer
  // stays usable as a lookup key and as a contact.
  engine::Collider* collider = bot.collider;
  EXPECT_EQ(SlappableRegistry::TryGet(*collider), bot.slappable);
  runtime().Destroy(*bot.slappable);
  // A frame has to pass for the destruction to take effect before the registry is asked again.
  Step();
  EXPECT_EQ(SlappableRegistry::TryGet(*collider), nullptr);
  EXPECT_TRUE(SlappableRegistry::Registered().empty());
  hitbox.OnTriggerEnter(*collider);  // must not reach the destroyed receiver
  EXPECT_TRUE(bot.forces.empty());
}

TEST_F(SlapTest, VibratesFiftyMillisecondsPerSlap) {
  frame::GameSettings::VibrationOn = true;
  Target& bot = MakeTarget("Bot1");
  Build([&] { bot.go->AddComponent<SlapVibration>(); });
  Step();
  // The count is compared with its earlier value, so the check does not depend on the log being
  // empty.
  const std::size_t before = device::DeviceServices::LocalSystem()->Vibrations().size();
  bot.slappable->ReceiveSlap(engine::Vec3(1.0f));
  const auto& v = device::DeviceServices::LocalSystem()->Vibrations();
  ASSERT_EQ(v.size(), before + 1);
  EXPECT_EQ(v.back(), 50);
}

// The gear on a character with a gear controller: the swing opens the
// hitbox for 0.5 s of ticks; unequipping or disabling closes it at once.
TEST_F(SlapTest, GearHitboxOpensForHalfASecondAndClosesOnUnequipOrDisable) {
  SlapGear* gear = nullptr;
  tmpl::GearController* controller = nullptr;
  engine::BoxCollider* trigger = nullptr;
  engine::BoxCollider* body = nullptr;
  SlapHitbox* hitbox = nullptr;
  Build([&] {
    // The gear sits two levels below the character, under the object with the gear controller, and
    // has to find the character's body from there.
    engine::GameObject& character = Create("Slapper");
    body = &character.AddComponent<engine::BoxCollider>();
    engine::GameObject& gears = Create("Gears", &character.transform());
    controller = &gears.AddComponent<tmpl::GearController>();
    engine::GameObject& gearObject = Create("SlapGear", &gears.transform());
    trigger = &gearObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& c) {
      c.SetTrigger(true);
      // The trigger starts disabled, so finding it enabled later is the work of the swing.
      c.SetEnabled(false);
    });
    // Owner is left unset on purpose: OnAdded is expected to fill it with the character's
    // collider.
    hitbox = &gearObject.AddComponentWith<SlapHitbox>(
        [&](SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(trigger); });
    gear = &gearObject.AddComponentWith<SlapGear>(
        [&](SlapGear& g) { g.m_hitbox = engine::Ref<SlapHitbox>(hitbox); });
  });
  gear->OnAdded();
  EXPECT_EQ(hitbox->Owner.Get(), body);

  gear->GearAction();
  EXPECT_TRUE(gear->HitboxOn);
  EXPECT_TRUE(trigger->enabled());
  // Three ticks make 0.375 s, still open; the fourth reaches 0.5 s and closes it. Steps of 0.125
  // are exact in floating point, so the border is hit without rounding error.
  for (int i = 0; i < 3; ++i) gear->Tick(0.125f);
  EXPECT_TRUE(gear->HitboxOn);
  gear->Tick(0.125f);
  EXPECT_FALSE(gear->HitboxOn);
  EXPECT_FALSE(trigger->enabled());

  // Each early close starts from a new swing with no ticks, so the time limit cannot be what shuts
  // the hitbox.
  gear->GearAction();
  gear->OnUnequip();
  EXPECT_FALSE(gear->HitboxOn);
  EXPECT_FALSE(trigger->enabled());

  gear->GearAction();
  gear->SetEnabled(false);
  EXPECT_FALSE(gear->HitboxOn);
  EXPECT_FALSE(trigger->enabled());
  Target& bot = MakeTarget("Bot1");
  // The handler is called although the trigger is disabled, so the hitbox itself has to refuse the
  // contact.
  hitbox->OnTriggerEnter(*bot.collider);
  EXPECT_TRUE(bot.forces.empty()) << "a closed hitbox slaps nobody";
}

// A racer wired by SlapCharacterStateSetup.
class RagdollTest : public SlapTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because it creates the registry that the receiver below needs.
    SlapTest::SetUp();
    tmpl::TemplateCharacterOptions options;
    options.name = "Bot1";
    options.player = false;
    options.parkour = true;
    // The standard wiring is left out so that SlapCharacterStateSetup alone connects the states.
    options.standardWiring = false;
    options.visible = false;
    options.interpolate = false;
    options.position = engine::Vec3(0.0f, 1.0f, 0.0f);
    c_ = tmpl::SpawnTemplateCharacter(runtime(), options);
    Build([&] {
      engine::GameObject& go = *c_.object;
      engine::GameObject& bone = Create("Bone", &go.transform());
      // The bone starts kinematic, as it should be outside a ragdoll; the tests watch it being
      // released and taken back.
      boneBody_ = &bone.AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetKinematic(true); });
      ragdoll_ = &go.AddComponentWith<RagdollState>([&](RagdollState& r) {
        r.RagdollDuration = 2.0f;
        r.m_ragdollRigidbodies.emplace_back(boneBody_);
      });
      slappable_ = &go.AddComponentWith<Slappable>([&](Slappable& s) {
        // Slaps are received through the motor's capsule, so the receiver is pointed at that
        // collider explicitly.
        s.m_collider = engine::Ref<engine::Collider>(c_.motor->capsule());
      });
      // Added last, since it refers to the ragdoll and the receiver created just above.
      go.AddComponentWith<SlapCharacterStateSetup>([&](SlapCharacterStateSetup& s) {
        s.StateController = engine::Ref<tmpl::CharacterStateController>(c_.controller);
        s.m_normalMovement = engine::Ref<tmpl::NormalMovementState>(c_.normal);
        s.m_trussClimbing = engine::Ref<tmpl::TrussClimbingState>(c_.truss);
        s.m_deathState = engine::Ref<tmpl::CharacterState>(c_.death);
        s.m_deathToggler = engine::Ref<tmpl::DeathToggler>(c_.deathToggler);
        s.m_ragdoll = engine::Ref<RagdollState>(ragdoll_);
        s.m_slappableComponent = engine::Ref<Slappable>(slappable_);
      });
      connection_ = ragdoll_->OnRagdollChanged.Connect([this](bool on) { changes_.push_back(on); });
    });
    // Two frames let the character settle in its normal state before a test slaps it.
    Step(2, 0.125f);
  }

  tmpl::TemplateCharacter c_;
  RagdollState* ragdoll_ = nullptr;
  Slappable* slappable_ = nullptr;
  engine::Rigidbody* boneBody_ = nullptr;
  engine::ScopedConnection connection_;
  // Records every change in order, so a repeated or missing notification shows up as well as a
  // wrong final state.
  std::vector<bool> changes_;
};

TEST_F(RagdollTest, SlapRagdollsForTwoSecondsAndIgnoresASecondSlap) {
  ASSERT_EQ(c_.current(), c_.normal);
  slappable_->ReceiveSlap(engine::Vec3(3.0f, 1.0f, 0.0f));
  Step(1, 0.125f);  // the transition frame
  ASSERT_EQ(c_.current(), ragdoll_);
  EXPECT_EQ(changes_, std::vector<bool>{true});
  EXPECT_FALSE(boneBody_->isKinematic());
  // The motor is off while the bones move freely, and comes back with the normal state.
  EXPECT_FALSE(c_.motor->enabled());

  // The transition frame does not count towards the timer: after these 8 steps of 0.125 s it reads
  // exactly 1.
  Step(8, 0.125f);  // 1 s in the ragdoll
  slappable_->ReceiveSlap(engine::Vec3(-9.0f, 0.0f, 0.0f));
  // The second slap pushed with -9, so a force of 3 and an unbroken timer show that it neither
  // replaced nor prolonged the first.
  EXPECT_FLOAT_EQ(ragdoll_->m_launchForce.x, 3.0f) << "a slap during the ragdoll is ignored";
  EXPECT_FLOAT_EQ(ragdoll_->timer(), 1.0f);
  Step(7, 0.125f);  // 1.875 s
  EXPECT_TRUE(ragdoll_->IsRagdolled);
  Step(1, 0.125f);  // reaches 2: the ragdoll ends
  EXPECT_FALSE(ragdoll_->IsRagdolled);
  // The flag drops when the time is up, but the controller needs one more frame to return to the
  // normal state.
  Step(1, 0.125f);
  EXPECT_EQ(c_.current(), c_.normal);
  EXPECT_EQ(changes_, (std::vector<bool>{true, false}));
  EXPECT_TRUE(boneBody_->isKinematic());
  EXPECT_TRUE(c_.motor->enabled());
}

TEST_F(RagdollTest, DeathOverridesTheRagdoll) {
  slappable_->ReceiveSlap(engine::Vec3(1.0f, 0.0f, 0.0f));
  Step(1, 0.125f);
  ASSERT_EQ(c_.current(), ragdoll_);
  // Death comes after a single ragdoll frame, far short of 2 s, so the ragdoll can only have been
  // cut short.
  c_.deathToggler->IsDead = true;
  Step(1, 0.125f);
  EXPECT_EQ(c_.current(), c_.death);
  EXPECT_FALSE(ragdoll_->IsRagdolled);
  // Leaving early must still report the end, or listeners would stay in the ragdoll state.
  EXPECT_EQ(changes_, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace brainrot
