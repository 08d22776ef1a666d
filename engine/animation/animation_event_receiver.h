#pragma once
// Components that answer animation events. A clip's timed event names a
// function; when the event's time passes, the Animator calls the handler
// bound under that name on every receiver component of its own object.
//
//   class EggEvents : public Component, public AnimationEventReceiver {
//    public:
//     void Awake() override {
//       BindAnimationEvent("PlayEffect", [this] { PlayEffect(); });
//       BindAnimationEvent("Say", [this](const AnimationEvent& e) { Say(e.stringParameter); });
//     }
//   };
//
// Handlers run whether or not the receiver component is enabled (as long as
// it is not destroyed), like any named-operation call on the object.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/animation/animator_controller.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;

  // Runs the handler bound to the event's function; false when none is.
  bool ReceiveAnimationEvent(const AnimationEvent& event);
  bool HandlesAnimationEvent(std::string_view function) const;

 protected:
  void BindAnimationEvent(std::string function, std::function<void()> handler);
  void BindAnimationEvent(std::string function, std::function<void(const AnimationEvent&)> handler);
  void UnbindAnimationEvent(std::string_view function);

 private:
  std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
};

}  // namespace engine
