#pragma once
// The scene's one interact button, with its sub-buttons, shared by every
// interactable. The button lives on an off-screen indicator
// (`clickButtonIndicator`); ShowAt attaches it to an interactable's point
// and shows it with a name and an action, Hide fades it out (and detaches
// it when asked) and then hides the indicator.
//
// Attaching makes the indicator follow the point (it is the indicator's
// target) rather than making the indicator a child of it, so an
// interactable that is destroyed never takes the shared button with it.
//
// Name sets: ApplyNameSet(set, count, sets) labels the main button with
// sets[set][0] and count - 1 sub-buttons with the names after it; the set
// already applied is left as it is. The views come from the scene or from
// a ButtonClickScreenIndicator, which hands over the buttons of every new
// indicator object (AdoptButtons); the names, actions and the number of
// sub-buttons shown carry over to the new views.
//
// When destroyed (with its scene) it stops the proximity service.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace engine {
class GameObject;
class OffScreenIndicator;
class Transform;
}  // namespace engine

namespace gameplay {

class ButtonIndicator;

class IndicatorController : public engine::SingletonComponent<IndicatorController> {
 public:
  // Scene data.
  engine::Ref<engine::OffScreenIndicator> clickButtonIndicator;
  engine::Ref<ButtonIndicator> buttonClickIndicator;
  std::vector<engine::Ref<ButtonIndicator>> m_subButtonClickIndicators;

  void ShowAt(engine::Transform& attach, std::string_view name, std::function<void()> action,
              bool hideOnClick, bool hasAds);
  // As ShowAt, keeping the main button's label.
  void ShowActionAt(engine::Transform& attach, std::function<void()> action, bool hideOnClick,
                    bool hasAds);
  void Hide(bool detach);
  void SetOffsetX(float x);
  void SetSubButtonCount(int n);
  // Names present in the set are used when count asks for more (logged).
  void ApplyNameSet(int set, int count, const std::vector<std::vector<std::string>>& sets);
  // The transform argument is not used.
  void SetupSubButton(engine::Transform* unused, std::function<void()> action, bool hasAds,
                      bool hideOnClick, int index);
  void SetSubButtonName(int index, std::string_view name);
  void ResetNameSet() { currentNameSet_ = -1; }
  engine::Transform* GetButtonTransform() const;

  // Whether the button is attached to that transform or below it.
  bool IsAttachedTo(const engine::Transform& t) const;
  engine::GameObject* attachedTo() const { return attachedTo_.Get(); }

  int currentNameSet() const { return currentNameSet_; }
  int currentAmount() const { return m_currentAmount; }

  // The buttons of a new indicator object: main (when found) becomes the main
  // button, subs are appended after the entries still alive (those of a
  // replaced object are dropped; one already listed is not added again).
  void AdoptButtons(ButtonIndicator* main, const std::vector<ButtonIndicator*>& subs);

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;

 private:
  struct SubButtonState {
    std::function<void()> action;
    bool hasAds = false;
    bool hideOnClick = false;
    bool setUp = false;
    std::string name;
    bool named = false;
  };
  void Attach(engine::Transform& attach);
  SubButtonState& SubState(std::size_t index);

  int currentNameSet_ = -1;
  int m_currentAmount = 0;
  float offsetX_ = 0.0f;
  engine::Ref<engine::GameObject> attachedTo_;
  // What the views were last told, for views that replace them.
  std::string mainName_;
  std::function<void()> mainAction_;
  bool mainHideOnClick_ = false;
  bool mainHasAds_ = false;
  bool mainShown_ = false;
  std::vector<SubButtonState> subStates_;
};

}  // namespace gameplay
