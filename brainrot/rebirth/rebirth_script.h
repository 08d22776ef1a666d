#pragma once
// The rebirth popup of the brainrot games. Its rules come from the pieces on
// its own object (brainrot/rebirth/rebirth_parts.h): the first
// IRebirthCondition and every IRebirthComponent, in the object's component
// order. The rebirth count is saved per mini-game (SaveStore rebirth count)
// and only grows.
//
// Initialize (the game's manager calls it at start) reads the count, writes
// the two number labels, sets every effect up for the count and refreshes
// the displays. Show asks the condition first, so the button acts on the
// answer shown. The button rebirths only when the condition allowed it; the
// advertisement button (hidden while reward buttons are off) rebirths
// without asking. A popup without a condition never rebirths by its button
// (logged) while the advertisement path still works.
//
// Trace: "game rebirth count=<n> by=button|advertisement".

#include <string_view>
#include <vector>

#include "brainrot/rebirth/rebirth_parts.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/popup/base_popup.h"

namespace brainrot {

class RebirthScript : public frame::BasePopup {
 public:
  // The number labels' format ({} the rebirth number).
  static constexpr std::string_view kNumberFormat = "{}";

  engine::Ref<engine::Button> m_rebirthButton;
  engine::Ref<engine::Button> m_adRebirthButton;  // optional
  bool CanRebirth = false;                        // the condition's answer at the last Show
  engine::Ref<engine::Text> m_currentRebirthText;
  engine::Ref<engine::Text> m_nextRebirthText;
  int m_rebirthCount = 0;
  bool SetRebirthText = true;

  void Initialize();
  void Init() override;
  void Show() override;

  void OnRebirthClicked();
  void OnAdRebirthClicked();
  void DoRebirth();

  // The pieces found on the popup's object (after Initialize).
  std::vector<IRebirthComponent*> components() const;
  IRebirthCondition* condition() const;

 private:
  enum class Path { Button, Advertisement };
  void Rebirth(Path path);
  void Gather();
  void WriteNumbers();

  std::vector<engine::Ref<engine::Component>> components_;
  engine::Ref<engine::Component> condition_;
  bool gathered_ = false;
  engine::ScopedConnection rebirthClick_;
  engine::ScopedConnection adClick_;
};

}  // namespace brainrot
