#pragma once
// One advertisement offer of a shop: a button, its counter label, how many
// rewarded advertisements it needs and how many were watched. On reaching
// the need the counter returns to 0 and OnFilled runs. Counters are not
// saved: every start of the scene begins at 0.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tsunami {

struct AdButton {
  static constexpr std::string_view kCounterFormat = "{}/{}";  // watched, needed

  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Text> m_text;
  int m_adAmount = 1;      // advertisements needed; below 1 counts as 1
  int m_currentAmount = 0;  // watched so far
  std::function<void()> OnFilled;
  std::string name;

  // Writes (watched, needed) into the counter label.
  void Refresh();
  // Watched + k; on reaching the need the counter returns to 0 and OnFilled
  // runs; then Refresh.
  void AddWatched(int k);
  int Needed() const { return m_adAmount < 1 ? 1 : m_adAmount; }
};

}  // namespace tsunami
