#pragma once
// What a section of the gameplay test course is given to build on. The scene
// (gameplay_test_course_scene.cpp) builds the template's checkpoint course,
// the player, the cameras, the on-screen controls, the HUD canvas and the
// checkpoint manager, then runs every section of course_sections.cpp in
// order, each inside one Runtime::Build (its components awake when it
// returns). The checkpoint manager awakes after the last section, so a
// section may still add racers to `checkpoints.m_bots`.
//
// A feature of the course is one file, course_<feature>.cpp, defining
//   void BuildCourse<Feature>(CourseBuild& build);
// and one entry in the list of course_sections.cpp.

#include "engine/camera/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "frame/popup/ui_controller.h"
#include "gameplay/course/course_help.h"
#include "template/course/course_controls.h"
#include "template/course/template_character.h"
#include "template/course/test_course.h"
#include "template/parkour/parkour_checkpoint_manager.h"

namespace gameplay {

struct CourseBuild {
  engine::Runtime& runtime;
  engine::Scene& scene;
  // The layout's pieces, the bot route (W0, W1, W2a, W2b, W3, W4, W5) and
  // the checkpoints, built with the race links.
  const tmpl::TestCourse& course;
  // A parkour racer with a jetpack on layer tmpl::kCharacterLayer, tagged
  // "Player".
  const tmpl::TemplateCharacter& player;
  engine::GameObject& mainCamera;
  engine::VirtualCamera& followCamera;
  const tmpl::CourseControls& controls;
  // The HUD canvas (720 x 1280 reference pixels, drawn under the controls).
  engine::Transform& hud;
  // The popups' canvas, drawn over the controls.
  engine::Transform& popups;
  // The lines of the controls help on the screen ("R: revive offer").
  CourseHelp& help;
  // The scene's popup registry: a section adds its popups and panels to
  // `ui.uis`; each is registered and initialised before the first frame.
  frame::UIController& ui;
  // Awakes after every section ran.
  tmpl::Parkour_CheckpointManager& checkpoints;
};

}  // namespace gameplay
