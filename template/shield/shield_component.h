#pragma once
// The player's protective shield: a scene singleton with a global flag.
// While it is on, contacts that would kill through the kill tag are ignored
// by the parts that check it (see deadly_contact.h). How long it lasts is the
// caller's business.
//
// Instance() reads absent once the component is destroyed, and the flag is
// cleared then, so a new scene starts unshielded. IsOn() is the reader's
// test: a live shield whose flag is set.

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace tmpl {

class ShieldComponent : public engine::SingletonComponent<ShieldComponent> {
 public:
  // Sets the flag and shows or hides the effect object.
  void SetShield(bool on);

  static bool IsOn() { return HasInstance() && isShield; }

  // Some games write the flag directly.
  static inline bool isShield = false;
  // Active exactly while the shield is on.
  engine::Ref<engine::GameObject> shieldEffect;

 protected:
  void OnSingletonAwake() override;
  void OnSingletonDestroy() override;
};

}  // namespace tmpl
