/*
 * Compares a stand's current name with the shown text on every update, so a newly assigned item
 * appears without any event.
 */
#include "idle/unlock/stand_look.h"

namespace idle {

void StandLabel::Update() {
  engine::WorldText* label = text.Get();
  if (!label || !zone) return;
  std::string next = prefix + std::string(zone->Name());
  // Touches the label only when the combined text has changed.
  if (next != shown_) {
    shown_ = std::move(next);
    label->SetText(shown_);
  }
}

void AddStandName(frame::UnlockZone& zone, engine::WorldText& label, const std::string& prefix) {
  zone.gameObject().AddComponentWith<StandLabel>([&](StandLabel& l) {
    l.zone = &zone;
    l.text = engine::Ref<engine::WorldText>(&label);
    l.prefix = prefix;
  });
}

}  // namespace idle
