#pragma once
// The egg hatching popup. The egg zones select an egg (SelectEgg) and show
// the popup; the hatch button pays the egg's price from the coin wallet and
// rolls one of its five pets by the chance table; the egg breaks (or, with
// quick hatch or auto hatch, the pet shows at once), the pet is revealed and
// goes into the inventory. Auto hatch starts after a rewarded advertisement
// (rw_auto_hatch_egg) and hatches again 0.5 s after every reveal until the
// bag is full, the coins run out or the stop button. GivePet shows a pet
// given by a reward and deactivates the popup after Done.
//
// A refused hatch (bag full, coins short, no egg selected, an egg whose pets
// lie outside the pet list) charges nothing and stops a running auto hatch.
//
// Derived popups override, in this order: the base's operations, then
// OnAutoHatchClicked (added here).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/economy/money_controller.h"
#include "frame/popup/base_popup.h"
#include "idle/looks/pet_model.h"
#include "idle/pets/egg_anim_events.h"
#include "idle/pets/eggs_data.h"
#include "idle/pets/inventory_list_display_popup.h"
#include "idle/pets/pet_chance_row.h"
#include "idle/pets/pet_roll.h"

namespace idle {

class HatchEggPopup : public frame::BasePopup {
 public:
  static constexpr float kAutoHatchDelay = 0.5f;
  static constexpr float kSpinSeconds = 0.2f;
  static constexpr float kBackgroundAlpha = 0.8f;
  static constexpr int kTopRarity = 4;
  static constexpr const char* kEggBreakState = "EggBreak";
  static constexpr std::string_view kHatchEvent = "hatch_egg";
  static constexpr std::string_view kAutoHatchEvent = "auto_hatch_egg";
  static constexpr std::string_view kAnimatedTextFormat = "<rainb>{}</rainb>";

  // Scene data.
  std::vector<engine::Ref<PetChanceRow>> m_petChanceItem;  // five rows
  int m_currentIndex = -1;                                 // selected egg
  const SO_Rarity* m_rarityData = nullptr;
  engine::Ref<engine::Text> m_rarityText;
  engine::Ref<engine::Text> m_nameText;
  engine::Ref<engine::Button> m_hatchButton;
  engine::Ref<engine::Button> m_autoHatchButton;
  engine::Ref<engine::Button> m_quickHatchButton;
  engine::Ref<engine::Button> m_stopAutoHatch;
  engine::Ref<engine::Button> m_doneHatch;
  engine::Ref<PetModel> m_petMeshRenderer;  // the revealed pet's preview
  std::string m_petMesh;
  engine::Ref<InventoryListDisplayPopup> m_inventory;
  engine::Ref<engine::GameObject> m_hatchPopupContainer;
  engine::Ref<engine::GameObject> m_petAnimContainer;
  engine::Ref<engine::TweenAnimation> m_scaleAnim;
  engine::Ref<engine::RectTransform> m_petPanel;
  engine::Ref<engine::Transform> m_petAnim;  // spins on reveal
  engine::Ref<engine::Animator> m_eggAnim;   // carries EggAnimEvents
  const PetItem* m_revealedPet = nullptr;
  bool m_quickHatch = false;
  bool m_autoHatch = false;
  engine::Ref<engine::GameObject> m_eggPanel;
  const EggsData* m_currentData = nullptr;
  int m_currentEggStart = 0;
  std::int64_t m_price = 0;
  frame::MoneyController* m_moneyController = nullptr;  // the coin wallet
  engine::Ref<engine::MeshRenderer> m_eggMeshRenderer;
  engine::Ref<engine::MeshFilter> m_eggMeshFilter;
  engine::Ref<engine::Image> m_petHatchBackground;
  engine::Ref<engine::TweenAnimation> m_bgAnim;
  engine::Ref<engine::GameObject> m_quickHatchPressed;
  engine::Ref<engine::GameObject> m_quickHatchUnPressed;
  engine::Ref<engine::Text> m_priceText;
  engine::Ref<engine::GameObject> m_petPreviewZone;
  engine::Ref<engine::GameObject> m_petObject;
  engine::Ref<engine::AnimatedText> m_textAnimatorName;
  engine::Ref<engine::AnimatedText> m_textAnimatorRarity;
  bool m_keepOpen = true;
  std::function<void()> m_nextHatch;
  engine::Tween m_autoHatchDelay;
  engine::Tween m_closeTween;
  bool m_closing = false;

  // The draw of the roll; empty: engine::Random.
  PetRollSource m_rollSource;

  void OnCreate() override;
  void OnDeactivate() override;
  // Hides and requests the interstitial inter_close_popup.
  void Hide() override;
  // Nothing with a full bag (toast); the not-enough-money toast when the
  // wallet cannot pay; else a rewarded advertisement that starts auto hatch.
  virtual void OnAutoHatchClicked();

  // The map's eggs; the egg selection starts afresh.
  void SetEggsData(const EggsData* data);
  // Shows egg egg with its mesh and material, its price and its five chance
  // rows; the selected egg again does nothing.
  void SelectEgg(int egg, const std::string& mesh, const std::string& material);
  // The hatch button, also the step of auto hatch.
  void HatchOnce();
  // Shows and adds a pet given by a reward or an unlock.
  void GivePet(int petId, frame::BasePopup* caller);
  void RevealPet(bool keepOpen);
  void StopAutoHatch();
  void ToggleQuickHatch();
  // The done button.
  void Done();

  int lastRolledPet() const { return lastRolledPet_; }

 private:
  void ShowEggView();
  void ShowPetView();
  void PlayEggBreak();
  void OnEggBreakFinished();
  void AfterSpin();
  void SetButtonShown(const engine::Ref<engine::Button>& button, bool on);
  const PetItem* PetById(int id) const;

  int lastRolledPet_ = -1;
  engine::ConnectionSet connections_;
  engine::ScopedConnection eggFinished_;
};

}  // namespace idle
