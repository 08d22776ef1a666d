#pragma once
// Fixture of the tsunami tutorial tests: the round fixture's zones and
// brainrots with the rest of what the tutorial steps read: the player's
// base (10 slots with plates), the wallet, the player's gear controller,
// stack gear and carrier (user 0) and a bot's (user 1), the player's speed,
// the speed shop with its zone, the gift popup, the guide line, the HUD and
// the tutorial's runner with its saved progress, the steps built from the
// standard graph (or a given one). The round starts the tutorial on the
// first frame.

#include <stdexcept>
#include <string>
#include <vector>

#include "brainrot/base/base_slot_interaction.h"
#include "brainrot/carry/brainrot_carrier.h"
#include "brainrot/carry/brainrot_stack_gear.h"
#include "brainrot/carry/brainrot_users.h"
#include "brainrot/entity/brainrot_gear.h"
#include "brainrot/yard/base_builder.h"
#include "frame/constants/game_constants.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/ui_controller.h"
#include "gameplay/steps/tutorial_guide.h"
#include "gameplay/steps/tutorial_progress.h"
#include "gameplay/steps/tutorial_runner.h"
#include "games/tsunami/receive_brainrot_popup.h"
#include "games/tsunami/tsunami_tutorial.h"
#include "games/tsunami/tsunami_world.h"
#include "template/gear/gear_controller.h"
#include "template/gear/gear_slot.h"
#include "tests/games/tsunami/tsunami_fixture.h"

namespace tsunami::testing {

class TutorFixture : public TsunamiFixture {
 protected:
  // The scene over the zone limits; the round starts it on the next frame.
  void MakeTutorial(RoundOptions options = {},
                    const TsunamiTutorialLayout& layout = TsunamiTutorialLayout::Standard()) {
    options.beforeRound = [this] { MakeTutorWorld(); };
    MakeRound(options);
    Build([&] {
      steps_ = BuildTsunamiTutorial(runtime(), layout,
                                    TsunamiTutorialParts{.runner = runner_,
                                                         .player = hero_,
                                                         .round = round_,
                                                         .base = playerBase_,
                                                         .wallet = wallet_,
                                                         .speed = speed_,
                                                         .shop = shop_,
                                                         .shopZone = shopZone_,
                                                         .gift = gift_,
                                                         .hud = &hud_->transform()});
    });
  }

  // A new runtime on the same saved data, for the next MakeTutorial.
  void Restart() {
    RestartRuntime();
    centre_.clear();
    relays_.clear();
    PlayMiniGame(kMinigame);
    frame::SaveStore::CurrentMinigame = kMinigame;
  }

  gameplay::TutorialStep* Current() const { return runner_->m_currentTutorial.Get(); }
  std::string CurrentName() const {
    const gameplay::TutorialStep* step = Current();
    return step ? step->gameObject().name() : "(none)";
  }
  template <typename Step>
  Step& StepOf() const {
    for (gameplay::TutorialStep* s : steps_) {
      if (auto* step = dynamic_cast<Step*>(s)) return *step;
    }
    throw std::logic_error("no such step");
  }

  // The guide line's far end while the line is shown, else none.
  const engine::GameObject* LineEnd() const {
    const gameplay::GuideLine* line = guideLine();
    if (!line || !line->gameObject().activeInHierarchy()) return nullptr;
    return line->m_end.Get();
  }
  gameplay::GuideLine* guideLine() const {
    gameplay::TutorialGuide* guide = gameplay::TutorialGuide::Instance();
    return guide ? guide->m_line.Get() : nullptr;
  }

  // A brainrot of zone i taken by a carrier (its stack).
  static void TakeInto(brainrot::Brainrot& b, int userId) {
    ASSERT_TRUE(b.m_interactComponent->Take(userId));
  }
  // Takes a common brainrot, carries it home and places it on slot `slot`.
  void FetchAndPlace(int slot = 0) {
    brainrot::Brainrot* common = FirstIn(0);
    ASSERT_NE(common, nullptr);
    TakeInto(*common, 0);
    hero_->ReceiveAllStacked();
    playerBase_->Slot(slot)->Interact(0);
    ASSERT_FALSE(playerBase_->Slot(slot)->isEmpty);
  }
  brainrot::BaseSlotInteraction& PlateOf(int slot) const {
    return *playerBase_->Slot(slot)->gameObject().GetComponentInChildren<brainrot::BaseSlotInteraction>(true);
  }
  std::vector<std::string> TutorialLines(const frame::testing::TraceCapture& trace) const {
    std::vector<std::string> out;
    for (const std::string& line : trace.GameLines()) {
      if (line.rfind("game tutorial", 0) == 0) out.push_back(line);
    }
    return out;
  }

