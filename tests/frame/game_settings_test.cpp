/*
 * Checks the player's settings and cosmetics: what a fresh profile owns, what gets saved and what
 * the next profile loads. Switches, sensitivity and the skin controller are static, so they
 * outlast a single GameSettings component, and a test must overwrite them before it can prove a
 * reload. Changes go in through static setters or the controller and are read back both from
 * memory and from the save stores. The last tests follow an unlock from a fake view through the
 * controller to saved ownership and confetti.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/render/particle_system.h"
#include "frame/effects/particle_manager.h"
#include "frame/save/minigame_save_store.h"
#include "frame/save/save_store.h"
#include "frame/settings/game_settings.h"
#include "tests/frame/frame_fixture.h"
#include "tests/frame/unlock_test_support.h"

namespace frame {
namespace {

using engine::LogLevel;

class GameSettingsTest : public testing::FrameFixture {
 protected:
  // The shop lists are set before the component awakes. They are fixture members, so they outlive
  // each profile that points to them, also across a runtime restart.
  GameSettings& CreateProfile(const char* name = "Settings") {
    return Create(name).AddComponentWith<GameSettings>([this](GameSettings& s) {
      s.m_skinData = &skins_;
      s.m_wingData = &wings_;
    });
  }
  // Returns the static controller, the same object whichever profile is live.
  SkinController& skins() { return GameSettings::CubraSkinController; }

  // The numbers are the required amounts by index: the 5 comes back as the requirement of skin 2.
  SO_ShopData skins_ = testing::MakeSkins({0, 2, 5});
  SO_WingShopData wings_ = testing::MakeWings({0, 1});
};

TEST_F(GameSettingsTest, AFreshProfileOwnsTheFirstSkinAndWing) {
  GameSettings& profile = CreateProfile();
  EXPECT_EQ(GameSettings::Instance(), &profile);
  EXPECT_TRUE(GameSettings::MusicOn && GameSettings::SoundOn && GameSettings::VibrationOn);
  EXPECT_FALSE(GameSettings::RateDone);
  EXPECT_FLOAT_EQ(GameSettings::Sensitivity, 0.025f);

  EXPECT_TRUE(skins().IsSkinOwned(0));
  EXPECT_FALSE(skins().IsSkinOwned(1));
  EXPECT_TRUE(skins().IsWingOwned(0));
  // One character per index, 65 in all and independent of the list's length: a 1 for skin 0, then
  // 64 zeros for three skins and the spare places.
  EXPECT_EQ(skins().OwnedSkinFlags(), "1" + std::string(64, '0'));
  EXPECT_EQ(MinigameSaveStore::GetSkinOwnedFlags(-1)[0], '1');
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(-1)[0], '1');
  ASSERT_NE(skins().SkinUnlocks(), nullptr);
  EXPECT_EQ(skins().SkinUnlocks()->Count(), 3);
  EXPECT_EQ(skins().SkinUnlocks()->GetProgress(2)->required, 5);
  EXPECT_EQ(skins().WingUnlocks()->Count(), 2);
}

TEST_F(GameSettingsTest, SwitchesArePersistedAndReloadedByTheNextProfile) {
  CreateProfile();
  GameSettings::SetMusicOn(false);
  GameSettings::SetSoundOn(false);
  GameSettings::SetVibrationOn(false);
  GameSettings::SetCameraSensitivity(0.5f);
  GameSettings::SetRateDone(true);
  skins().UnlockSkin(2);
  skins().SetEquippedSkin(2);
  skins().SetEquippedWing(1);
  EXPECT_FALSE(SaveStore::GetMusicOn());
  EXPECT_TRUE(SaveStore::GetRateDone());
  Step();

  // The saved preferences survive the restart, which is what lets the next profile find the values
  // set above.
  RestartRuntime();
  // The switches are static and keep their values over the restart. Setting them to the opposite
  // of what was saved makes sure the false values below come from loading.
  GameSettings::MusicOn = GameSettings::SoundOn = GameSettings::VibrationOn = true;
  CreateProfile();
  EXPECT_FALSE(GameSettings::MusicOn);
  EXPECT_FALSE(GameSettings::SoundOn);
  EXPECT_FALSE(GameSettings::VibrationOn);
  EXPECT_FLOAT_EQ(GameSettings::Sensitivity, 0.5f);
  EXPECT_TRUE(GameSettings::RateDone);
  EXPECT_TRUE(skins().IsSkinOwned(2));
  EXPECT_EQ(skins().EquippedSkin(), 2);
  EXPECT_EQ(skins().EquippedWing(), 1);
  EXPECT_TRUE(skins().IsSkinItemEquipped(&skins_.m_shopItemData[2]));
  EXPECT_FALSE(skins().IsSkinItemEquipped(&skins_.m_shopItemData[0]));
}

TEST_F(GameSettingsTest, ASecondProfileRemovesItself) {
  GameSettings& first = CreateProfile("First");
  GameSettings::SetMusicOn(false);
  engine::Prefs::SetInt("music_on", 1);  // would be loaded by a second initialisation
  auto& second = Create("Second");
  second.AddComponentWith<GameSettings>([](GameSettings&) {});
  Step();
  EXPECT_EQ(GameSettings::Instance(), &first);
  EXPECT_EQ(second.GetComponent<GameSettings>(), nullptr);
  // Still false although the preference now says 1, so the surplus profile loaded nothing before
  // it was removed.
  EXPECT_FALSE(GameSettings::MusicOn);
}

TEST_F(GameSettingsTest, BestTotalMoneyOnlyRisesAndIsKeptPerMinigame) {
  CreateProfile();
  SaveStore::CurrentMinigame = 2;
  // The best value is held in memory, so it is loaded again after each change of CurrentMinigame.
  GameSettings::LoadBestTotalMoney();
  EXPECT_EQ(GameSettings::GetBestTotalMoney(), 0.0);
  GameSettings::SetBestTotalMoney(500.0);
  // 200 is below 500 and must change neither the value in memory nor the saved one.
  GameSettings::SetBestTotalMoney(200.0);
  EXPECT_EQ(GameSettings::GetBestTotalMoney(), 500.0);
  EXPECT_EQ(MinigameSaveStore::GetBestTotalMoney(), 500.0);

  // An equal value is written again (here over a stale saved value).
  MinigameSaveStore::SetBestTotalMoney(1.0);
  GameSettings::SetBestTotalMoney(500.0);
  EXPECT_EQ(MinigameSaveStore::GetBestTotalMoney(), 500.0);

  // Minigame 3 has no saved best and reads 0; going back to 2 brings the 500 back, so neither
  // overwrites the other.
  SaveStore::CurrentMinigame = 3;
  GameSettings::LoadBestTotalMoney();
  EXPECT_EQ(GameSettings::GetBestTotalMoney(), 0.0);
  SaveStore::CurrentMinigame = 2;
  GameSettings::LoadBestTotalMoney();
  EXPECT_EQ(GameSettings::GetBestTotalMoney(), 500.0);
}

TEST_F(GameSettingsTest, CameraSensitivityReachesTheRegisteredReceiver) {
  struct Receiver : ICameraSensitivityReceiver {
    float value = -1.0f;
    void ApplySensitivity(float s) override { value = s; }
  } receiver;
  CreateProfile();
  GameSettings::RegisterCameraSensitivity(&receiver);
  GameSettings::SetCameraSensitivity(0.2f);
  EXPECT_FLOAT_EQ(receiver.value, 0.2f);
  // The receiver is a local object while the registration is static, so it must be withdrawn
  // before the test returns. The next setter call still saves 0.3 but no longer reaches the
  // receiver, which stays at 0.2.
  GameSettings::UnregisterCameraSensitivity(&receiver);
  GameSettings::SetCameraSensitivity(0.3f);
  EXPECT_FLOAT_EQ(receiver.value, 0.2f);
  EXPECT_FLOAT_EQ(SaveStore::GetCameraSensitivity(), 0.3f);
}

TEST_F(GameSettingsTest, ItemsOfNoListAreLoggedAndNeitherOwnedNorEquipped) {
  CreateProfile();
  // The stray item sits at index 0 of its own list, the index of an owned skin. It must still
  // count as not owned, since what matters is the list that holds the item, not its position.
  const SO_ShopData foreign = testing::MakeSkins({0});
  const ShopItem* stray = &foreign.m_shopItemData[0];

  EXPECT_TRUE(skins().IsSkinItemOwned(&skins_.m_shopItemData[0]));
  EXPECT_FALSE(skins().IsSkinItemOwned(stray));
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "is not in the skin list"));
  EXPECT_FALSE(skins().IsWingItemOwned(nullptr));

  skins().EquipSkinItem(&skins_.m_shopItemData[1]);
  EXPECT_EQ(skins().EquippedSkin(), 1);
  // An unknown item leaves the equipped skin at 1, in memory and in the save.
  skins().EquipSkinItem(stray);
  EXPECT_EQ(skins().EquippedSkin(), 1);
  EXPECT_EQ(MinigameSaveStore::GetEquippedSkin(-1), 1);

  // Indices outside the flag string read as not owned; a negative unlock
  // changes nothing.
  EXPECT_FALSE(skins().IsSkinOwned(-1));
  EXPECT_FALSE(skins().IsSkinOwned(200));
  const std::string before = skins().OwnedSkinFlags();
  skins().UnlockSkin(-3);
  EXPECT_EQ(skins().OwnedSkinFlags(), before);
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "UnlockSkin"));
}

TEST_F(GameSettingsTest, WingsUnlockedInTheHubShareTheFlagsOfMinigameZero) {
  CreateProfile();  // CurrentMinigame is 0 at start
  skins().UnlockWing(1);
  SaveStore::CurrentMinigame = 0;
  // While CurrentMinigame is 0, the argument 4 still gives the flags just written: a 1 for the
  // starting wing and a 1 for wing 1.
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(4).substr(0, 2), "11");
  SaveStore::CurrentMinigame = 1;
  // Under minigame 1 the same wing reads as not owned, so the unlock did not spread beyond
  // minigame 0.
  EXPECT_EQ(MinigameSaveStore::GetWingOwnedFlags(-1)[1], '0');
}

TEST_F(GameSettingsTest, AnUnlockThroughTheProfileRegistrySavesOwnership) {
  CreateProfile();
  testing::FakeUnlockView shopButton(2);
  skins().RegisterSkinUnlockView(shopButton, /*paid=*/true);
  // One try is enough for a paid view, although the list asks 5 for skin 2.
  shopButton.Try();
  EXPECT_TRUE(skins().IsSkinOwned(2));
  // Skin 0 is owned from the start, skin 1 is not, and skin 2 was just unlocked: 101.
  EXPECT_EQ(MinigameSaveStore::GetSkinOwnedFlags(-1).substr(0, 3), "101");
}

