/*
 * Shows, moves and hides the tutorial's hand, tap gesture and guide line. The pointer methods all
 * act on one shared hand object, so the latest call decides where it is and whether it shows. The
 * line only stores its two ends when asked, and GuideLine::Update reads their positions each
 * frame. AttachPointer changes the hand's parent and DetachPointer undoes that; the other pointer
 * calls leave the parent alone.
 */
#include "gameplay/steps/tutorial_guide.h"

namespace gameplay {

void GuideLine::SetEnds(engine::Transform& start, engine::Transform& end, bool fixedY) {
  m_start = &start.gameObject();
  m_end = &end.gameObject();
  m_fixedY = fixedY;
}

void GuideLine::Update() {
  engine::LineRenderer* line = m_line.Get();
  engine::GameObject* start = m_start.Get();
  engine::GameObject* end = m_end.Get();
  // An end that reads none leaves the last drawn points in place; it does not hide the line.
  if (!line || !start || !end) return;
  if (line->positionCount() != 2) line->SetPositionCount(2);
  line->SetPosition(0, start->transform().position() + engine::Vec3(0.0f, kStartLift, 0.0f));
  line->SetPosition(1, end->transform().position() + engine::Vec3(0.0f, kEndLift, 0.0f));
}

void TutorialGuide::OnSingletonAwake() {
  // The parent is remembered here, before AttachPointer can move the hand under a UI element,
  // because DetachPointer needs it.
  if (engine::GameObject* hand = m_pointGesture.Get()) {
    if (engine::Transform* parent = hand->transform().parent()) {
      pointerParent_ = &parent->gameObject();
    }
  }
}

void TutorialGuide::ShowLine(engine::Transform& from, engine::Transform& to) {
  GuideLine* line = m_line.Get();
  if (!line) return;
  if (!line->gameObject().activeSelf()) line->gameObject().SetActive(true);
  line->SetEnds(from, to, true);
}

void TutorialGuide::HideLine() {
  if (GuideLine* line = m_line.Get()) line->gameObject().SetActive(false);
}

void TutorialGuide::HideAll() {
  HidePointer();
  HideLine();
}

void TutorialGuide::SetTapGesture(bool on) {
  engine::GameObject* tap = m_tapGesture.Get();
  if (tap && tap->activeSelf() != on) tap->SetActive(on);
}

void TutorialGuide::PointAt(engine::Transform& t, bool mirrored) {
  engine::GameObject* hand = m_pointGesture.Get();
  if (!hand) return;
  engine::Transform& ht = hand->transform();
  ht.SetPosition(t.position());
  engine::Vec3 scale = ht.localScale();
  // Flips only when the present sign differs from the wanted one, so repeated calls do not toggle:
  // x 2.5 becomes -2.5 on the first mirrored call and stays -2.5 on the second.
  if ((scale.x < 0.0f) != mirrored) {
    scale.x = -scale.x;
    ht.SetLocalScale(scale);
  }
  ShowHand(true);
}

void TutorialGuide::PointAtPosition(const engine::Vec3& position) {
  engine::GameObject* hand = m_pointGesture.Get();
  if (!hand) return;
  hand->transform().SetPosition(position);
  ShowHand(true);
}

void TutorialGuide::AttachPointer(engine::Transform& ui) {
  engine::GameObject* hand = m_pointGesture.Get();
  if (!hand) return;
  engine::Transform& ht = hand->transform();
  ht.SetParent(&ui, false);
  // Position and scale are local, so they count from the UI element once it is the parent.
  ht.SetLocalPosition(engine::Vec3(0.0f));
  ht.SetLocalScale(engine::Vec3(1.0f));
  ShowHand(true);
}

void TutorialGuide::DetachPointer() {
  engine::GameObject* hand = m_pointGesture.Get();
  if (!hand) return;
  engine::GameObject* parent = pointerParent_.Get();
  engine::Transform& ht = hand->transform();
  ht.SetParent(parent ? &parent->transform() : nullptr, false);
  // All three axes are set outright, which also drops a mirroring left by PointAt.
  ht.SetLocalScale(engine::Vec3(kDetachedScale));
  ShowHand(false);
}

void TutorialGuide::HidePointer() {
  ShowHand(false);
}

void TutorialGuide::ShowHand(bool shown) {
  if (engine::GameObject* hand = m_pointGesture.Get()) hand->SetActive(shown);
}

}  // namespace gameplay
