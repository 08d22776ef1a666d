#pragma once
// The moving parts of the navigation test course: the target the keyboard
// drives, the chasers that follow it on the nav mesh, and the camera.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class NavMeshAgent;
class SimpleCapsuleController;
class Text;

// Walks its capsule with the "Horizontal" and "Vertical" axes (arrows or
// WASD) across the course, with gravity. I puts it on the island, R back at
// its start.
class NavCourseTarget : public Component {
 public:
  static constexpr float kSpeed = 7.0f;     // m/s
  static constexpr float kGravity = 20.0f;  // m/s^2

  void Start() override;
  void Update() override;

  Vec3 start{0.0f};
  Vec3 island{0.0f};

 private:
  SimpleCapsuleController* capsule_ = nullptr;
  float fall_ = 0.0f;
};

// Sets its agent's destination to the target every 0.2 s; a target off the
// mesh is looked for within 5 m, and past that the chaser stands.
class NavCourseChaser : public Component {
 public:
  static constexpr float kRepathSeconds = 0.2f;
  static constexpr float kSearchRadius = 5.0f;

  void Start() override;
  void Update() override;

  Ref<GameObject> target;

 private:
  NavMeshAgent* agent_ = nullptr;
  float sinceRepath_ = kRepathSeconds;
};

// Follows the target from above and behind; C switches to a view of the
// whole course and back.
class NavCourseCamera : public Component {
 public:
  void LateUpdate() override;

  Ref<GameObject> target;
  bool overview = false;
};

// The status line: how many chasers have a path, and whether the target
// can be reached.
class NavCourseStatus : public Component {
 public:
  void Update() override;

  Ref<Text> text;
  Ref<GameObject> target;

 private:
  float sinceUpdate_ = 1.0f;
};

}  // namespace engine
