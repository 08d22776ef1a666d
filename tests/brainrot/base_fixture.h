/*
 * MakeWorld creates the objects first, then the audio, and last the manager's scene, where a
 * configure callback hands the finished objects to the manager. It does not initialise the bases:
 * a test writes the saves it needs, calls MakeWorld and then calls InitBases itself. The remaining
 * helpers reach the player's slots by index, and the member pointers stay null until MakeWorld has
 * run.
 */
#pragma once
// Fixture of the base tests: the brainrot fixture's assets, pool and
// manager, with a player base of built slots (plates and buttons), bot
// bases, a wallet, the two slot particles, the audio service with its named
// clips and the interact button with two sub-buttons.

#include <string>
#include <vector>

#include "brainrot/base/base_slot_interaction.h"
#include "brainrot/base/brainrot_base_manager.h"
#include "brainrot/base/brainrot_base_slot.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/yard/base_builder.h"
#include "engine/render/particle_system.h"
#include "frame/economy/money_controller.h"
#include "frame/settings/game_settings.h"
#include "gameplay/indicators/interact_button_views.h"
#include "gameplay/interact/button_indicator.h"
#include "gameplay/interact/indicator_controller.h"
#include "tests/brainrot/brainrot_fixture.h"

namespace brainrot::testing {

struct WorldOptions {
  // Slot objects that get built, not slots that are unlocked. A saved count of 35 with 30 objects
  // here is how a test reaches the clamp.
  int playerSlots = 30;
  std::vector<int> botSlots;  // slot objects of each bot base
  // Applies to the player's base; bot bases are built with spin off.
  bool spin = false;
};

class BaseFixture : public BrainrotFixture {
 protected:
  // Call it once per test: bots_ is appended to and not emptied, so a second call would hand the
  // earlier bot bases to the manager again.
  void MakeWorld(const WorldOptions& options = {}) {
    // The collect test reads the device's list of vibrations, so the setting must not depend on
    // what an earlier test stored.
    frame::GameSettings::SetVibrationOn(true);
    Build([&] {
      BaseBuildOptions player;
      player.name = "PlayerBase";
      player.slots = options.playerSlots;
      player.playerBase = true;
      player.spin = options.spin;
      player_ = &BuildBase(runtime(), player);
      for (std::size_t i = 0; i < options.botSlots.size(); ++i) {
        BaseBuildOptions bot;
        bot.name = "BotBase" + std::to_string(i);
        bot.slots = options.botSlots[i];
        bot.spin = false;
        bots_.push_back(&BuildBase(runtime(), bot));
      }
      wallet_ = &Create("Wallet").AddComponent<frame::PlainMoneyController>();
      // Without this a particle could already be playing when the scene starts, and isPlaying()
      // would no longer show that a collect or an upgrade started it.
      const auto still = [](engine::ParticleSystem& p) { p.SetPlayOnAwake(false); };
      plate_ = &Create("PlateParticle").AddComponentWith<engine::ParticleSystem>(still);
      upgrade_ = &Create("UpgradeParticle").AddComponentWith<engine::ParticleSystem>(still);
      engine::Transform& canvas = Canvas().transform();
      gameplay::ButtonIndicator& main = gameplay::BuildButtonView(canvas, "Main", {0.0f, 0.0f});
      gameplay::ButtonIndicator& sub0 = gameplay::BuildButtonView(canvas, "Sub0", {0.0f, -100.0f});
      gameplay::ButtonIndicator& sub1 = gameplay::BuildButtonView(canvas, "Sub1", {0.0f, -200.0f});
      controller_ = &Create("IndicatorController")
                         .AddComponentWith<gameplay::IndicatorController>(
                             [&](gameplay::IndicatorController& c) {
                               c.buttonClickIndicator = &main;
                               // The order fixes the index SubLabel takes: on a filled slot, 0
                               // holds the sell text and 1 the upgrade text.
                               c.m_subButtonClickIndicators = {&sub0, &sub1};
                             });
    });
    MakeAudio();
    FixtureOptions fixture;
    // The callback captures by reference and reads the members, so it must run after the Build
    // block above has set them.
    fixture.configure = [&](BrainrotManager& m) {
      m.m_playerBase = player_;
      for (Brainrot_BaseManager* bot : bots_) m.m_allBases.emplace_back(bot);
      m.m_cashMoney = wallet_;
      m.m_plateParticle = plate_;
      m.m_upgradeParticle = upgrade_;
    };
    MakeScene(fixture);
  }

  Brainrot_BaseSlot& PlayerSlot(int i) const { return *player_->Slot(i); }
  // Passing true includes inactive children, so this also works for a slot that is not unlocked
  // yet, such as slot 29.
  BaseSlotInteraction& Interaction(int i) const {
    return *PlayerSlot(i).gameObject().GetComponentInChildren<BaseSlotInteraction>(true);
  }
  // A brainrot of kind k, not interactable, put down on the player's slot i.
  Brainrot& PlaceOn(int i, int kind, int level = 0) {
    // The brainrot comes from Spawn and goes through the slot's own Place, so the slot raises its
    // usual signals and starts its timer and earnings at zero. On a filled slot the brainrot
    // standing there leaves first.
    Brainrot& b = Spawn(kind, level);
    b.m_interactComponent->SetInteractable(false);
    PlayerSlot(i).Place(*b.m_interactComponent);
    return b;
  }
  // Valid for 0 and 1, the two sub-buttons MakeWorld sets up.
  std::string SubLabel(int i) const {
    return controller_->m_subButtonClickIndicators[static_cast<std::size_t>(i)]->nameText->text();
  }

  Brainrot_BaseManager* player_ = nullptr;
  std::vector<Brainrot_BaseManager*> bots_;
  frame::PlainMoneyController* wallet_ = nullptr;
  engine::ParticleSystem* plate_ = nullptr;
  engine::ParticleSystem* upgrade_ = nullptr;
  gameplay::IndicatorController* controller_ = nullptr;
};

}  // namespace brainrot::testing
