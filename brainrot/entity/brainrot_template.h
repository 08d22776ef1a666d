#pragma once
// The standard pooled brainrot object: the brainrot, its mesh view and its
// gear with an interactable on one object; a mesh child and a stat panel of
// world labels (name, rarity, mutation, income, price, remaining time).
// Placeholder looks: the kind's mesh by name on a unit box's bounds.

namespace engine {
class GameObject;
}

namespace brainrot {

void BuildBrainrotTemplate(engine::GameObject& root);

}  // namespace brainrot
