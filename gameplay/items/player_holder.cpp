/*
 * Sets handParent before equipping, because the base Equip reads it.
 */
#include "gameplay/items/player_holder.h"

namespace gameplay {

void G4_PlayerHolder::Hold(G4_ItemBase& item) {
  item.handParent = handPoint;
  item.Equip();
}

}  // namespace gameplay
