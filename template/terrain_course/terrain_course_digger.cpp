/*
 * Digs, resets and saves the voxel ground and reports the outcome in a line of text. Aim is the
 * shared ray: Update places the marker with it and DigAtAim the hole. Digs and resets update the
 * count and the note in the callback given to Modify, whereas SaveGround reports at once.
 */
#include "template/terrain_course/terrain_course_digger.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace tmpl {

void TerrainCourseDigger::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::E)) DigAtAim();
  if (engine::Input::GetKeyDown(engine::KeyCode::R)) ResetGround();
  if (engine::Input::GetKeyDown(engine::KeyCode::P)) SaveGround();
  if (engine::GameObject* marker = aimMarker.Get()) {
    engine::Vec3 point, direction;
    const bool onGround = Aim(point, direction);
    // Moved before it is shown, so that it does not appear at its old place. Aim sets `point` only
    // on a hit, so it is not read otherwise.
    if (onGround) marker->transform().SetPosition(point);
    if (marker->activeSelf() != onGround) marker->SetActive(onGround);
  }
}

bool TerrainCourseDigger::Aim(engine::Vec3& point, engine::Vec3& direction) const {
  const engine::VoxelTerrain* t = terrain.Get();
  const engine::Camera* camera = engine::Camera::Main();
  if (!t || !camera) return false;
  direction = camera->transform().forward();
  engine::RaycastHit hit;
  const engine::PhysicsWorld& world = engine::PhysicsWorld::Of(gameObject().runtime());
  // What the ray meets decides: an object on another layer in front of the ground makes the aim
  // fail instead of being dug through.
  if (!world.Raycast(camera->transform().position(), direction, hit, settings.digRange,
                     settings.aimMask, engine::QueryTriggerInteraction::Ignore) ||
      hit.collider->gameObject().layer() != t->settings().layer)
    return false;
  point = hit.point;
  return true;
}

bool TerrainCourseDigger::DigAtAim() {
  engine::VoxelTerrain* t = terrain.Get();
  engine::Vec3 point, forward;
  if (!t || !Aim(point, forward)) {
    note_ = "aim at the ground to dig";
    ShowStatus();
    return false;
  }
  // The callback holds a Ref rather than `this`, so it does nothing if the digger is gone when it
  // runs.
  const engine::Ref<TerrainCourseDigger> self(this);
  t->Modify(point + forward * settings.digOffset, engine::VoxelBrush::RoundedCube,
            engine::VoxelAction::Dig, settings.textureIndex, settings.opacity, settings.size, 8.0f,
            false, false, [self] {
              TerrainCourseDigger* d = self.Get();
              if (!d) return;
              ++d->digsDone_;
              d->saved_ = false;
              d->note_.clear();
              d->ShowStatus();
            });
  // True means that the dig was asked for; the count rises when the callback runs.
  return true;
}

void TerrainCourseDigger::ResetGround() {
  engine::VoxelTerrain* t = terrain.Get();
  if (!t) return;
  t->DeletePersistedEdits();
  const engine::Ref<TerrainCourseDigger> self(this);
  // Taken as a full extent, the default 100 is a radius of 50. The corners of the 64 x 16 x 64
  // block are about 46 from its centre, so the sphere covers all of it.
  t->Modify(settings.resetCentre, engine::VoxelBrush::Sphere, engine::VoxelAction::Reset, 0, 100.0f,
            settings.resetSize, 8.0f, false, false, [self] {
              TerrainCourseDigger* d = self.Get();
              if (!d) return;
              d->digsDone_ = 0;
              d->saved_ = false;
              d->note_ = "ground reset";
              d->ShowStatus();
            });
}

void TerrainCourseDigger::SaveGround() {
  engine::VoxelTerrain* t = terrain.Get();
  if (!t) return;
  // The mark holds until the callback of a later dig or reset clears it.
  saved_ = t->PersistEdits();
  note_ = saved_ ? "" : "could not save";
  ShowStatus();
}

void TerrainCourseDigger::ShowStatus() {
  engine::Text* text = status.Get();
  if (!text) return;
  std::string line = "Digs: " + std::to_string(digsDone_) + (saved_ ? "   (saved)" : "");
  if (!note_.empty()) line += "   " + note_;
  text->SetText(line);
}

}  // namespace tmpl
