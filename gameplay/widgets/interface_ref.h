#pragma once
// A reference to a scene component held through an interface it implements
// (the handlers of a tutorial step, picked in a scene). Value() is the
// component seen through T, or none: when the component is gone or does not
// implement T. Reading none is never an error.
//
//   InterfaceRef<ITutorialStepHandler> ref(&arrow);
//   if (ITutorialStepHandler* handler = ref.Value()) handler->OnStepBegin();

#include <typeindex>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace gameplay {

template <typename T>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  explicit InterfaceRef(engine::Component* component) : _component(component) {}

  T* Value() const { return dynamic_cast<T*>(_component.Get()); }
  // The interface a component must implement to be read (for filtering
  // the components offered in a scene editor).
  static std::type_index InterfaceType() { return typeid(T); }

  engine::Ref<engine::Component> _component;
};

}  // namespace gameplay
