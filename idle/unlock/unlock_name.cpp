#include "idle/unlock/unlock_name.h"

#include <fmt/format.h>

namespace idle {

void ShowUnlockName(engine::Text* name, engine::AnimatedText* animation, const std::string& itemName,
                    bool animated) {
  if (animation) {
    animation->SetText(animated ? fmt::format(fmt::runtime(kUnlockAnimatedNameFormat), itemName)
                                : itemName);
  }
  // The AnimatedText hands its Text the name without the tag; a name text
  // of its own always shows the plain name.
  if (name && (!animation || &animation->gameObject() != &name->gameObject())) {
    name->SetText(itemName);
  }
}

}  // namespace idle
