#pragma once
// A character object with a gear controller and its four body slots (every
// slot ticked and usable unless the test says otherwise), and small gear
// kinds that count what is done to them.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "frame/util/routine_host.h"
#include "template/gear/action_gear.h"
#include "template/gear/gear.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"
#include "tests/support/runtime_fixture.h"

namespace tmpl::testing {

class CountingGear : public Gear {
 public:
  void Use() override { ++uses; }
  void Tick(float dt) override { ticked += dt; }
  int uses = 0;
  float ticked = 0.0f;
};

class CountingActionGear : public ActionGear {
 public:
  void GearAction() override {
    ActionGear::GearAction();
    ++actions;
  }
  int actions = 0;
};

struct GearSlotSpec {
  CubraSlotType type;
  bool canUpdate = true;
  bool canUse = true;
};

class GearFixture : public engine::testing::RuntimeFixture {
 protected:
  // The shared routine host that the boot scene places (bar cooldowns run on it).
  void SetUp() override {
    RuntimeFixture::SetUp();
    Create("RoutineHost").AddComponent<frame::RoutineHost>();
  }
  // Character / Gears (controller) / one child per slot, and a body part
  // "RightHand" under the character.
  void BuildCharacter(std::initializer_list<GearSlotSpec> slots = {
                          {CubraSlotType::HAND_RIGHT},
                          {CubraSlotType::HEAD, false, false},
                          {CubraSlotType::BODY, true, false},
                          {CubraSlotType::HAND_LEFT}}) {
    Build([&] {
      character_ = &Create("Player");
      character_->SetTag("Player");
      hand_ = &Create("RightHand", &character_->transform());
      gearsObject_ = &Create("Gears", &character_->transform());
      for (const auto& spec : slots) {
        auto& slotObject = Create("Slot", &gearsObject_->transform());
        slotObject.AddComponentWith<GearSlot>([&](GearSlot& s) {
          s.SlotType = spec.type;
          s.CanUpdate = spec.canUpdate;
          s.CanUse = spec.canUse;
        });
      }
      controller_ = &gearsObject_->AddComponentWith<GearController>([&](GearController& c) {
        c.m_equipGraphics.m_initTransformPairs.push_back({"RightHand", hand_});
      });
    });
  }

  // A gear object under the controller (as a hot-bar makes them) with a
  // graphic child.
  template <typename T>
  T& MakeGear(CubraSlotType slot, const std::string& name = "Gear") {
    T* gear = nullptr;
    Build([&] {
      auto& go = Create(name, &gearsObject_->transform());
      auto& graphic = Create(name + "Graphic", &go.transform());
      gear = &go.AddComponentWith<T>([&](T& g) {
        g.EquipSlot = slot;
        g.m_equipBodypart = "RightHand";
        g.m_equipGraphic = &graphic;
      });
    });
    return *gear;
  }

  // An animator with a base layer and a gear layer (weight 0), each playing
  // "Idle"; the base layer also has "GearAction".
  engine::Animator& AddAnimator() {
    engine::AnimatorControllerData data;
    data.name = "Character";
    idleClip_ = engine::MakeAnimationClip("idle", 1.0f, true);
    auto actionClip = engine::MakeAnimationClip("swing", 1.0f);
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states.push_back({"Idle", engine::Animator::StringToHash("Idle"), idleClip_, 1.0f, {}});
    base.states.push_back(
        {"GearAction", engine::Animator::StringToHash("GearAction"), actionClip, 1.0f, {}});
    engine::AnimatorLayer upper;
    upper.name = "Gear";
    upper.defaultWeight = 0.0f;
    upper.states.push_back({"Idle", engine::Animator::StringToHash("Idle"), idleClip_, 1.0f, {}});
    data.layers = {base, upper};
    data.clips = {idleClip_, actionClip};
    data.Index();
    baseController_ = std::make_shared<engine::AnimatorController>(std::move(data));
    override_ = std::make_shared<engine::AnimatorOverrideController>(baseController_);
    engine::Animator* animator = nullptr;
    Build([&] {
      animator = &character_->AddComponent<engine::Animator>();
      animator->SetRuntimeAnimatorController(override_);
    });
    controller_->m_equipGraphics.m_animator = animator;
    controller_->m_equipGraphics.overrideController = override_;
    return *animator;
  }

  engine::GameObject* character_ = nullptr;
  engine::GameObject* hand_ = nullptr;
  engine::GameObject* gearsObject_ = nullptr;
  GearController* controller_ = nullptr;
  engine::AnimationClipRef idleClip_;
  std::shared_ptr<engine::AnimatorController> baseController_;
  std::shared_ptr<engine::AnimatorOverrideController> override_;
};

}  // namespace tmpl::testing
