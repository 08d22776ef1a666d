#pragma once
// Fades and blocks a whole branch of UI. The alpha multiplies into every
// graphic below; interactable = false makes every selectable below ignore
// input; blocksRaycasts = false lets hit tests pass through the branch.
// Groups multiply with the groups above them unless ignoreParentGroups is
// set. Only enabled groups on active objects count.

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1]; NaN gives 0.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // Whether the groups on go and its parents let it take input.
  static bool AllowsInteraction(const GameObject& go);
  // Whether they let hit tests reach go. The walk also stops after a canvas
  // that overrides sorting (a popup canvas is its own branch).
  static bool AllowsRaycasts(const GameObject& go);
  // The product of the groups' alphas over go.
  static float InheritedAlpha(const GameObject& go);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
