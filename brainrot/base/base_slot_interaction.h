#pragma once
// The player's side of a slot of the player's base (user 0): its collect
// plate and its interaction button.
//
// The plate: a collider with the player tag entering this object's trigger
// pays what the slot earned into the wallet, with the plate sound at a pitch
// that rises by 0.1 per collect and returns to 1 once it reaches 3, a 50 ms
// vibration, the manager's plate particle and a hop of the brainrot. An
// empty slot or nothing earned plays nothing and keeps the pitch.
//
// The button (its EventInteract): near a filled slot the name set of take,
// sell and upgrade shows, sub-button 0 selling and sub-button 1 upgrading,
// with the next level and its price on the upgrade button; near an empty
// slot, with a brainrot in the player's hand, the place button. An empty
// slot offers nothing to empty hands. The main button places or takes back
// (Interact), saves the slot and sets the buttons for the new state.
//
// Trace: "game slot_collect slot=<id> amount=<n>", "game slot_upgrade
// slot=<id> level=<n> price=<n>", "game slot_sell slot=<id> price=<n>".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "brainrot/base/brainrot_base_slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "frame/economy/money_controller.h"
#include "gameplay/interact/event_interact.h"

namespace engine {
class Collider;
}

namespace brainrot {

class Brainrot;

class BaseSlotInteraction : public engine::Component {
 public:
  static constexpr float kPitchStep = 0.1f;
  static constexpr float kPitchLimit = 3.0f;
  static constexpr int kVibrationMs = 50;
  static constexpr float kHopHeight = 0.6f;
  static constexpr float kHopSeconds = 0.2f;
  static constexpr float kSpinSeconds = 0.4f;
  static constexpr float kFilledOffset = 140.0f;
  static constexpr float kSellLabelSeconds = 1.0f;
  static constexpr std::string_view kUpgradeFormat = "Upgrade Lv {} ({})";
  static constexpr std::string_view kSellFormat = "+{}";
  // Set 0: take, sell, upgrade; set 1: place.
  static inline const std::vector<std::vector<std::string>> TsunamiPresets{
      {"Take", "Sell", "Upgrade"}, {"Place"}};

  engine::Ref<Brainrot_BaseSlot> m_slot;
  engine::Ref<frame::MoneyController> m_cash;  // given by the brainrot manager
  engine::Ref<gameplay::EventInteract> m_interact;
  std::function<void()> m_sellAction;
  std::function<void()> m_upgradeAction;
  static inline float m_pitch = 1.0f;
  static inline engine::Ref<Brainrot> m_currentBrainrot;
  engine::Ref<engine::WorldText> m_sellText;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Pays the slot's earned money (the plate's work).
  void Collect();
  void ConfigureButtons();
  // The main button: the slot's Interact for the player, the slot saved,
  // the buttons set again.
  void Interact();
  void Upgrade();
  void Sell();

  // Whether the player near the slot is offered its buttons.
  virtual bool CanOfferButtons() const;
  static void ResetPitch() { m_pitch = 1.0f; }

 private:
  void Hop(Brainrot& b) const;
  void WriteUpgradeLabel(const Brainrot& b) const;
  void ShowSellLabel(std::int64_t price);
  void RefreshButtons();
  void Save() const;

  engine::Tween sellFade_;
  engine::Tween sellRise_;
};

}  // namespace brainrot
