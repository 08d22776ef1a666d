/*
 * Checks how the shield changes which contacts are deadly, that its effect object follows it, and
 * that its state ends with the shield or its scene. The switch is thrown through a component
 * instance but read through static members, which IsDeadlyContact is expected to agree with.
 * Because that state is static, it could otherwise leak from one scene or test into the next.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "template/shield/deadly_contact.h"
#include "template/shield/shield_component.h"
#include "tests/template/course_fixture.h"

namespace tmpl::testing {
namespace {

class ShieldTest : public CourseFixture {
 protected:
  void TearDown() override {
    // The scene registry is static too, so scenes registered by a test would stay behind for later
    // ones.
    engine::SceneRegistry::Clear();
    CourseFixture::TearDown();
  }
  // The effect is assigned in the AddComponentWith callback, not afterwards: a test expects it to
  // be inactive as soon as this returns, with no frame stepped.
  ShieldComponent& MakeShield() {
    engine::GameObject& effect = Create("ShieldEffect");
    engine::GameObject& go = Create("Shield");
    return go.AddComponentWith<ShieldComponent>(
        [&](ShieldComponent& s) { s.shieldEffect = engine::Ref<engine::GameObject>(&effect); });
  }
};

TEST_F(ShieldTest, TheShieldBlocksTheKillTagButNotTheInstantDeathTag) {
  ShieldComponent& shield = MakeShield();
  const engine::GameObject& kill = course_.killBlock->gameObject();
  const engine::GameObject& instant = course_.instantDeathBlock->gameObject();
  const engine::GameObject& ground = course_.ground->gameObject();
  struct Case {
    const char* what;
    const engine::GameObject* other;
    bool shieldOn;
    bool deadly;
  };
  const Case cases[] = {
      {"kill tag, no shield", &kill, false, true},
      {"kill tag, shield on", &kill, true, false},
      {"instant-death tag, no shield", &instant, false, true},
      {"instant-death tag, shield on", &instant, true, true},
      {"untagged, no shield", &ground, false, false},
      {"untagged, shield on", &ground, true, false},
  };
  for (const Case& k : cases) {
    // One shield serves all rows, and each row sets the switch itself, so no row depends on the
    // one before. With it on, the kill block turns harmless while the instant-death block stays
    // deadly.
    shield.SetShield(k.shieldOn);
    EXPECT_EQ(ShieldComponent::IsOn(), k.shieldOn) << k.what;
    EXPECT_EQ(IsDeadlyContact(*k.other, kDefaultKillTag), k.deadly) << k.what;
  }
}

TEST_F(ShieldTest, TheEffectShowsExactlyWhileTheShieldIsOn) {
  ShieldComponent& shield = MakeShield();
  engine::GameObject& effect = *shield.shieldEffect.Get();
  EXPECT_FALSE(effect.activeSelf());
  shield.SetShield(true);
  EXPECT_TRUE(ShieldComponent::isShield);
  // No step lies between the switch and this check, so SetShield must update the effect within the
  // call.
  EXPECT_TRUE(effect.activeSelf());
  shield.SetShield(false);
  EXPECT_FALSE(effect.activeSelf());
}

TEST_F(ShieldTest, ADestroyedShieldReadsAbsentAndOff) {
  ShieldComponent& shield = MakeShield();
  shield.SetShield(true);
  ASSERT_EQ(ShieldComponent::Instance(), &shield);
  // From the next step on the local reference may dangle, which is why the checks below use only
  // static members.
  runtime().Destroy(shield.gameObject());
  Steps(1);
  EXPECT_EQ(ShieldComponent::Instance(), nullptr);
  EXPECT_FALSE(ShieldComponent::isShield);
  EXPECT_FALSE(ShieldComponent::IsOn());
  // A flag written directly with no shield alive protects nobody.
  ShieldComponent::isShield = true;
  // IsOn needs a living shield as well as the flag: here the flag is true, yet the result is false
  // and the kill block stays deadly.
  EXPECT_FALSE(ShieldComponent::IsOn());
  EXPECT_TRUE(IsDeadlyContact(course_.killBlock->gameObject(), kDefaultKillTag));
  // The flag outlives this test, so it is put back by hand.
  ShieldComponent::isShield = false;
}

TEST_F(ShieldTest, ANewSceneStartsUnshielded) {
  auto build = [](engine::Scene& scene) {
    // These shields get no effect object, so SetShield must also work with that reference unset.
    scene.CreateGameObject("Shield").AddComponent<ShieldComponent>();
  };
  engine::SceneRegistry::Register("ShieldA", 50, build);
  engine::SceneRegistry::Register("ShieldB", 51, build);
  runtime().sceneManager().LoadScene("ShieldA");
  Steps(1);
  ShieldComponent* first = ShieldComponent::Instance();
  ASSERT_NE(first, nullptr);
  // The id is copied before the second load because the first shield may be gone afterwards, and a
  // new one could even reuse its address.
  const auto firstId = first->InstanceId();
  first->SetShield(true);
  runtime().sceneManager().LoadScene("ShieldB");
  Steps(1);
  ASSERT_NE(ShieldComponent::Instance(), nullptr);
  EXPECT_NE(ShieldComponent::Instance()->InstanceId(), firstId);
  EXPECT_FALSE(ShieldComponent::isShield);
  EXPECT_FALSE(ShieldComponent::IsOn());
}

}  // namespace
}  // namespace tmpl::testing
