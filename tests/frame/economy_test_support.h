#pragma once
// Wallets for the economy tests: a wallet with its view, the total counter
// and the jump-coin counter (under an object of its own).

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/economy/money_view.h"

namespace frame::testing {

struct TestWallet {
  MoneyController* wallet = nullptr;
  MoneyView* view = nullptr;
  engine::Text* total = nullptr;
  engine::Text* jump = nullptr;
  engine::GameObject* jumpObject = nullptr;
};

// A wallet of type T (set up by init before it awakes), outside any build.
template <typename T = PlainMoneyController, typename Init>
TestWallet MakeWallet(const std::string& name, Init init) {
  TestWallet w;
  engine::GameObject& counters = engine::CreateUiObject(name + "View").gameObject();
  w.total = &engine::CreateUiObject("Total", &counters.transform())
                 .gameObject()
                 .AddComponent<engine::Text>();
  w.jumpObject = &engine::CreateUiObject("JumpCoin", &counters.transform()).gameObject();
  w.jump = &w.jumpObject->AddComponent<engine::Text>();
  w.jumpObject->SetActive(false);
  w.view = &counters.AddComponentWith<MoneyView>([&](MoneyView& v) {
    v.m_totalCoinTxt = w.total;
    v.m_jumpCoinTxt = w.jump;
    v.m_jumpCoinObject = w.jumpObject;
  });
  engine::GameObject& go = engine::CreateUiObject(name).gameObject();
  w.wallet = &go.AddComponentWith<T>([&](T& c) {
    c.m_view = w.view;
    init(c);
  });
  return w;
}

template <typename T = PlainMoneyController>
TestWallet MakeWallet(const std::string& name) {
  return MakeWallet<T>(name, [](T&) {});
}

}  // namespace frame::testing
