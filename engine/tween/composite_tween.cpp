#include "engine/tween/composite_tween.h"

#include <algorithm>

namespace engine {

CompositeTween& CompositeTween::Add(const Tween& tween) {
  if (!tween.IsActive()) return *this;
  std::erase_if(members_, [](const Tween& t) { return !t.IsActive(); });
  if (!Contains(tween)) members_.push_back(tween);
  return *this;
}

void CompositeTween::Kill(bool complete) {
  // Take the list first: a member's OnComplete or OnKill may add to (or
  // kill) this composite again.
  std::vector<Tween> members;
  members.swap(members_);
  for (Tween& t : members) t.Kill(complete);
}

bool CompositeTween::IsActive() const {
  return std::any_of(members_.begin(), members_.end(), [](const Tween& t) { return t.IsActive(); });
}

int CompositeTween::ActiveCount() const {
  return static_cast<int>(
      std::count_if(members_.begin(), members_.end(), [](const Tween& t) { return t.IsActive(); }));
}

bool CompositeTween::Contains(const Tween& tween) const {
  return std::find(members_.begin(), members_.end(), tween) != members_.end();
}

}  // namespace engine
