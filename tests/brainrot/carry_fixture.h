#pragma once
// Fixture of the carrying tests: the base fixture's world with a player
// (user 0, tagged Player) and a bot (user 1, tagged Bot), each with a gear
// controller of a hand and a body slot, a stack gear of capacity 3, a
// parkour death state and a carrier; the users registry lists them in
// that order, and the bases are set up (InitBases) after them. Optionally the player holds a slap gear in its hand.

#include <cmath>
#include <string>
#include <vector>

#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/slap/slap_gear.h"
#include "brainrot/slap/slap_hitbox.h"
#include "engine/physics/primitive_colliders.h"
#include "frame/constants/game_constants.h"
#include "frame/save/save_store.h"
#include "gameplay/interact/interact_distance_service.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"
#include "template/parkour/parkour_death_state.h"
#include "tests/brainrot/base_fixture.h"

namespace brainrot::testing {

struct Character {
  engine::GameObject* object = nullptr;
  tmpl::GearController* gears = nullptr;
  BrainrotStackGear* stack = nullptr;
  tmpl::ParkourDeathState* death = nullptr;
  BrainrotCarrier* carrier = nullptr;
  SlapGear* slap = nullptr;
};

class CarryFixture : public BaseFixture {
 protected:
  void MakeCarriers(bool slapGear = false) {
    WorldOptions world;
    world.botSlots = {12};
    MakeWorld(world);
    Build([&] {
      hero_ = MakeCharacter("Player", std::string(frame::GameConstants::PlayerTag), player_, slapGear);
      rival_ = MakeCharacter("Bot1", "Bot", bots_[0], false);
      Create("Users").AddComponentWith<BrainrotUsers>([&](BrainrotUsers& u) {
        u.InitUsers = {engine::Ref<BrainrotCarrier>(hero_.carrier),
                       engine::Ref<BrainrotCarrier>(rival_.carrier)};
      });
    });
    // The bases set up and the player's base and hot-bar restored.
    manager_->InitBases();
  }
  // Whether two rotations turn alike.
  static bool SameRotation(const engine::Quat& a, const engine::Quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-4f;
  }

  // A brainrot of kind k in the world, interactable; the level tells it apart.
  BrainrotGear& Ground(int kind, int level, engine::Vec3 at = engine::Vec3(2.0f, 0.0f, 3.0f)) {
    Brainrot& b = Spawn(kind, level);
    BrainrotGear& gear = *b.m_interactComponent;
    gear.transform().SetPosition(at);
    gear.SetInteractable(true);
    return gear;
  }
  // Levels of the carrier's hot-bar brainrots, oldest first.
  static std::vector<int> HotBarLevels(const BrainrotCarrier& c) {
    std::vector<int> levels;
    for (const auto& g : c.m_currentHoldingBrainrots) levels.push_back(g && g->brainrot() ? g->brainrot()->Level : -1);
    return levels;
  }
  static int InHandLevel(BrainrotCarrier& c) {
    BrainrotGear* g = c.GetEquipped();
    return g && g->brainrot() ? g->brainrot()->Level : -1;
  }
  // Saved held records' levels, for the saved count.
  static std::vector<int> SavedLevels() {
    std::vector<int> levels;
    for (int i = 0; i < frame::SaveStore::GetHeldBrainrotCount(); ++i) {
      levels.push_back(frame::SaveStore::LoadHeldBrainrotRecord(i).level);
    }
    return levels;
  }
  static bool Interactable(const BrainrotGear& g) {
    return g.m_interact && g.m_interact->enabled() &&
           gameplay::InteractDistanceService::IsRegistered(g.m_interact.Get());
  }

  Character hero_;   // user 0
  Character rival_;  // user 1

 private:
  Character MakeCharacter(const std::string& name, const std::string& tag, Brainrot_BaseManager* base,
                          bool slapGear) {
    Character c;
    c.object = &Create(name);
    c.object->SetTag(tag);
    c.object->AddComponent<engine::BoxCollider>();
    c.death = &c.object->AddComponent<tmpl::ParkourDeathState>();
    engine::GameObject& gears = Create("Gears", &c.object->transform());
    for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
      Create("Slot", &gears.transform()).AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) {
        s.SlotType = type;
      });
    }
    c.gears = &gears.AddComponent<tmpl::GearController>();
    c.stack = &Create("Stack", &gears.transform()).AddComponent<BrainrotStackGear>();
    if (slapGear) {
      engine::GameObject& gearObject = Create("SlapGear", &gears.transform());
      auto& trigger = gearObject.AddComponentWith<engine::BoxCollider>([](engine::BoxCollider& b) {
        b.SetTrigger(true);
        b.SetEnabled(false);
      });
      auto& hitbox = gearObject.AddComponentWith<SlapHitbox>(
          [&](SlapHitbox& h) { h.Hitbox = engine::Ref<engine::Collider>(&trigger); });
      c.slap = &gearObject.AddComponentWith<SlapGear>(
          [&](SlapGear& g) { g.m_hitbox = engine::Ref<SlapHitbox>(&hitbox); });
    }
    c.carrier = &c.object->AddComponentWith<BrainrotCarrier>([&](BrainrotCarrier& carrier) {
      carrier.m_gearController = engine::Ref<tmpl::GearController>(c.gears);
      carrier.m_stackedCarrierGear = engine::Ref<BrainrotStackGear>(c.stack);
      carrier.m_owningBase = engine::Ref<Brainrot_BaseManager>(base);
    });
    return c;
  }
};

}  // namespace brainrot::testing
