/*
 * Keeps one child active at a time: Start shows child 0, and Update turns arrow presses into a new
 * index for ShowOnly, which records it in current_.
 */
#include "frame/dev/child_cycler.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"

namespace frame {

void ChildCycler::ShowOnly(int index) {
  const auto& children = transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    children[i]->gameObject().SetActive(static_cast<int>(i) == index);
  }
  current_ = index;
}

void ChildCycler::Start() {
  ShowOnly(0);
}

void ChildCycler::Update() {
  const int count = static_cast<int>(transform().childCount());
  // Without children the remainders below would divide by zero.
  if (count == 0) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow)) {
    ShowOnly((current_ + 1) % count);
  } else if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow)) {
    // Adding count keeps the index from going negative: from child 0 of 4, (0 - 1 + 4) % 4 gives
    // 3.
    ShowOnly((current_ - 1 + count) % count);
  }
}

}  // namespace frame
