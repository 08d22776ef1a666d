/*
 * Counts watched advertisements toward the need; any surplus is dropped, so 2 of 3 plus 2 ends at
 * 0, not 1.
 */
#include "games/tsunami/ad_button.h"

#include <fmt/format.h>

namespace tsunami {

void AdButton::Refresh() {
  if (engine::Text* t = m_text.Get()) t->SetText(fmt::format(kCounterFormat, m_currentAmount, Needed()));
}

void AdButton::AddWatched(int k) {
  m_currentAmount += k;
  if (m_currentAmount >= Needed()) {
    m_currentAmount = 0;
    if (OnFilled) OnFilled();
  }
  Refresh();
}

}  // namespace tsunami
