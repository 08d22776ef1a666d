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

// A list of items named prefix0, prefix1 ... needing these advertisement
// counts.
template <typename Data, typename Item>
Data MakeList(std::vector<Item> Data::*items, const char* prefix,
              const std::vector<int>& adAmounts) {
  Data data;
  for (std::size_t i = 0; i < adAmounts.size(); ++i) {
    Item item;
    item.m_itemName = prefix + std::to_string(i);
    item.m_itemAdAmount = adAmounts[i];
    (data.*items).push_back(item);
  }
  return data;
}

inline SO_ShopData MakeSkins(const std::vector<int>& adAmounts) {
  return MakeList(&SO_ShopData::m_shopItemData, "skin", adAmounts);
}

inline SO_WingShopData MakeWings(const std::vector<int>& adAmounts) {
  return MakeList(&SO_WingShopData::m_wingShopItemData, "wing", adAmounts);
}

}  // namespace frame::testing