  brainrot::Brainrot_BaseManager* playerBase_ = nullptr;
  frame::PlainMoneyController* wallet_ = nullptr;
  brainrot::BrainrotCarrier* hero_ = nullptr;
  brainrot::BrainrotCarrier* rival_ = nullptr;
  TB_UIShopSpeed* shop_ = nullptr;
  engine::GameObject* shopZone_ = nullptr;
  ReceiveBrainrotPopup* gift_ = nullptr;
  engine::Canvas* hud_ = nullptr;
  gameplay::TutorialRunner* runner_ = nullptr;
  std::vector<gameplay::TutorialStep*> steps_;

 private:
  brainrot::BrainrotCarrier& MakeCarrier(engine::GameObject& body, brainrot::Brainrot_BaseManager* base) {
    engine::GameObject& gears = Create("Gears", &body.transform());
    for (tmpl::CubraSlotType type : {tmpl::CubraSlotType::HAND_RIGHT, tmpl::CubraSlotType::BODY}) {
      Create("Slot", &gears.transform()).AddComponentWith<tmpl::GearSlot>([type](tmpl::GearSlot& s) {
        s.SlotType = type;
      });
    }
    auto& controller = gears.AddComponent<tmpl::GearController>();
    auto& stack = Create("Stack", &gears.transform()).AddComponent<brainrot::BrainrotStackGear>();
    return body.AddComponentWith<brainrot::BrainrotCarrier>([&](brainrot::BrainrotCarrier& c) {
      c.m_gearController = &controller;
      c.m_stackedCarrierGear = &stack;
      c.m_owningBase = base;
    });
  }

  void MakeTutorWorld() {
    brainrot::BaseBuildOptions base;
    base.name = "PlayerBase";
    base.position = {-30.0f, 0.0f, -20.0f};
    base.playerBase = true;
    base.spin = false;
    playerBase_ = &brainrot::BuildBase(runtime(), base);
    wallet_ = &Create("Wallet").AddComponent<frame::PlainMoneyController>();
    manager_->m_playerBase = playerBase_;
    manager_->m_cashMoney = wallet_;
    hero_ = &MakeCarrier(*player_, playerBase_);
    engine::GameObject& bot = Create("Bot1");
    bot.SetTag("Bot");
    rival_ = &MakeCarrier(bot, nullptr);
    Create("Users").AddComponentWith<brainrot::BrainrotUsers>([&](brainrot::BrainrotUsers& u) {
      u.InitUsers = {engine::Ref<brainrot::BrainrotCarrier>(hero_), engine::Ref<brainrot::BrainrotCarrier>(rival_)};
    });
    speed_ = &Create("Speed").AddComponent<g67::G67_CharacterSpeed>();
    engine::Canvas& popups = frame::UiBuild::Canvas("Popups", nullptr, 20);
    shop_ = &BuildTBSpeedShopPopup(popups.transform());
    shop_->_CharacterSpeed = speed_;
    shop_->m_moneyController = wallet_;
    shopZone_ = &Create("SpeedShopZone");
    shopZone_->transform().SetPosition({-39.0f, 1.5f, -12.0f});
    gift_ = &BuildReceiveBrainrotPopup(popups.transform());
    gift_->m_controller = manager_;
    gift_->m_user = hero_;
    Create("UIController").AddComponentWith<frame::UIController>([&](frame::UIController& c) {
      c.uis = {engine::Ref<frame::BaseUI>(shop_), engine::Ref<frame::BaseUI>(gift_)};
    });
    hud_ = &frame::UiBuild::Canvas("Hud", nullptr, 4);
    BuildGuide(runtime());
    engine::GameObject& tutorial = Create("Tutorial");
    tutorial.AddComponent<gameplay::TutorialProgress>();
    runner_ = &tutorial.AddComponent<gameplay::TutorialRunner>();
  }
};

}  // namespace tsunami::testing
