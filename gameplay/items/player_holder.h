#pragma once
// The player's hand: the one scene holder that equipped hand items hang
// from.

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "gameplay/items/item_base.h"

namespace gameplay {

class G4_PlayerHolder : public engine::SingletonComponent<G4_PlayerHolder> {
 public:
  engine::Ref<engine::GameObject> handPoint;

  // Puts the item in the hand and equips it.
  virtual void Hold(G4_ItemBase& item);
  void Release(G4_ItemBase& item) { item.Unequip(); }
};

}  // namespace gameplay
