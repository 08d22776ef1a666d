#pragma once
// Fixture of the zone, stand and unlock popup tests: the pet fixture (ads,
// toasts, 30 pets, a progress manager, a 60-button inventory) with 20 skins
// (skin 2 needs 3 advertisements, skin 5 costs 500 coins, skin 6 200000),
// 17 wings (50 gems each, with looks), a coin (height) and a gem wallet, a
// hatching popup on the inventory, a canvas for popups and the player: a
// tagged character motor standing far away until Walk moves it into a zone.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/data/data_assets.h"
#include "engine/motor/character_motor.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_controller.h"
#include "frame/hub/utils_ui_controller.h"
#include "frame/popup/ui_build.h"
#include "idle/economy/height_money_controller.h"
#include "idle/pets/hatch_egg_popup.h"
#include "tests/idle/pet_fixture.h"

namespace idle::testing {

class ZoneFixture : public PetFixture {
 protected:
  static constexpr int kSlot = 3;  // "minigame_climb"
  static constexpr int kSkins = 20;
  static constexpr int kWings = 17;
  static constexpr int kWingGems = 50;
  inline static const engine::Vec3 kFarAway{100.0f, 0.0f, 100.0f};

  void SetUp() override {
    for (int i = 0; i < kSkins; ++i) {
      frame::SkinShopData skin;
      skin.m_itemName = "Skin" + std::to_string(i);
      skin.m_displayIcon = "skin_icon_" + std::to_string(i);
      skin.m_mesh = "SkinMesh" + std::to_string(i);
      skin.m_materials = {"SkinMat" + std::to_string(i)};
      skin.m_itemAdAmount = i == 2 ? 3 : 1;
      skin.m_itemPrice = i == 5 ? 500.0 : i == 6 ? 200000.0 : 0.0;
      skins_.m_shopItemData.push_back(skin);
    }
    for (int i = 0; i < kWings; ++i) {
      frame::WingDisplayData wing;
      wing.m_itemName = "Wing" + std::to_string(i);
      wing.m_displayIcon = "wing_icon_" + std::to_string(i);
      wing.m_wingsData = "test_zones/wing" + std::to_string(i) + ".json";
      wing.m_gemPrice = kWingGems;
      wing.m_itemAdAmount = 1;
      wings_.m_wingShopItemData.push_back(wing);
    }
    PetFixture::SetUp();
    for (int i = 0; i < kWings; ++i) {
      frame::SO_WingsData look;
      look.m_mesh = "WingMesh" + std::to_string(i);
      look.m_materials = {"WingMat" + std::to_string(i)};
      engine::DataAssets::Register(wings_.m_wingShopItemData[static_cast<std::size_t>(i)].m_wingsData,
                                   look);
    }
    PlayMiniGame(kSlot);
    Build([&] {
      coins_ = &Create("Coins").AddComponent<HeightMoneyController>();
      gems_ = &Create("Gems").AddComponent<frame::PlainMoneyController>();
      canvas_ = &frame::UiBuild::Canvas("Popups", nullptr, 20).transform();
    });
    inventory_ = &MakeInventory();
    Build([&] {
      hatch_ = &Create("Hatch").AddComponentWith<HatchEggPopup>([&](HatchEggPopup& p) {
        p.m_inventory = engine::Ref<InventoryListDisplayPopup>(inventory_);
        p.m_moneyController = coins_;
      });
      hatch_->gameObject().SetActive(false);
      engine::GameObject& player = Create("Player");
      player.SetTag(std::string(frame::GameConstants::PlayerTag));
      player.transform().SetPosition(kFarAway);
      player_ = &player.AddComponentWith<engine::CharacterMotor>(
          [](engine::CharacterMotor& m) { m.SetInterpolate(false); });
    });
    gems_->OnPurchaseFailure.Subscribe([this] { ++gemFailures_; });
    coins_->OnPurchaseFailure.Subscribe([this] { ++coinFailures_; });
  }
  void TearDown() override {
    engine::DataAssets::ClearCache();
    frame::Utils_UIController::on_off_reward_button = true;
    PetFixture::TearDown();
  }

  // A walk-in zone T on a 2 x 2 x 2 trigger box, under parent when given.
  template <typename T, typename Init>
  T& MakeZone(const std::string& name, engine::Transform* parent, const engine::Vec3& at, Init init) {
    engine::GameObject& go = Create(name, parent);
    go.transform().SetPosition(at);
    go.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
      b.SetSize({2, 2, 2});
      b.SetTrigger(true);
    });
    return go.AddComponentWith<T>(init);
  }
  template <typename T>
  T& MakeZone(const std::string& name, engine::Transform* parent, const engine::Vec3& at) {
    return MakeZone<T>(name, parent, at, [](T&) {});
  }

  // The player into the zone's box (physics steps), then back out.
  void Walk(const engine::Component& zone) {
    player_->SetPosition(zone.transform().position());
    Step(3, 0.02f);
  }
  void WalkOut() {
    player_->SetPosition(kFarAway);
    Step(2, 0.02f);
  }

  int PetsOwned(int pet) const { return manager_->GetPetCount(pet, 0); }

  HeightMoneyController* coins_ = nullptr;
  frame::PlainMoneyController* gems_ = nullptr;
  engine::Transform* canvas_ = nullptr;
  InventoryListDisplayPopup* inventory_ = nullptr;
  HatchEggPopup* hatch_ = nullptr;
  engine::CharacterMotor* player_ = nullptr;
  int gemFailures_ = 0;
  int coinFailures_ = 0;
};

}  // namespace idle::testing
