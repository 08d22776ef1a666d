#pragma once
// A developer tool for looking through variants: shows only the first child
// before the first frame; the right arrow key shows the next child and the
// left arrow key the previous one, wrapping round.

#include "engine/core/component.h"

namespace frame {

class ChildCycler : public engine::Component {
 public:
  int currentChild() const { return current_; }

  void Start() override;
  void Update() override;

 private:
  void ShowOnly(int index);

  int current_ = 0;
};

}  // namespace frame
