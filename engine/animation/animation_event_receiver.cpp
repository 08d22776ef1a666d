/*
 * Keeps one handler per function name and runs it when an event with that name arrives.
 */
#include "engine/animation/animation_event_receiver.h"

namespace engine {

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
  auto it = handlers_.find(event.functionName);
  if (it == handlers_.end() || !it->second) return false;
  auto handler = it->second;  // the handler may rebind itself
  handler(event);
  return true;
}

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view function) const {
  return handlers_.find(std::string(function)) != handlers_.end();
}

void AnimationEventReceiver::BindAnimationEvent(std::string function,
                                                std::function<void()> handler) {
  // An empty handler is ignored and leaves an earlier binding in place; removing one takes
  // UnbindAnimationEvent.
  if (!handler) return;
  // Wrapped to take the event and drop it, so both overloads share one map and a later binding
  // replaces an earlier one.
  handlers_[std::move(function)] = [h = std::move(handler)](const AnimationEvent&) { h(); };
}

void AnimationEventReceiver::BindAnimationEvent(
    std::string function, std::function<void(const AnimationEvent&)> handler) {
  if (!handler) return;
  handlers_[std::move(function)] = std::move(handler);
}

void AnimationEventReceiver::UnbindAnimationEvent(std::string_view function) {
  handlers_.erase(std::string(function));
}

}  // namespace engine
