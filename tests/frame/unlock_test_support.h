#pragma once
// Test views and lists for the unlock and skin tests.

#include <string>
#include <vector>

#include "frame/settings/shop_data.h"
#include "frame/unlock/unlock_view.h"

namespace frame::testing {

class FakeUnlockView : public IUnlockView {
 public:
  explicit FakeUnlockView(int id, bool announceRemoval = true)
      : id_(id), announceRemoval_(announceRemoval) {}
  ~FakeUnlockView() override {
    if (announceRemoval_) removed_.Raise(*this);
  }

  std::string_view Name() const override { return "fake"; }
  int Id() const override { return id_; }
  Action& TryUnlockAction() override { return tryUnlock_; }
  Action& SecondAction() override { return second_; }
  Action& RemovedAction() override { return removed_; }
  void Refresh(int current, int required) override {
    current_ = current;
    required_ = required;
    ++refreshes_;
  }

  void Try() { tryUnlock_.Raise(*this); }

  int current_ = -1;
  int required_ = -1;
  int refreshes_ = 0;

 private:
  int id_;
  bool announceRemoval_;
  Action tryUnlock_;
  Action second_;
  Action removed_;
};

inline SO_ShopData MakeSkins(const std::vector<int>& adAmounts) {
  SO_ShopData data;
  for (std::size_t i = 0; i < adAmounts.size(); ++i) {
    SkinShopData skin;
    skin.m_itemName = "skin" + std::to_string(i);
    skin.m_itemAdAmount = adAmounts[i];
    data.m_shopItemData.push_back(skin);
  }
  return data;
}

inline SO_WingShopData MakeWings(const std::vector<int>& adAmounts) {
  SO_WingShopData data;
  for (std::size_t i = 0; i < adAmounts.size(); ++i) {
    WingDisplayData wing;
    wing.m_itemName = "wing" + std::to_string(i);
    wing.m_itemAdAmount = adAmounts[i];
    data.m_wingShopItemData.push_back(wing);
  }
  return data;
}

}  // namespace frame::testing
