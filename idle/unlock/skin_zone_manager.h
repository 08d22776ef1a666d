#pragma once
// The skin stands of a map. When created it finds its SkinUnlockZones among
// its children (inactive ones included); before the first frame it opens
// the skin unlock popup on a stand the player walks into. It works on the
// skin controller a binder hands it (ISkinControllerUser).
//
//   skins.AssignSkins({4, 9});  // stands 0-1 offer them, the rest hide
//   skins.PlaceZones(points);   // stand i to point i

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "idle/looks/skin_controller_user.h"
#include "idle/unlock/unlock_skin_popup.h"
#include "idle/zones/skin_unlock_zone.h"

namespace idle {

class SkinZoneManager : public engine::Component, public ISkinControllerUser {
 public:
  std::vector<engine::Ref<SkinUnlockZone>> m_skinZones;
  engine::Ref<UnlockSkinPopup> m_skinPopup;

  frame::SkinController* GetSkinController() const override { return controller_; }
  void SetSkinController(frame::SkinController* controller) override { controller_ = controller; }

  void Awake() override;
  void Start() override;

  // Stand i takes this manager's controller and offers skin indices[i] (it
  // leaves its old skin's registry first; an owned skin hides it); stands
  // beyond the indices hide. Indices beyond the stands are left out
  // (logged).
  void AssignSkins(const std::vector<int>& indices);
  // Stand i to the position of point i; stands beyond the points stay
  // (logged).
  void PlaceZones(const std::vector<engine::Transform*>& points);
  // Prepares the skin popup for the stand and shows it.
  void OpenSkinPopup(SkinUnlockZone& zone);

 private:
  frame::SkinController* controller_ = nullptr;
  engine::ConnectionSet connections_;
};

}  // namespace idle