TEST_F(GameSettingsTest, AnUnlockPlaysTheConfettiWhenTheSceneHasIt) {
  CreateProfile();
  testing::FakeUnlockView first(1);
  skins().RegisterSkinUnlockView(first, /*paid=*/true);
  first.Try();  // no particle manager in the scene: the unlock still saves
  EXPECT_TRUE(skins().IsSkinOwned(1));

  auto& confetti = Create("Confetti").AddComponentWith<engine::ParticleSystem>(
      [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
  // The manager appears after the profile and after the first unlock, so it has to be looked up at
  // the time of each unlock.
  Create("Particles").AddComponentWith<ParticleManager>(
      [&](ParticleManager& m) { m.m_confetti = &confetti; });
  testing::FakeUnlockView second(2);
  skins().RegisterSkinUnlockView(second, /*paid=*/true);
  second.Try();
  EXPECT_TRUE(skins().IsSkinOwned(2));
  EXPECT_TRUE(confetti.isPlaying());
}

// The celebration follows whichever particle manager is live: none once the
// scene's manager is gone (the unlock still saves), the next scene's after.
TEST_F(GameSettingsTest, AnUnlockCelebratesWithTheLiveParticleManagerOnly) {
  CreateProfile();
  // Returns the particle system, so the test can tell the effects of the two scenes apart.
  auto makeScene = [this](const char* name) -> engine::ParticleSystem& {
    auto& confetti = Create(name).AddComponentWith<engine::ParticleSystem>(
        [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); });
    Create("Particles").AddComponentWith<ParticleManager>(
        [&](ParticleManager& m) { m.m_confetti = &confetti; });
    return confetti;
  };
  engine::ParticleSystem& first = makeScene("FirstConfetti");
  // Removes just the manager component. Its confetti system lives on, so it can still be asked
  // below whether it played.
  runtime().Destroy(*ParticleManager::Instance());
  Step();
  // Everything that follows rests on the manager being gone, hence an assertion that ends the
  // test.
  ASSERT_EQ(ParticleManager::Instance(), nullptr);

  testing::FakeUnlockView early(1);
  skins().RegisterSkinUnlockView(early, /*paid=*/true);
  early.Try();
  EXPECT_TRUE(skins().IsSkinOwned(1));
  EXPECT_FALSE(first.isPlaying()) << "a destroyed manager plays nothing";

  engine::ParticleSystem& next = makeScene("NextConfetti");
  testing::FakeUnlockView late(2);
  skins().RegisterSkinUnlockView(late, /*paid=*/true);
  late.Try();
  EXPECT_TRUE(next.isPlaying());
  EXPECT_FALSE(first.isPlaying());
}

}  // namespace
}  // namespace frame
