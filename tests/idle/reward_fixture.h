/*
 * Sets up the wallets, effects and popups that a reward can reach, then lets a test build playtime
 * boards on top of them. SetUp creates the lasting objects and keeps pointers to them; MakeBoard
 * wires those into a new scene root and replaces the board and dot pointers. A test then clicks
 * cells through their real button events and reads the outcome from the wallets, the recorded
 * clips or the hatch popup. Boards made one after another in a test share the same wallets, so
 * totals carry over between them. The cell helpers work only after MakeBoard.
 */
#pragma once
// Fixture of the reward tests: the pet fixture (advertisements, toasts, a
// progress manager with 30 pets, an inventory) with the coin, gem and cup
// wallets (the cup wallet with its counter), the coin and gem fly effects
// (no icons, so they pay at once), the confetti, a hatch popup for pet
// rewards and a recording audio service; MakeBoard builds the playtime
// board under a scene initializer, from a list of twelve rewards unless
// told otherwise.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/audio/audio_manager.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_fly_effect.h"
#include "frame/economy/money_view.h"
#include "frame/effects/particle_manager.h"
#include "frame/hub/utils_ui_controller.h"
#include "idle/pets/hatch_egg_popup.h"
#include "idle/rewards/reward_info.h"
#include "idle/rewards/reward_item_cell.h"
#include "idle/rewards/reward_item_manager.h"
#include "idle/shop/scene_initializer.h"
#include "tests/idle/pet_fixture.h"

namespace idle::testing {

// Records the names of the one-shot clips it is asked to play.
class RecordingRewardAudio : public frame::AudioManager {
 public:
  // Notes the clip's name and then passes the call on, so the normal playback path still runs. A
  // null clip is passed on as well but leaves no record.
  void PlaySound(const engine::AudioClipRef& clip, float volume) override {
    if (clip) played.push_back(clip->name);
    AudioManager::PlaySound(clip, volume);
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const std::string& p : played) n += p == name ? 1 : 0;
    return n;
  }
  std::vector<std::string> played;
};

// The RewardInfo keeps the address of the kind that RewardKind returns, not a copy. The pet id is
// given for pet rewards and stays 0 for the money kinds.
inline RewardInfo Reward(RewardType type, std::int64_t amount, int petId = 0, int chance = 0) {
  return RewardInfo{&RewardKind(type), amount, petId, chance};
}

