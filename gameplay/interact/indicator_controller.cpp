/*
 * Drives one main button and its sub-buttons for the interactable that asked last, and points the
 * screen indicator carrying them at that interactable. Show calls attach the indicator, store the
 * wanted state and then update the views; Hide fades the main button and afterwards hides the
 * indicator. Names, actions, flags and the x offset are kept apart from the views, so AdoptButtons
 * can replay them on new ones.
 */
#include "gameplay/interact/indicator_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/ui/off_screen_indicator.h"
#include "gameplay/interact/button_indicator.h"
#include "gameplay/interact/interact_distance_service.h"

namespace gameplay {
namespace {

constexpr std::string_view kLog = "IndicatorController";

void SetLocalX(engine::Transform& t, float x) {
  engine::Vec3 p = t.localPosition();
  p.x = x;
  t.SetLocalPosition(p);
}

}  // namespace

// -1 matches no set, so the first ApplyNameSet(0, ...) is not taken for a repeat.
void IndicatorController::OnSingletonAwake() { currentNameSet_ = -1; }

// The scan's state is static and would outlive this controller, so it is stopped here.
void IndicatorController::OnSingletonDestroy() { InteractDistanceService::Stop(); }

void IndicatorController::Attach(engine::Transform& attach) {
  attachedTo_ = engine::Ref<engine::GameObject>(&attach.gameObject());
  if (engine::OffScreenIndicator* indicator = clickButtonIndicator.Get()) {
    indicator->target = attachedTo_;
    // Besides setting the target, this moves the indicator at once, so it does not wait at its
    // previous place for the next update.
    indicator->transform().SetPositionAndRotation(attach.position(), attach.rotation());
  }
}

void IndicatorController::ShowAt(engine::Transform& attach, std::string_view name,
                                 std::function<void()> action, bool hideOnClick, bool hasAds) {
  // Stored before the button is shown, so a main view adopted from here on gets this name and not
  // the previous one.
  mainName_ = std::string(name);
  ShowActionAt(attach, std::move(action), hideOnClick, hasAds);
  if (ButtonIndicator* main = buttonClickIndicator.Get()) main->SetName(name);
}

void IndicatorController::ShowActionAt(engine::Transform& attach, std::function<void()> action,
                                       bool hideOnClick, bool hasAds) {
  Attach(attach);
  mainAction_ = std::move(action);
  mainHideOnClick_ = hideOnClick;
  mainHasAds_ = hasAds;
  // The state is recorded even when there is no main view; AdoptButtons sets up and shows the view
  // once it arrives.
  mainShown_ = true;
  ButtonIndicator* main = buttonClickIndicator.Get();
  if (main) main->SetupAction(mainAction_, hideOnClick, engine::Color::White());
  if (engine::OffScreenIndicator* indicator = clickButtonIndicator.Get()) indicator->SetHide(false);
  if (main) main->Show(hasAds);
}

void IndicatorController::Hide(bool detach) {
  engine::OffScreenIndicator* indicator = clickButtonIndicator.Get();
  if (detach) {
    // The button fades out where it was.
    if (indicator) {
      if (engine::GameObject* at = attachedTo_.Get()) {
        indicator->transform().SetPosition(at->transform().position());
      }
      indicator->target.Reset();
    }
    attachedTo_.Reset();
  }
  mainShown_ = false;
  if (ButtonIndicator* main = buttonClickIndicator.Get()) {
    // The indicator is hidden only when the fade ends, since hiding it now would cut the fade
    // short. The lambda holds a reference that is checked again, because the indicator may be gone
    // by then.
    main->Hide([indicator = clickButtonIndicator] {
      if (engine::OffScreenIndicator* i = indicator.Get()) i->SetHide(true);
    });
  } else if (indicator) {
    indicator->SetHide(true);
  }
}

bool IndicatorController::IsAttachedTo(const engine::Transform& t) const {
  const engine::GameObject* at = attachedTo_.Get();
  // The test goes one way: a button attached to a point below t counts as attached to t, but one
  // attached to a parent of t does not.
  return at && at->transform().IsChildOf(t);
}

void IndicatorController::SetOffsetX(float x) {
  ButtonIndicator* main = buttonClickIndicator.Get();
  if (!main) return;
  offsetX_ = x;
  SetLocalX(main->transform(), x);
  // Limited to the list's size before it serves as an index; sub-buttons that are not counted in
  // keep their x.
  const int active = std::min<int>(m_currentAmount, static_cast<int>(m_subButtonClickIndicators.size()));
  for (int i = 0; i < active; ++i) {
    if (ButtonIndicator* sub = m_subButtonClickIndicators[i].Get()) SetLocalX(sub->transform(), x);
  }
}

// The first m_currentAmount sub-buttons are the ones counted in, so only the views between the old
// and new count are switched. With two sub-buttons both on, n = 0 switches off index 1 and then 0,
// while n = 5 is clamped to 2 and changes nothing.
void IndicatorController::SetSubButtonCount(int n) {
  const int size = static_cast<int>(m_subButtonClickIndicators.size());
  n = std::clamp(n, 0, size);
  m_currentAmount = std::min(m_currentAmount, size);
  while (m_currentAmount > n) {
    --m_currentAmount;
    if (ButtonIndicator* sub = m_subButtonClickIndicators[m_currentAmount].Get()) {
      sub->gameObject().SetActive(false);
    }
  }
  while (m_currentAmount < n) {
    ButtonIndicator* sub = m_subButtonClickIndicators[m_currentAmount].Get();
    // Stopping at a missing view keeps the count from including a sub-button that could not be
    // switched on.
    if (!sub) break;
    sub->gameObject().SetActive(true);
    ++m_currentAmount;
  }
}

void IndicatorController::ApplyNameSet(int set, int count,
                                       const std::vector<std::vector<std::string>>& sets) {
  // Asking for the current set again does nothing, even with a different count.
  if (set == currentNameSet_) return;
  if (set < 0 || set >= static_cast<int>(sets.size())) {
    engine::Log::Warning(kLog, "name set {} does not exist ({} sets); the names stay", set,
                         sets.size());
    // currentNameSet_ is left alone, so the previous set still counts as the current one.
    return;
  }
  const std::vector<std::string>& names = sets[static_cast<std::size_t>(set)];
  if (count > static_cast<int>(names.size())) {
    engine::Log::Warning(kLog, "name set {} has {} names, {} asked for; using those present", set,
                         names.size(), count);
    count = static_cast<int>(names.size());
  }
  currentNameSet_ = set;
  if (count >= 1) {
    mainName_ = names[0];
    if (ButtonIndicator* main = buttonClickIndicator.Get()) main->SetName(names[0]);
  }
  // One name belongs to the main button. A count of 3 puts names[0] on it, switches on two
  // sub-buttons and gives them names[1] and names[2]; a count of 0 passes -1, which is clamped to
  // 0.
  SetSubButtonCount(count - 1);
  for (int i = 0; i + 1 < count; ++i) SetSubButtonName(i, names[static_cast<std::size_t>(i) + 1]);
}

IndicatorController::SubButtonState& IndicatorController::SubState(std::size_t index) {
  // Growing the vector can move its elements, so a returned reference must not be kept across
  // another call.
  if (subStates_.size() <= index) subStates_.resize(index + 1);
  return subStates_[index];
}

void IndicatorController::SetupSubButton(engine::Transform* /*unused*/,
                                         std::function<void()> action, bool hasAds,
                                         bool hideOnClick, int index) {
  if (index < 0 || index >= static_cast<int>(m_subButtonClickIndicators.size())) {
    engine::Log::Warning(kLog, "no sub-button {} ({} sub-buttons)", index,
                         m_subButtonClickIndicators.size());
    return;
  }
  // State is filed by index and not by view, so a view adopted later at this index receives the
  // same action and flags.
  SubButtonState& state = SubState(static_cast<std::size_t>(index));
  state.action = std::move(action);
  state.hasAds = hasAds;
  state.hideOnClick = hideOnClick;
  state.setUp = true;
  if (ButtonIndicator* sub = m_subButtonClickIndicators[static_cast<std::size_t>(index)].Get()) {
    sub->SetupAction(state.action, hideOnClick, engine::Color::White());
    sub->Show(hasAds);
  }
}

void IndicatorController::SetSubButtonName(int index, std::string_view name) {
  if (index < 0 || index >= static_cast<int>(m_subButtonClickIndicators.size())) {
    engine::Log::Warning(kLog, "no sub-button {} to name", index);
    return;
  }
  SubButtonState& state = SubState(static_cast<std::size_t>(index));
  state.name = std::string(name);
  state.named = true;
  if (ButtonIndicator* sub = m_subButtonClickIndicators[static_cast<std::size_t>(index)].Get()) {
    sub->SetName(name);
  }
}

engine::Transform* IndicatorController::GetButtonTransform() const {
  ButtonIndicator* main = buttonClickIndicator.Get();
  return main ? &main->transform() : nullptr;
}

// Takes in a main view and sub-views and replays the stored state on those not yet held. A null
// main keeps the present one, and a main already held is skipped, so repeated calls do not restart
// its fade.
void IndicatorController::AdoptButtons(ButtonIndicator* main,
                                       const std::vector<ButtonIndicator*>& subs) {
  if (main && buttonClickIndicator.Get() != main) {
    buttonClickIndicator = engine::Ref<ButtonIndicator>(main);
    // Without a stored name, the label keeps the text the view came with.
    if (!mainName_.empty()) main->SetName(mainName_);
    if (mainAction_) main->SetupAction(mainAction_, mainHideOnClick_, engine::Color::White());
    SetLocalX(main->transform(), offsetX_);
    if (mainShown_) main->Show(mainHasAds_);
  }
  // Views of a replaced object are gone or about to go: keep the others,
  // then add the new.
  std::erase_if(m_subButtonClickIndicators, [](const engine::Ref<ButtonIndicator>& r) {
    return !r || r->gameObject().IsDestroyPending();
  });
  // Surviving views move to the front and are not set up again. If both old views are gone,
  // firstNew is 0 and the new ones take over the stored states 0 and 1.
  const std::size_t firstNew = m_subButtonClickIndicators.size();
  for (ButtonIndicator* sub : subs) {
    if (!sub || sub == main) continue;
    // The list grows inside this loop, so a view given twice in subs is also added once.
    const bool listed = std::any_of(m_subButtonClickIndicators.begin(), m_subButtonClickIndicators.end(),
                                    [sub](const engine::Ref<ButtonIndicator>& r) { return r.Get() == sub; });
    if (!listed) m_subButtonClickIndicators.emplace_back(sub);
  }
  // The new views show what the old ones showed.
  const int wanted = m_currentAmount;
  for (std::size_t i = firstNew; i < m_subButtonClickIndicators.size(); ++i) {
    ButtonIndicator& sub = *m_subButtonClickIndicators[i];
    const bool active = static_cast<int>(i) < wanted;
    sub.gameObject().SetActive(active);
    if (i >= subStates_.size()) continue;
    const SubButtonState& state = subStates_[i];
    // Inactive views get their name and action too, so they are ready when SetSubButtonCount
    // switches them on.
    if (state.named) sub.SetName(state.name);
    if (state.setUp) sub.SetupAction(state.action, state.hideOnClick, engine::Color::White());
    if (active) {
      SetLocalX(sub.transform(), offsetX_);
      if (state.setUp) sub.Show(state.hasAds);
    }
  }
  // With fewer views than before the count drops to match: 2 wanted and one view present gives 1.
  m_currentAmount = std::min<int>(wanted, static_cast<int>(m_subButtonClickIndicators.size()));
}

}  // namespace gameplay
