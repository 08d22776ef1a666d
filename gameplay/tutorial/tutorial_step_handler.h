#pragma once
// What a step of a tutorial switches on and off, the steps themselves, and
// the one-time start of a game's module.

#include <string>
#include <vector>

#include "gameplay/widgets/interface_ref.h"

namespace gameplay {

// A thing a tutorial step shows while it runs (a guide line, an arrow, a
// highlighted button). The controller calls OnStepBegin and OnStepEnd.
class ITutorialStepHandler {
 public:
  virtual ~ITutorialStepHandler() = default;
  virtual bool IsActive() const = 0;
  virtual void OnStepBegin() = 0;
  virtual void OnStepEnd() = 0;
  virtual void OnTutorialDone() = 0;
};

// Whether a component is offered when a handler reference is picked.
class IPickerItem {
 public:
  virtual ~IPickerItem() = default;
  virtual bool ShowInPicker() const = 0;
};

// A game's module, started once by the game's controller.
class IGameModule {
 public:
  virtual ~IGameModule() = default;
  virtual void Init() = 0;
};

// One step: the handlers switched on together when it begins and off
// together when it ends, in list order.
struct StepTutorial {
  std::vector<InterfaceRef<ITutorialStepHandler>> tutors;
};

// A step's instruction: a format text ({0}: the amount) and its target.
struct Pelmo_StepTutorData {
  std::string content;
  int amount = 0;
};

struct Pelmo_StepTutorData_SO {
  std::vector<Pelmo_StepTutorData> data;
};

}  // namespace gameplay
