// The stand managers: which stands show what after AssignPets, AssignSkins
// and AssignWings, the ring tiers and the pet badge, a skin stand leaving
// its old skin's registry, the random skin filler, and lists that do not
// match the stands (one error line, only as far as both lists reach).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "frame/settings/game_settings.h"
#include "idle/pets/eggs_data.h"
#include "idle/unlock/pet_zone_manager.h"
#include "idle/unlock/random_skin_zone_filler.h"
#include "idle/unlock/skin_zone_manager.h"
#include "idle/unlock/wing_zone_manager.h"
#include "idle/zones/egg_zone_manager.h"
#include "tests/idle/zone_fixture.h"

namespace idle::testing {
namespace {

// Builds the pet, skin, wing and egg stand managers over five stands each and hands them id lists,
// points or egg data. MakeManager creates the stands before their manager; a test then runs a
// frame, assigns ids and reads which stands are active and which ring they show. Ownership lives
// in controllers and registries outside the managers, so an item unlocked before or after the
// assignment hides its stand. The fixture's log is counted as well: no error when a list fits, one
// when it is too long or too short.
constexpr int kZones = 5;

class ZoneManagerTest : public ZoneFixture {
 protected:
  // A manager M on an object with five stands Z as children, the stands in
  // a row at x = 10 * i.
  template <typename M, typename Z>
  M& MakeManager(const std::string& name) {
    M* made = nullptr;
    Build([&] {
      engine::GameObject& root = Create(name);
      for (int i = 0; i < kZones; ++i) {
        Z& zone = MakeZone<Z>(name + "Zone" + std::to_string(i), &root.transform(),
                              {10.0f * static_cast<float>(i), 0.0f, 0.0f});
        // The badge text is made for pet stands alone. With if constexpr the branch is dropped for
        // other stand types, which need no m_opText member to compile.
        if constexpr (std::is_same_v<Z, PetUnlockZone>) {
          zone.m_opText = engine::Ref<engine::Text>(
              &Create("Badge", &zone.transform()).template AddComponent<engine::Text>());
        }
      }
      // Comes after the five stands, which the manager has to find as children of its object.
      made = &root.AddComponent<M>();
    });
    return *made;
  }
  // One flag per stand in the manager's order, so stands beyond the end of an id list appear as
  // false.
  template <typename Z>
  static std::vector<bool> Shown(const std::vector<engine::Ref<Z>>& zones) {
    std::vector<bool> shown;
    for (const auto& z : zones) shown.push_back(z->gameObject().activeSelf());
    return shown;
  }
  // n points at z = 50, x = 10 * i.
  std::vector<engine::Transform*> Points(int n) {
    std::vector<engine::Transform*> points;
    for (int i = 0; i < n; ++i) {
      engine::GameObject& p = Create("Point" + std::to_string(i));
      p.transform().SetPosition({10.0f * static_cast<float>(i), 0.0f, 50.0f});
      // The vector merely points at transforms owned by their objects.
      points.push_back(&p.transform());
    }
    return points;
  }
  int Errors() const { return logs_.Count(engine::LogLevel::Error); }
  // Searches from the newest line backwards past other levels. With no error logged it gives a
  // default line, so callers check Errors() first.
  engine::LogLine LastError() const {
    for (auto it = logs_.lines().rbegin(); it != logs_.lines().rend(); ++it) {
      if (it->level == engine::LogLevel::Error) return *it;
    }
    return {};
  }
};

TEST_F(ZoneManagerTest, PetStandsShowTheirPetsRingAndBadge) {
  PetZoneManager& pets = MakeManager<PetZoneManager, PetUnlockZone>("Pets");
  Frames(1);
  // Changed before AssignPets, which carries rarity and advertisement count over to the stands.
  pets_.m_petItems[20].m_rarityIndex = 5;
  pets_.m_petItems[21].m_rarityIndex = 3;
  pets_.m_petItems[26].m_rarityIndex = 1;
  pets_.m_petItems[26].m_itemAdAmount = 4;

  pets.AssignPets({26, 25, 20});
  EXPECT_EQ(Shown(pets.m_petZones), (std::vector<bool>{true, true, true, false, false}));
  struct Case {
    int zone;
    int pet;
    bool badge;
    int ring;
  };
  // Badge and ring are independent: the badge goes by pet id, the ring by rarity. Pet 26 has a
  // badge on the lowest ring, pet 20 a tier 2 ring without one.
  const Case cases[] = {
      {0, 26, true, 0},   // above 25: the badge; rarity 1: tier 0
      {1, 25, false, 0},  // 25: no badge; rarity 0
      {2, 20, false, 2},  // rarity 5: tier 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pet);
    const PetUnlockZone& zone = *pets.m_petZones[static_cast<std::size_t>(c.zone)];
    EXPECT_EQ(zone.Id(), c.pet);
    EXPECT_EQ(zone.badgeShown(), c.badge);
    EXPECT_EQ(zone.ringTier(), c.ring);
  }
  EXPECT_EQ(pets.m_petZones[0]->m_totalAdAmount, 4);
  // A shorter list on the same manager: stand 0 changes from pet 26 to 21, and stands 1 and 2,
  // shown until now, have to hide.
  pets.AssignPets({21});
  EXPECT_EQ(pets.m_petZones[0]->ringTier(), 1);  // rarity 3
  EXPECT_EQ(Shown(pets.m_petZones), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ZoneManagerTest, SkinStandsHideOwnedSkinsAndLeaveTheirOldSkin) {
  frame::SkinController& controller = IdleProgressManager::CubraSkinController;
  SkinZoneManager& skins = MakeManager<SkinZoneManager, SkinUnlockZone>("Skins");
  // Set before any ids are assigned, since the stands join this controller's unlock registry.
  skins.SetSkinController(&controller);
  Frames(1);
  // Owned before the assignment, so stand 2 stays hidden although the list reaches it.
  controller.UnlockSkin(3);

  skins.AssignSkins({14, 15, 3});
  EXPECT_EQ(Shown(skins.m_skinZones), (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(skins.m_skinZones[0]->ringTier(), 0);  // 14 / 15
  EXPECT_EQ(skins.m_skinZones[1]->ringTier(), 1);  // 15 / 15
  // These stands have no renderer, so the assignment above also ran with this reference empty.
  EXPECT_EQ(skins.m_skinZones[0]->m_renderer.Get(), nullptr);

  // Stand 0 now offers skin 2: skin 14's unlock no longer reaches it.
  frame::SkinUnlockRegistry& registry = *controller.SkinUnlocks();
  SkinUnlockZone& stand = *skins.m_skinZones[0];
  skins.AssignSkins({2});
  // Completing a skin hides the stands listed in its views. Left in skin 14's list, stand 0 would
  // vanish with skin 14 while it offers skin 2.
  EXPECT_TRUE(registry.GetProgress(14)->views.empty());
  EXPECT_EQ(registry.GetProgress(2)->views, std::vector<frame::IUnlockView*>{&stand});
  // Skin 14 needs 1 advertisement and skin 2 needs 3, so the count was renewed along with the
  // skin.
  EXPECT_EQ(stand.m_maxCnt, 3);
  registry.Complete(14);
  EXPECT_TRUE(stand.gameObject().activeSelf());
  registry.Complete(2);
  EXPECT_FALSE(stand.gameObject().activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ZoneManagerTest, WingStandsHideOwnedWings) {
  WingZoneManager& wings = MakeManager<WingZoneManager, WingUnlockZone>("Wings");
  Frames(1);
  // Wing 1 is owned before the assignment and wing 16 is completed after it; both ways end with a
  // hidden stand.
  manager_->OwnWing(1);
  wings.AssignWings({14, 1, 16});
  EXPECT_EQ(Shown(wings.m_wingZones), (std::vector<bool>{true, false, true, false, false}));
  EXPECT_EQ(wings.m_wingZones[0]->ringTier(), 0);
  EXPECT_EQ(wings.m_wingZones[2]->ringTier(), 1);
  manager_->WingUnlocks()->Complete(16);
  EXPECT_FALSE(wings.m_wingZones[2]->gameObject().activeSelf());
  EXPECT_EQ(Errors(), 0);
}

TEST_F(ZoneManagerTest, TheRandomFillerPicksUnownedSkinsAndLeavesStandsWhenAllAreOwned) {
  // Two controllers are at work: the filler judges ownership by this one from the game settings,
  // while the stands use the progress manager's. This one is static, so it is reset here and again
  // at the end.
  frame::SkinController& global = frame::GameSettings::CubraSkinController;
  global.Reset();
  global.skinData = &skins_;
  global.InitSkins();
  for (int i = 0; i < kSkins; ++i) {
    // Leaves 7 and 9 as the only unowned skins.
    if (i != 7 && i != 9) global.UnlockSkin(i);
  }
  frame::SkinController& controller = IdleProgressManager::CubraSkinController;
  // Makes a new manager and filler on each call. Nothing calls the filler directly: it has to fill
  // the stands on its own by the end of the one frame.
  auto fill = [&](const std::string& name) -> SkinZoneManager& {
    SkinZoneManager& skins = MakeManager<SkinZoneManager, SkinUnlockZone>(name);
    skins.SetSkinController(&controller);
    Build([&] {
      Create(name + "Filler").AddComponentWith<RandomSkinZoneFiller>([&](RandomSkinZoneFiller& f) {
        f.m_skinsManager = engine::Ref<SkinZoneManager>(&skins);
      });
    });
    Frames(1);
    return skins;
  };
  // A fixed seed makes the draw repeatable.
  engine::Random::InitState(7);
  SkinZoneManager& some = fill("Some");
  // Five stands share two skins, so repeats are expected; what matters is that no owned skin is
  // picked.
  for (const auto& zone : some.m_skinZones) {
    EXPECT_TRUE(zone->m_skinIndex == 7 || zone->m_skinIndex == 9) << zone->m_skinIndex;
  }

  global.UnlockSkin(7);
  global.UnlockSkin(9);
  SkinZoneManager& none = fill("None");
  // With no skin left to pick, the stands keep index -1 and stay visible.
  for (const auto& zone : none.m_skinZones) EXPECT_EQ(zone->m_skinIndex, -1);
  EXPECT_EQ(Shown(none.m_skinZones), std::vector<bool>(kZones, true));
  global.Reset();
}

// The managers' lists against five stands: a short point list moves only
// the stands it reaches, a long id list assigns only the stands there are,
// egg data with too few eggs leaves the remaining prices empty; each writes
// one error line with the manager's name and both counts.
TEST_F(ZoneManagerTest, ListsThatDoNotMatchTheStandsReachOnlyAsFarAsBoth) {
  PetZoneManager& pets = MakeManager<PetZoneManager, PetUnlockZone>("PetStands");
  SkinZoneManager& skins = MakeManager<SkinZoneManager, SkinUnlockZone>("SkinStands");
  WingZoneManager& wings = MakeManager<WingZoneManager, WingUnlockZone>("WingStands");
  EggZoneManager* eggs = nullptr;
  // Built by hand, because MakeManager gives egg stands no price text.
  Build([&] {
    engine::GameObject& root = Create("EggStands");
    for (int i = 0; i < kZones; ++i) {
      EggZone& zone = MakeZone<EggZone>("Egg" + std::to_string(i), &root.transform(),
                                        {10.0f * static_cast<float>(i), 0.0f, 0.0f});
      zone.m_text = engine::Ref<engine::Text>(&Create("Price", &zone.transform()).AddComponent<engine::Text>());
    }
    eggs = &root.AddComponent<EggZoneManager>();
  });
  skins.SetSkinController(&IdleProgressManager::CubraSkinController);
  Frames(1);
  const std::vector<engine::Transform*> three = Points(3);

  // shown is a function because it has to be read after run. The placing cases leave it empty,
  // since no ids are assigned yet.
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string manager;
    std::function<std::vector<bool>()> shown;  // empty: not checked
  };
  // Mismatches in both directions: three points for five stands, then seven ids for five stands.
  std::vector<Case> cases = {
      {"placing pets", [&] { pets.PlaceZones(three); }, "PetStands", {}},
      {"placing skins", [&] { skins.PlaceZones(three); }, "SkinStands", {}},
      {"placing wings", [&] { wings.PlaceZones(three); }, "WingStands", {}},
      {"placing eggs", [&] { eggs->PlaceEggs(three); }, "EggStands", {}},
      {"seven pets", [&] { pets.AssignPets({0, 1, 2, 3, 4, 5, 6}); }, "PetStands",
       [&] { return Shown(pets.m_petZones); }},
      {"seven skins", [&] { skins.AssignSkins({10, 11, 12, 13, 14, 15, 16}); }, "SkinStands",
       [&] { return Shown(skins.m_skinZones); }},
      {"seven wings", [&] { wings.AssignWings({10, 11, 12, 13, 14, 15, 16}); }, "WingStands",
       [&] { return Shown(wings.m_wingZones); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logs_.Clear();
    c.run();
    // One line per call, not one for each stand or id left over.
    ASSERT_EQ(Errors(), 1);
    const engine::LogLine line = LastError();
    EXPECT_EQ(line.context, c.manager);
    // The leading space keeps the 5 from matching the end of a larger number such as 15.
    EXPECT_NE(line.message.find(" 5 zones"), std::string::npos) << line.message;
    if (c.shown) {
      EXPECT_EQ(c.shown(), std::vector<bool>(kZones, true));
    }
  }
  // The stands the points reached moved; the others stayed.
  for (int i = 0; i < kZones; ++i) {
    // The points lie at z = 50 and the stands began at z = 0, so stands 0 to 2 moved and 3 and 4
    // did not.
    const float z = i < 3 ? 50.0f : 0.0f;
    EXPECT_FLOAT_EQ(pets.m_petZones[static_cast<std::size_t>(i)]->transform().position().z, z) << i;
    EXPECT_FLOAT_EQ(eggs->m_eggs[static_cast<std::size_t>(i)]->transform().position().z, z) << i;
  }
  // The last stand holds the fifth of the seven ids, pet 4 and skin 14; the two after it are
  // dropped.
  EXPECT_EQ(pets.m_petZones[4]->Id(), 4);
  EXPECT_EQ(skins.m_skinZones[4]->Id(), 14);

  EggsData two;
  two.m_eggs = {{1500, {}}, {20, {}}};
  logs_.Clear();
  eggs->SetEggsData(&two);
  ASSERT_EQ(Errors(), 1);
  EXPECT_EQ(LastError().context, "EggStands");
  std::vector<std::string> prices;
  for (const auto& egg : eggs->m_eggs) prices.push_back(egg->m_text->text());
  // The two eggs reach stands 0 and 1, and the other three show no price.
  EXPECT_EQ(prices, (std::vector<std::string>{"1.5K", "20", "", "", ""}));
}

}  // namespace
}  // namespace idle::testing
