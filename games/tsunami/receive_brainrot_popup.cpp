/*
 * Draws one gift kind and hands it to the player as a carried brainrot once the button is pressed.
 * GetRandomBrainrotAndShow leaves the offer in m_currentData, and Accept empties that field as it
 * takes the offer, so the pointer doubles as the mark of an open offer. A draw that fails a check
 * logs an error, opens nothing and leaves an earlier offer as it was.
 */
#include "games/tsunami/receive_brainrot_popup.h"

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "frame/popup/ui_build.h"
#include "frame/trace/game_trace.h"
#include "games/g67/ui/g67_popup_frame.h"
#include "games/tsunami/tb_rewarded.h"

namespace tsunami {

void ReceiveBrainrotPopup::Init() {
  BasePopup::Init();
  if (engine::Button* b = m_acceptButton.Get()) click_ = b->onClick().Connect([this] { Accept(); });
}

void ReceiveBrainrotPopup::GetRandomBrainrotAndShow() {
  const brainrot::BrainrotManager* manager = m_controller.Get();
  const brainrot::Brainrot_DataSO* data = manager ? manager->BrainrotDataSO : nullptr;
  // The order is used as an index, so order 3 needs at least four entries in m_rarityWeights.
  if (!data || static_cast<std::size_t>(kGiftRarityOrder) >= data->m_rarityWeights.size()) {
    engine::Log::Error(gameObject().name(), "no rarity bucket of order {}: no gift", kGiftRarityOrder);
    return;
  }
  const std::vector<int>& ids = data->m_rarityWeights[kGiftRarityOrder].RarityWeight.m_ids;
  if (ids.empty()) {
    engine::Log::Error(gameObject().name(), "the rarity bucket of order {} is empty: no gift", kGiftRarityOrder);
    return;
  }
  // The upper bound is exclusive: with ids {4, 9, 12} the index is 0, 1 or 2, and index 1 offers
  // kind 9.
  const int id = ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
  // An id doubles as an index into DataList, which is a separate table: with 10 kinds, id 9 passes
  // and id 10 stops here.
  if (id < 0 || static_cast<std::size_t>(id) >= data->DataList.size()) {
    engine::Log::Error(gameObject().name(), "kind {} of the gift bucket is not in the kind table", id);
    return;
  }
  // This points into DataList and copies nothing, so the table must not be resized or destroyed
  // while an offer is open.
  m_currentData = &data->DataList[static_cast<std::size_t>(id)];
  if (engine::Image* image = m_image.Get()) image->SetSprite(m_currentData->Data.Icon);
  if (engine::Text* name = m_nameText.Get()) name->SetText(m_currentData->Data.Name);
  PlayConfetti();
  Invoke([this] { Show(); }, kShowDelaySeconds);
}

// A second press finds no offer and only hides the popup. The offer is also used up when the
// manager is missing or spawns nothing.
void ReceiveBrainrotPopup::Accept() {
  const brainrot::TsunamiBrainrot_Data* data = m_currentData;
  m_currentData = nullptr;  // one gift per offer, however often the button is pressed
  brainrot::BrainrotManager* manager = m_controller.Get();
  if (data && manager) {
    if (brainrot::BrainrotGear* gear = manager->SpawnBrainrot(*data, brainrot::Brainrot_Mutation::Default, 0,
                                                               brainrot::Brainrot_EventAdminType::None)) {
      if (brainrot::BrainrotCarrier* user = m_user.Get()) {
        user->TakeIntoHotBar(*gear);
        frame::GameTrace::WriteFormat("gift", "kind={}", data->Data.Id);
      } else {
        engine::Log::Error(gameObject().name(), "no player carrier to take the gift");
      }
    }
  }
  Hide();
}

// The caller still has to set m_controller and m_user, which are not assigned here; without a
// controller no gift can be drawn.
ReceiveBrainrotPopup& BuildReceiveBrainrotPopup(engine::Transform& canvas) {
  using frame::UiBuild;
  const g67::G67_PopupFrame f = g67::BuildG67PopupFrame(canvas, "ReceiveBrainrotPopup", "A Gift!", {700, 620},
                                                        engine::Color{0.55f, 0.25f, 0.70f, 1.0f});
  engine::Image& image = UiBuild::Image("BrainrotIcon", *f.body, UiBuild::kCentre, {0, 60}, {220, 220}, "",
                                        engine::Color{1.0f, 0.85f, 0.2f, 1.0f});
  engine::Text& name = g67::PopupLabel(f, "BrainrotName", {0, -90}, "", 32);
  engine::Button& accept = g67::PopupButton(f, "AcceptButton", {0, -200}, "Take it!", {300, 90});
  return f.root->gameObject().AddComponentWith<ReceiveBrainrotPopup>([&](ReceiveBrainrotPopup& p) {
    f.Wire(p);
    p.m_image = engine::Ref<engine::Image>(&image);
    p.m_nameText = engine::Ref<engine::Text>(&name);
    p.m_acceptButton = engine::Ref<engine::Button>(&accept);
  });
}

}  // namespace tsunami
