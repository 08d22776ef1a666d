#pragma once
// Toasts: short messages over the game in a fixed set of slots, used in
// turn. Each toast stays 1.5 s of game time (so it waits while the game is
// frozen). A toast whose slot is still busy is dropped, not queued: with n
// slots a burst of more than n toasts within 1.5 s loses the extra ones.
//
//   if (auto* toast = UINotify::Instance()) toast->ShowNotify("Bag is full!");
//   UINotify::Instance()->ShowNotEnoughMoney();
//
// One per scene; a second copy destroys its own object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/ui/text.h"

namespace frame {

class UINotify
    : public engine::SingletonComponent<UINotify, engine::DuplicatePolicy::DestroyObject> {
 public:
  static constexpr float kToastSeconds = 1.5f;

  static inline const std::string NOT_ENOUGH_MONEY = "Not enough money!";
  static inline const std::string NOT_ENOUGH_GEM = "Not enough gems!";
  static inline const std::string NOT_ENOUGH_CUP = "Not enough cups!";
  static inline const std::string BAG_FULL = "Bag is full!";

  // Scene data: the slot objects and their labels, in the same order.
  std::vector<engine::Ref<engine::GameObject>> notifies;
  std::vector<engine::Ref<engine::Text>> txtNotifies;

  // Shows text in the next slot, or drops it when that slot is busy.
  void ShowNotify(std::string_view text);
  void ShowNotEnoughMoney() { ShowNotify(NOT_ENOUGH_MONEY); }
  void ShowNotEnoughGem() { ShowNotify(NOT_ENOUGH_GEM); }
  void ShowBagFull() { ShowNotify(BAG_FULL); }

  bool IsSlotBusy(std::size_t slot) const { return slot < busy_.size() && busy_[slot]; }
  std::size_t nextSlot() const { return next_; }

 protected:
  void OnSingletonAwake() override;

 private:
  std::size_t next_ = 0;
  std::vector<bool> busy_;
};

}  // namespace frame
