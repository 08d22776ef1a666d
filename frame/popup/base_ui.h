#pragma once
// Every screen-space window is a popup or a panel. Both derive from BaseUI so
// that a scene's UIController can hold them in one list, initialise each once
// and find it by its exact type.
//
// A panel (a game's HUD, the home screen) only switches its object on and
// off:
//
//   class UIHome : public frame::BasePanel {
//    public:
//     void OnShown() override { ... }
//   };

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace frame {

class BaseUI : public engine::Component {
 public:
  // True from Show until Hide.
  bool isShow = false;

  // One-time set-up, called by UIController when it registers the entry
  // (whether its object is active or not).
  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class BasePanel : public BaseUI {
 public:
  void Init() override {}
  // Sets isShow, activates the object, then OnShown.
  void Show() override;
  // Clears isShow, deactivates the object, then OnHidden.
  void Hide() override;
  virtual void OnShown() {}
  virtual void OnHidden() {}
};

inline void BasePanel::Show() {
  isShow = true;
  gameObject().SetActive(true);
  OnShown();
}

inline void BasePanel::Hide() {
  isShow = false;
  gameObject().SetActive(false);
  OnHidden();
}

}  // namespace frame
