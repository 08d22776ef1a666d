/*
 * Checks how skins, wings and pets reach the visible models of the player and the bots, and the
 * icons of the race panel. Most tests build small rigs of renderers, let an assigner dress them,
 * and read back mesh, material and sprite names. The fixture lists number these names alike, so
 * Skin2, SkinMat2 and race_2 belong together and a mismatch shows up as a wrong digit. Random
 * draws are seeded, and the checks compare the results with each other instead of expecting a
 * particular draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "frame/popup/ui_build.h"
#include "gameplay/bots/base_ai_character.h"
#include "gameplay/race/race_icon_panel.h"
#include "idle/looks/bot_pet_assigner.h"
#include "idle/looks/bot_pet_display.h"
#include "idle/looks/bot_skin_assigner.h"
#include "idle/looks/bot_skin_randomizer.h"
#include "idle/looks/pet_assigner.h"
#include "idle/looks/player_pet_followers.h"
#include "idle/looks/player_skin_assigner.h"
#include "idle/looks/player_wing_assigner.h"
#include "idle/looks/skin_controller_binder.h"
#include "tests/idle/idle_fixture.h"

namespace idle {
namespace {

// A bot that does nothing but remember the name of the last skin it was given, so a test can
// compare that name with the body and the icon.
class Wanderer : public gameplay::BaseAICharacter {
 public:
  void Restart() override {}
  void StartBehaviour() override {}
  void ApplySkin(const frame::ShopItem& skin) override { applied = skin.m_itemName; }
  std::string applied;
};

// The tests hand controller_ to the assigners directly, so most of them need no progress manager.
// It points at the fixture's own skin and wing lists.
class IdleLooksTest : public testing::IdleFixture {
 protected:
  void SetUp() override {
    IdleFixture::SetUp();
    controller_.skinData = &skins_;
    controller_.wingData = &wings_;
  }

  // A race panel with n bot icons.
  gameplay::RaceIconPanel& MakePanel(int n) {
    engine::Canvas& canvas = frame::UiBuild::Canvas("Hud", nullptr, 0);
    engine::RectTransform& bar =
        frame::UiBuild::Rect("Bar", canvas.transform(), {0.1f, 0.5f}, {0, 0}, {40, 400});
    engine::Image& player = frame::UiBuild::Image("PlayerIcon", bar.transform(), {0.5f, 0.0f},
                                                  {30, 0}, {50, 50}, "", engine::Color::White());
    frame::UiBuild::Image("Face", player.transform(), frame::UiBuild::kCentre, {0, 0}, {40, 40}, "",
                          engine::Color::White());
    auto& panel = bar.gameObject().AddComponentWith<gameplay::RaceIconPanel>(
        [&](gameplay::RaceIconPanel& p) {
          p.m_iconParent = engine::Ref<engine::RectTransform>(&bar);
          p.m_playerIcon = engine::Ref<engine::Image>(&player);
          // Runs for each icon the panel spawns and gives it the same shape as the player icon
          // above: an image with a child image named Face.
          p.m_iconTemplate = [](engine::GameObject& go) {
            go.AddComponent<engine::RectTransform>();
            go.AddComponent<engine::Image>();
            engine::GameObject& face = go.runtime().CreateGameObject("Face", &go.transform());
            face.AddComponent<engine::RectTransform>();
            face.AddComponent<engine::Image>();
          };
        });
    // After this the panel's m_raceImages holds n entries, which the tests index in the order of
    // the bots.
    panel.SpawnIcons(n);
    return panel;
  }

  // A holder with a single renderer and filter on a child object. The two lists go together by
  // index, so entry 0 of both describes the same wing half.
  WingHolder& MakeWings(const std::string& name) {
    engine::GameObject& go = Create(name);
    engine::GameObject& left = Create(name + "Left", &go.transform());
    auto& filter = left.AddComponent<engine::MeshFilter>();
    auto& renderer = left.AddComponent<engine::MeshRenderer>();
    return go.AddComponentWith<WingHolder>([&](WingHolder& h) {
      h.m_wingsRenderers = {engine::Ref<engine::MeshRenderer>(&renderer)};
      h.m_filters = {engine::Ref<engine::MeshFilter>(&filter)};
    });
  }

  frame::SkinController controller_;
};

TEST_F(IdleLooksTest, ASkinWithItsOwnWingsHidesTheSeparateWing) {
  // The wing and the skin are equipped before the assigners exist, because the assigners show what
  // is equipped when they start.
  controller_.SetEquippedWing(1);
  controller_.SetEquippedSkin(0);
  WingHolder& wings = MakeWings("PlayerWings");
  engine::GameObject& player = Create("Player");
  auto& body = player.AddComponent<engine::SkinnedMeshRenderer>();
  PlayerWingAssigner* wingAssigner = nullptr;
  PlayerSkinAssigner* skinAssigner = nullptr;
  Build([&] {
    wingAssigner = &player.AddComponentWith<PlayerWingAssigner>([&](PlayerWingAssigner& a) {
      a.m_playerWings = engine::Ref<WingHolder>(&wings);
      a.SetSkinController(&controller_);
    });
    skinAssigner = &player.AddComponentWith<PlayerSkinAssigner>([&](PlayerSkinAssigner& a) {
      a.m_playerMesh = engine::Ref<engine::SkinnedMeshRenderer>(&body);
      a.SetSkinController(&controller_);
    });
  });
  // The assigners have started by the end of this step, so the wing and the body show their
  // equipped looks without an explicit call.
  Step();
  engine::MeshRenderer& wing = *wings.m_wingsRenderers[0];
  EXPECT_TRUE(wing.enabled());
  EXPECT_EQ(wings.m_filters[0]->mesh().name, "WingMesh1");
  EXPECT_EQ(body.sharedMaterial()->name(), "SkinMat0");

  controller_.SetEquippedSkin(3);  // carries its own wings
  // No call is made on the wing assigner here; applying the skin alone has to hide the separate
  // wing.
  skinAssigner->ApplySkin(skins_.m_shopItemData[3]);
  EXPECT_FALSE(wing.enabled());
  controller_.SetEquippedSkin(2);
  // Skin2 has no wings of its own, so the wing returns with the same mesh as before. The equipped
  // wing was hidden, not unequipped.
  skinAssigner->ApplySkin(skins_.m_shopItemData[2]);
  EXPECT_TRUE(wing.enabled());
  EXPECT_EQ(wings.m_filters[0]->mesh().name, "WingMesh1");
  // A wing without a look cannot show.
  frame::WingDisplayData bare;
  bare.m_itemName = "Bare";
  // The local has no look path, so there is nothing to load. The wing must be hidden rather than
  // keep showing WingMesh1.
  wingAssigner->ApplyWing(&bare);
  EXPECT_FALSE(wing.enabled());
}

TEST_F(IdleLooksTest, SecondPlayerAssignersRemoveThemselves) {
  PlayerSkinAssigner* firstSkin = nullptr;
  PlayerWingAssigner* firstWing = nullptr;
  // The first pair is built in a Build of its own, so it is already registered when the second
  // pair arrives. That order decides which ones stay.
  Build([&] {
    firstSkin = &Create("Skin1").AddComponent<PlayerSkinAssigner>();
    firstWing = &Create("Wing1").AddComponent<PlayerWingAssigner>();
  });
  Build([&] {
    Create("Skin2").AddComponent<PlayerSkinAssigner>();
    Create("Wing2").AddComponent<PlayerWingAssigner>();
  });
  Step();
  EXPECT_EQ(PlayerSkinAssigner::Instance(), firstSkin);
  EXPECT_EQ(PlayerWingAssigner::Instance(), firstWing);
  // The duplicates take their whole game objects with them, not just the component.
  EXPECT_EQ(runtime().Find("Skin2"), nullptr);
  EXPECT_EQ(runtime().Find("Wing2"), nullptr);
  EXPECT_NE(runtime().Find("Skin1"), nullptr);
}

TEST_F(IdleLooksTest, BotRaceIconsMatchTheirSkinsAfterTwoFrames) {
  // A fixed seed makes the draw repeatable; the checks below do not depend on which skins come
  // out.
  engine::Random::InitState(7);
  gameplay::RaceIconPanel* panel = nullptr;
  std::vector<engine::SkinnedMeshRenderer*> bodies;
  Build([&] { panel = &MakePanel(2); });
  for (const char* n : {"BotA", "BotB"}) {
    bodies.push_back(&Create(n).AddComponent<engine::SkinnedMeshRenderer>());
  }
  WingHolder& botWings = MakeWings("BotWings");
  Build([&] {
    Create("Bots").AddComponentWith<BotSkinAssigner>([&](BotSkinAssigner& a) {
      a.m_progressBar = engine::Ref<gameplay::RaceIconPanel>(panel);
      for (auto* b : bodies) a.m_ais.emplace_back(b);
      a.m_aisWingContainer = {engine::Ref<WingHolder>(&botWings)};
      a.SetSkinController(&controller_);
    });
  });
  Step();  // the assigner starts; the bar's images wait two frames
  // The bodies can be dressed at once, but the icons must still be empty at this point.
  EXPECT_EQ(panel->m_raceImages[0]->sprite(), "");
  Step(2);
  // The skin that was drawn is read back from the body: SkinMat2 without its first seven letters
  // leaves 2, so the icon must be race_2.
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const std::string mat = bodies[i]->sharedMaterial()->name();
    const std::string icon = "race_" + mat.substr(std::string("SkinMat").size());
    EXPECT_EQ(panel->m_raceImages[i]->sprite(), icon) << i;
  }
  // There is one wing holder for two bots, so the assigner must also cope with a wing list shorter
  // than the bot list.
  EXPECT_TRUE(botWings.m_wingsRenderers[0]->enabled());
}

TEST_F(IdleLooksTest, RandomizerGivesBotsSkinsAndSkipsImagesThePanelLacks) {
  engine::Random::InitState(7);
  gameplay::RaceIconPanel* panel = nullptr;
  // Two icons for the three bots made below, so the last bot has a body to dress but no image.
  Build([&] { panel = &MakePanel(2); });
  std::vector<Wanderer*> bots;
  Build([&] {
    for (const char* n : {"W0", "W1", "W2"}) {
      engine::GameObject& go = Create(n);
      // The renderer sits on a child object, so the randomizer has to look below the bot itself to
      // find the body.
      Create(std::string(n) + "Body", &go.transform()).AddComponent<engine::SkinnedMeshRenderer>();
      bots.push_back(&go.AddComponent<Wanderer>());
    }
  });
  BotSkinRandomizer randomizer(panel, &skins_);
  // The bots are searched for among the existing objects, so they have to be made before this
  // call.
  randomizer.FindBots(runtime());
  ASSERT_EQ(randomizer.Bots().size(), 3u);
  randomizer.Randomize();
  for (std::size_t i = 0; i < 3; ++i) {
    const Wanderer* bot = randomizer.Bots()[i].As<Wanderer>().Get();
    ASSERT_NE(bot, nullptr);
    ASSERT_FALSE(bot->applied.empty());
    // Skin2 without its first four letters leaves 2. The fixture has four skins, so the number is
    // a single digit.
    const std::string index = bot->applied.substr(4);  // "SkinN"
    auto* body = bot->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(body->sharedMaterial()->name(), "SkinMat" + index);
    if (i < 2) {
      EXPECT_EQ(panel->m_raceImages[i]->sprite(), "race_" + index);
    }
  }
  // The panel must not grow to make room for the third bot.
  EXPECT_EQ(panel->m_raceImages.size(), 2u);
}

// A pet model with a particle child.
struct PetRig {
  // Plain pointers to parts owned by the scene. The particle is listed separately so a test can
  // read its active flag directly.
  PetModel* model;
  engine::GameObject* particle;
};

// Adds a complete pet model to the looks fixture: mesh, trail and particle, with the last two on
// child objects of their own.
class IdlePetLooksTest : public IdleLooksTest {
 protected:
  PetRig MakePetModel(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject& go = Create(name, parent);
    auto& filter = go.AddComponent<engine::MeshFilter>();
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    engine::GameObject& trailObject = Create(name + "Trail", &go.transform());
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    engine::GameObject& particle = Create(name + "Particle", &go.transform());
    auto& model = go.AddComponentWith<PetModel>([&](PetModel& m) {
      m.m_renderer = engine::Ref<engine::MeshRenderer>(&renderer);
      m.m_filter = engine::Ref<engine::MeshFilter>(&filter);
      m.m_trail = engine::Ref<engine::TrailRenderer>(&trail);
      m.m_particle = engine::Ref<engine::GameObject>(&particle);
    });
    return {&model, &particle};
  }
};

TEST_F(IdlePetLooksTest, OnlyRaritiesAboveTwoShowTheParticle) {
  PetRig rig = MakePetModel("Pet");
  // For these pets the index is also the rarity. The order 3, 2, 4, 0 expects on, off, on, off, so
  // every Show has to switch the particle and a leftover state cannot pass.
  for (int rarity : {3, 2, 4, 0}) {
    rig.model->Show(pets_.m_petItems[static_cast<std::size_t>(rarity)]);
    EXPECT_EQ(rig.particle->activeSelf(), rarity > 2) << rarity;
  }
  // Pet0 was shown last, so mesh, material and trail must all be its own, with nothing left from
  // an earlier pet.
  EXPECT_EQ(rig.model->m_filter->mesh().name, "PetMesh0");
  EXPECT_EQ(rig.model->m_renderer->sharedMaterial()->name(), "PetMat0");
  EXPECT_EQ(rig.model->m_trail->sharedMaterial()->name(), "Trail0");
}

TEST_F(IdlePetLooksTest, PetAssignerSlotsStartHiddenAndNoneHidesASlot) {
  std::vector<PetRig> rigs;
  for (int i = 0; i < 3; ++i) rigs.push_back(MakePetModel("Slot" + std::to_string(i)));
  PetAssigner* assigner = nullptr;
  Build([&] {
    assigner = &Create("Pets").AddComponentWith<PetAssigner>([&](PetAssigner& a) {
      for (auto& r : rigs) a.m_renderer.emplace_back(r.model);
    });
  });
  // Checked right after the build and before a step, so the slots are already hidden when the
  // assigner is set up.
  for (auto& r : rigs) EXPECT_FALSE(r.model->gameObject().activeSelf());
  // Filling a slot both dresses the model and activates its object; a null pet deactivates it
  // again.
  assigner->SetSlot(1, &pets_.m_petItems[4]);
  EXPECT_TRUE(rigs[1].model->gameObject().activeSelf());
  EXPECT_EQ(rigs[1].model->m_filter->mesh().name, "PetMesh4");
  assigner->SetSlot(1, nullptr);
  EXPECT_FALSE(rigs[1].model->gameObject().activeSelf());
  // With three slots the valid numbers are 0 to 2, so 3 is one past the end and must lead to an
  // error line, not to an access outside the list.
  assigner->SetSlot(3, &pets_.m_petItems[0]);
  EXPECT_TRUE(logs_.Contains(engine::LogLevel::Error, "no pet model for slot 3"));
}

TEST_F(IdlePetLooksTest, BotPetsMoveToTheirPointsAndDrawFromTheWholeList) {
  engine::Random::InitState(7);
  // The pets are drawn from the progress manager's list, so a manager must exist before the
  // assigner is used.
  MakeManager();
  engine::GameObject& root = Create("Bots");
  engine::GameObject& bot = Create("Bot", &root.transform());
  // The bot stands away from the origin so that local and world positions differ. The first idle
  // point, at local (0, 1, -1), lies at world (10, 1, -1).
  bot.transform().SetPosition({10.0f, 0.0f, 0.0f});
  std::vector<PetRig> rigs;
  std::vector<engine::Ref<engine::GameObject>> idle, rot;
  for (int i = 0; i < 3; ++i) {
    rigs.push_back(MakePetModel("BotPet" + std::to_string(i), &bot.transform()));
    engine::GameObject& a = Create("Idle" + std::to_string(i), &bot.transform());
    a.transform().SetLocalPosition({static_cast<float>(i), 1.0f, -1.0f});
    engine::GameObject& b = Create("Rot" + std::to_string(i), &bot.transform());
    b.transform().SetLocalPosition({0.0f, 2.0f + static_cast<float>(i), 1.0f});
    // The points are turned by 0, 90 and 180 degrees around the up axis, so a pet that took over
    // just the position would fail the rotation check.
    b.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f * static_cast<float>(i)),
                                                  glm::vec3(0, 1, 0)));
    idle.emplace_back(&a);
    rot.emplace_back(&b);
  }
  auto& display = bot.AddComponentWith<BotPetDisplay>([&](BotPetDisplay& d) {
    for (auto& r : rigs) d.m_ren.emplace_back(r.model);
    d.m_idlePos = idle;
    d.m_rotPos = rot;
  });
  // Both directions are tried on the same pets, so the second round also shows that they come back
  // from the rotating points.
  for (bool on : {true, false}) {
    display.SetRotating(on);
    const auto& points = on ? rot : idle;
    for (std::size_t i = 0; i < 3; ++i) {
      const engine::Transform& t = rigs[i].model->transform();
      const glm::vec3 d = t.position() - points[i]->transform().position();
      EXPECT_LT(glm::length(d), 1e-4f) << on << i;
      // A quaternion and its negative describe the same rotation, so the absolute value of the dot
      // product is used; 1 means equal.
      EXPECT_GT(std::abs(glm::dot(t.rotation(), points[i]->transform().rotation())), 0.9999f) << on << i;
    }
  }
  auto& assigner = root.AddComponent<BotPetAssigner>();
  // Init collects the bots with a pet display below this object. There is one, so m_ais must hold
  // one entry.
  assigner.Init();
  ASSERT_EQ(assigner.m_ais.size(), 1u);
  assigner.AssignRandomPets();
  // One bot with three pets gives three entries, in the order of that bot's models, so entry i can
  // be compared with rig i.
  ASSERT_EQ(assigner.m_assigns.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const PetItem* pet = assigner.m_assigns[i];
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(rigs[i].model->m_filter->mesh().name, pet->m_mesh);
  }
}

TEST_F(IdlePetLooksTest, FollowersRotateHighOffTheGroundWhenClimbingAndByHorizontalSpeedOtherwise) {
  engine::GameObject& player = Create("Player");
  auto& motor = player.AddComponent<engine::CharacterMotor>();
  std::vector<engine::Ref<engine::GameObject>> pets, idle, rot;
  for (int i = 0; i < 3; ++i) {
    // The pets start without a parent while the points hang below the player, so the parent tells
    // which set of points a pet is attached to.
    pets.emplace_back(&Create("FollowPet" + std::to_string(i)));
    idle.emplace_back(&Create("IdlePt" + std::to_string(i), &player.transform()));
    rot.emplace_back(&Create("RotPt" + std::to_string(i), &player.transform()));
  }
  PlayerPetFollowers* followers = nullptr;
  Build([&] {
    followers = &player.AddComponentWith<PlayerPetFollowers>([&](PlayerPetFollowers& f) {
      f.m_currentPets = pets;
      f.m_idlePoints = idle;
      f.m_rotatePoints = rot;
      f.m_motor = engine::Ref<engine::CharacterMotor>(&motor);
    });
  });
  Step();
  // Before the first switch the pets are attached to the idle points.
  EXPECT_EQ(pets[0]->transform().parent(), &idle[0]->transform());

  // While climbing the height decides: 4 is too low and 6 is enough, whatever the speed. Otherwise
  // horizontal speed decides: (0.3, 0.3) has length 0.42 and rotates, (0.2, 0.2) has 0.28 and does
  // not, even with a vertical speed of 5.
  struct Case {
    bool climb;
    float height;
    glm::vec3 velocity;
    bool rotating;
  } cases[] = {
      {true, 4.0f, {0, 1, 0}, false},  {true, 6.0f, {0, 1, 0}, true},
      {true, 6.0f, {3, 0, 0}, true},   {true, 2.0f, {3, 0, 0}, false},
      {false, 6.0f, {0, 0, 0}, false}, {false, 0.0f, {0.3f, 0, 0.3f}, true},
      {false, 0.0f, {0.2f, 5, 0.2f}, false},
  };
  for (const Case& c : cases) {
    followers->isClimb = c.climb;
    motor.SetPosition({0.0f, c.height, 0.0f});
    motor.SetBaseVelocity(c.velocity);
    // Update is called directly instead of stepping the scene, so the motor has no chance to
    // change the position and velocity just set.
    followers->Update();
    EXPECT_EQ(followers->rotating(), c.rotating) << c.climb << " " << c.height;
    // The parent changes at once, while the movement to the new point still takes time.
    EXPECT_EQ(pets[1]->transform().parent(), &(c.rotating ? rot : idle)[1]->transform());
  }
  // Attaching tweens the pet onto its point.
  followers->SetRotating(true);
  StepSeconds(0.6f);
  // The pet is a child of its point, so a local position of zero means it has arrived there.
  EXPECT_LT(glm::length(pets[2]->transform().localPosition()), 1e-4f);
}

TEST_F(IdleLooksTest, IdleBinderHandsTheManagersControllerToItsChildren) {
  engine::GameObject& root = Create("Ui");
  engine::GameObject& child = Create("Child", &root.transform());
  // The assigner sits below an inactive object, so the binder must include inactive children in
  // its search.
  child.SetActive(false);
  PlayerSkinAssigner* user = nullptr;
  Build([&] { user = &Create("Skin", &child.transform()).AddComponent<PlayerSkinAssigner>(); });
  // The binder is added after the assigner exists and no step follows, so it has to hand over the
  // controller as soon as it is added.
  root.AddComponent<IdleSkinControllerBinder>();
  // The controller is a static member of the manager, so its address can be compared although this
  // test makes no manager.
  EXPECT_EQ(user->GetSkinController(), &IdleProgressManager::CubraSkinController);
}

}  // namespace
}  // namespace idle