class RewardFixture : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    PlayMiniGame(3);
    // The inventory is made before the Build block because the hatch popup inside it takes a
    // reference to it.
    inventory_ = &MakeInventory();
    Build([&] {
      audio_ = &Create("Audio").AddComponentWith<RecordingRewardAudio>([](RecordingRewardAudio& a) {
        const auto clip = [](const char* name) {
          auto c = std::make_shared<engine::AudioClip>();
          c->name = name;
          return c;
        };
        // The tests look for this name in the recorded list, so it has to match the text they pass
        // to Count.
        a.m_congrats = clip("congrats");
        a.m_luckySpin = clip("lucky_spin");
      });
      confetti_ = &Create("Confetti").AddComponent<engine::ParticleSystem>();
      Create("Particles").AddComponentWith<frame::ParticleManager>([&](frame::ParticleManager& p) {
        p.m_confetti = engine::Ref<engine::ParticleSystem>(confetti_);
      });
      coin_ = &Create("Coins").AddComponent<frame::MoneyController>();
      gem_ = &Create("Gems").AddComponent<frame::MoneyController>();
      cupText_ = &Create("CupText").AddComponent<engine::Text>();
      // The text, the view and the wallet are made in this order because each refers to the one
      // before. Only the cup wallet gets a view, so cupText_ shows the cup total.
      engine::GameObject& cupView = Create("CupView");
      cupView.AddComponentWith<frame::MoneyView>(
          [&](frame::MoneyView& v) { v.m_totalCoinTxt = engine::Ref<engine::Text>(cupText_); });
      cup_ = &Create("Cups").AddComponentWith<frame::MoneyController>([&](frame::MoneyController& w) {
        w.m_view = engine::Ref<frame::MoneyView>(cupView.GetComponent<frame::MoneyView>());
      });
      // Each fly effect is tied to its own wallet, which must already exist when the reference is
      // taken.
      coinFly_ = &Create("CoinFly").AddComponentWith<frame::MoneyFlyEffect>(
          [&](frame::MoneyFlyEffect& f) { f.m_controller = engine::Ref<frame::MoneyController>(coin_); });
      gemFly_ = &Create("GemFly").AddComponentWith<frame::MoneyFlyEffect>(
          [&](frame::MoneyFlyEffect& f) { f.m_controller = engine::Ref<frame::MoneyController>(gem_); });
      hatch_ = &Create("Hatch").AddComponentWith<HatchEggPopup>([&](HatchEggPopup& p) {
        p.m_inventory = engine::Ref<InventoryListDisplayPopup>(inventory_);
        p.m_moneyController = coin_;
      });
      // Starts hidden, so a test that later finds it active knows that a pet reward opened it.
      hatch_->gameObject().SetActive(false);
    });
    for (int i = 0; i < RewardItemManager::kCells; ++i) {
      // Even cells pay coins and odd cells gems, 100 x (i + 1) each: cell 0 pays 100 coins and
      // cell 11 pays 1200 gems. The claim tests rely on these amounts.
      board_.m_rewards.push_back(Reward(i % 2 == 0 ? RewardType::COIN : RewardType::GEM, 100 * (i + 1)));
    }
  }

  void TearDown() override {
    // This flag is not part of the fixture and outlives it, so it is set back to true here to keep
    // one test's value from reaching the next.
    frame::Utils_UIController::on_off_reward_button = true;
    PetFixture::TearDown();
  }

  // The board, built and initialised by its scene initializer before the
  // first frame; saved state set before.
  RewardItemManager& MakeBoard(const RewardItemData_SO* data = nullptr) {
    Build([&] {
      // The board, its content and the rewards button hang under this root. Destroying the board's
      // parent therefore removes them together, which tests do before they call MakeBoard again.
      engine::GameObject& root = Create("Scene");
      engine::GameObject& content = Create("Content", &root.transform());
      // The dot comes before the board because the board takes a reference to it as its counter.
      dot_ = &Create("RewardsButton", &root.transform()).AddComponentWith<RewardRedDot>([&](RewardRedDot& d) {
        d.m_redNotice = engine::Ref<engine::GameObject>(&Create("RedDot"));
      });
      boardPopup_ = &Create("Board", &root.transform()).AddComponentWith<RewardItemManager>([&](RewardItemManager& b) {
        b.m_contentTransform = engine::Ref<engine::GameObject>(&content);
        // Fills in one cell: a button, a countdown text and a tick are created as its children,
        // then the cell component is pointed at them. The function captures nothing and takes the
        // runtime from the cell, so it does not depend on this call still being active.
        b.m_itemAddonTemplate = [](engine::GameObject& cell) {
          engine::Runtime& rt = cell.runtime();
          auto& button = rt.CreateGameObject("Button", &cell.transform()).AddComponent<engine::Button>();
          auto& countdown = rt.CreateGameObject("Countdown", &cell.transform()).AddComponent<engine::Text>();
          engine::GameObject& tick = rt.CreateGameObject("Tick", &cell.transform());
          cell.AddComponentWith<RewardItemCell>([&](RewardItemCell& c) {
            c.m_button = engine::Ref<engine::Button>(&button);
            c.m_countdownText = engine::Ref<engine::Text>(&countdown);
            c.m_tickImage = engine::Ref<engine::GameObject>(&tick);
          });
        };
        // Null selects the twelve rewards from SetUp. A test passes its own list to try a short or
        // empty one; only the address is handed over.
        b.m_rewardData = data ? data : &board_;
        b.m_coin = engine::Ref<frame::MoneyController>(coin_);
        b.m_gem = engine::Ref<frame::MoneyController>(gem_);
        b.m_cup = engine::Ref<frame::MoneyController>(cup_);
        b.m_coinAnim = engine::Ref<frame::MoneyFlyEffect>(coinFly_);
        b.m_gemAnim = engine::Ref<frame::MoneyFlyEffect>(gemFly_);
        b.m_petPopup = engine::Ref<HatchEggPopup>(hatch_);
        b.m_counter = engine::Ref<RewardRedDot>(dot_);
      });
      // Added last, when the board and the dot are already in place under the root.
      root.AddComponent<SceneInitializer>();
    });
    // One frame passes before the board is returned, so callers can read its counts and cells
    // without stepping first.
    Frames(1);
    return *boardPopup_;
  }

  // Goes through boardPopup_, so it always means the newest board. The index is not checked and
  // must be below kCells.
  RewardItemCell& Cell(int i) { return *boardPopup_->m_items[static_cast<std::size_t>(i)].Get(); }
  std::string CellText(int i) { return Cell(i).m_countdownText->text(); }
  // Raises the click event directly, whatever state the cell is in. That lets tests click a cell
  // that is still counting or already claimed and check that nothing is paid.
  void ClickCell(int i) { Cell(i).m_button->onClick().Raise(); }

  InventoryListDisplayPopup* inventory_ = nullptr;
  RecordingRewardAudio* audio_ = nullptr;
  engine::ParticleSystem* confetti_ = nullptr;
  frame::MoneyController* coin_ = nullptr;
  frame::MoneyController* gem_ = nullptr;
  frame::MoneyController* cup_ = nullptr;
  engine::Text* cupText_ = nullptr;
  frame::MoneyFlyEffect* coinFly_ = nullptr;
  frame::MoneyFlyEffect* gemFly_ = nullptr;
  HatchEggPopup* hatch_ = nullptr;
  // Held by value because boards are given its address; the fixture keeps it in place for the
  // whole test.
  RewardItemData_SO board_;
  // Null until the first MakeBoard. After a test destroys the scene root it must not be used until
  // MakeBoard has set it again.
  RewardItemManager* boardPopup_ = nullptr;
  RewardRedDot* dot_ = nullptr;
};

}  // namespace idle::testing
