// Instantiate copies every designer value of each engine component (its own
// and its base's settings) and leaves the original's run state behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/drag_area.h"
#include "engine/input/hold_button.h"
#include "engine/input/on_screen_joystick.h"
#include "engine/motor/character_motor.h"
#include "engine/motor/simple_capsule_controller.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/joints.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/terrain/voxel_terrain.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/copied_settings.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::CopiedKind;

// The object must already have a T, as the result of the lookup is dereferenced without a check.
template <typename T>
const T& Get(const GameObject& go) {
  return *go.GetComponent<T>();
}

// Two states, so that a copy can be seen to start in the default one.
std::shared_ptr<AnimatorController> TwoStateController() {
  // Closed is the default state, so a copy found in Closed while the original plays Open has
  // started afresh. Each call parses the text again and returns a new controller.
  return AnimatorController::FromJson(nlohmann::json::parse(R"({
    "name": "Door",
    "layers": [{"name": "Base", "defaultState": "Closed", "states": [
      {"name": "Closed", "length": 1.0}, {"name": "Open", "length": 1.0}]}]
  })"),
                                      "door.json");
}

// One entry for each UI component. The first callback sets designer values, Disturb then changes
// the original before it is copied, and Expect compares the original with its copy. The callbacks
// only run inside a test, so building the list touches no runtime.
std::vector<CopiedKind> UiKinds() {
  return {
      CopiedKind::Of<RectTransform>("RectTransform",
                                    [](RectTransform& r) {
                                      // The four anchor numbers all differ, so values that got
                                      // swapped on the way to the copy would show. Each lower
                                      // anchor stays below its upper one.
                                      r.SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
                                      r.SetPivot({0.0f, 1.0f});
                                      r.SetSizeDelta({30.0f, 40.0f});
                                    })
          .Disturb([](GameObject& go) {
            // Set in Disturb and expected on the copy, which works only because Disturb runs
            // before the object is copied.
            go.GetComponent<RectTransform>()->SetAnchoredPosition({5.0f, 6.0f});
          })
          .Expect([](const GameObject&, const GameObject& copy) {
            // The anchored position goes with the copied Transform.
            EXPECT_EQ(Get<RectTransform>(copy).anchoredPosition(), Vec2(5.0f, 6.0f));
          }),
      CopiedKind::Of<ContentSizeFitter>(
          "ContentSizeFitter",
          [](ContentSizeFitter& f) {
            // Both axes get the same mode, each through its own setter, so a copy has to carry
            // both.
            f.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
            f.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
          }),
      CopiedKind::Of<Text, Text, Graphic>("Text",
                                          [](Text& t) {
                                            // The text holds a tag while rich text is switched off
                                            // below, so the parsed text depends on two settings
                                            // and not on the string alone.
                                            t.SetText("<color=red>Hi</color> there");
                                            t.SetFontSize(12.0f);
                                            t.SetAlignment(TextAnchor::MiddleCenter);
                                            t.SetRichText(false);
                                            t.SetMaxVisibleCharacters(3);
                                            // The colour and the raycast flag are set next to the
                                            // text's own values, so that settings shared with
                                            // other graphics are covered as well.
                                            t.SetColor(Color::Red());
                                            t.SetRaycastTarget(false);
                                          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // The parsed text is derived from the settings. Comparing it shows that the copy works
            // it out from the copied values and does not stop at holding the raw string.
            EXPECT_EQ(Get<Text>(copy).parsedText(), Get<Text>(original).parsedText());
          }),
      CopiedKind::Of<AnimatedText>("AnimatedText",
                                   [](AnimatedText& a) {
                                     // Markup in the text and a changed value for each timing
                                     // option, so that neither the string nor the playback
                                     // settings can fall back to defaults unnoticed.
                                     a.SetText("<wave>Hello</wave>");
                                     a.SetUseTypewriter(false);
                                     a.SetSecondsPerCharacter(0.2f);
                                     a.SetUseUnscaledTime(true);
                                   }),
      CopiedKind::Of<Button, Selectable>("Button", [](Button& b) { b.SetInteractable(false); }),
      CopiedKind::Of<Toggle, Toggle, Selectable>("Toggle",
                                                 [](Toggle& t) {
                                                   // Two separate flags: the toggle's own state and the
                                                   // interactable flag it shares with buttons and
                                                   // sliders.
                                                   t.SetIsOn(false);
                                                   t.SetInteractable(false);
                                                 }),
      CopiedKind::Of<ToggleGroup>("ToggleGroup", [](ToggleGroup& g) { g.SetAllowSwitchOff(true); }),
      CopiedKind::Of<ScrollRect>("ScrollRect",
                                 [](ScrollRect& s) {
                                   // Scrolling is switched off on each axis separately, so a copy
                                   // that carried only one of the two flags would differ.
                                   s.SetHorizontal(false);
                                   s.SetVertical(false);
                                   s.SetMovementType(ScrollRect::MovementType::Unrestricted);
                                 }),
      CopiedKind::Of<Slider, Slider, Selectable>("Slider",
                                                 [](Slider& s) {
                                                   // The range is set before the value. 3 is a whole
                                                   // number and lies between -2 and 8, so neither the
                                                   // range nor the rounding to whole numbers has a
                                                   // reason to change it.
                                                   s.SetMinValue(-2.0f);
                                                   s.SetMaxValue(8.0f);
                                                   s.SetWholeNumbers(true);
                                                   s.SetDirection(Slider::Direction::TopToBottom);
                                                   s.SetValue(3.0f);
                                                   s.SetInteractable(false);
                                                 }),
      // Interactable, so that the original can take the focus.
      CopiedKind::Of<InputField>("InputField",
                                 [](InputField& f) {
                                   // The text has exactly the five characters the limit allows, so
                                   // the limit leaves it whole.
                                   f.SetCharacterLimit(5);
                                   f.SetText("hello");
                                 })
          .Disturb([](GameObject& go) { go.GetComponent<InputField>()->ActivateInputField(); })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // The original must really have the focus, or the check on the copy would prove
            // nothing. ASSERT leaves only this callback when it fails.
            ASSERT_TRUE(Get<InputField>(original).isFocused());
            EXPECT_FALSE(Get<InputField>(copy).isFocused());
          }),
      CopiedKind::Of<VerticalLayoutGroup, LayoutGroup>(
          "VerticalLayoutGroup",
          [](VerticalLayoutGroup& g) {
            // Four different paddings, so that two sides mixed up by the copy cannot cancel out.
            g.SetPadding(RectOffset{1.0f, 2.0f, 3.0f, 4.0f});
            g.SetChildAlignment(TextAnchor::LowerRight);
          }),
      CopiedKind::Of<Canvas>("Canvas",
                             [](Canvas& c) {
                               // The canvas gets five unrelated values: mode, order, override
                               // flag, distance and scale. Each is a separate setting that a copy
                               // could lose on its own.
                               c.SetRenderMode(RenderMode::WorldSpace);
                               c.SetSortingOrder(4);
                               c.SetOverrideSorting(true);
                               c.SetPlaneDistance(12.0f);
                               c.SetScaleFactor(2.0f);
                             }),
  };
}

// One entry for each sound, physics, rendering, motor, navigation, input, terrain and animation
// component, built the same way as the UI list. Most Disturb callbacks here start something
// running, which the copy must not take over.
std::vector<CopiedKind> WorldKinds() {
  return {
      CopiedKind::Of<AudioSource>("AudioSource",
                                  [](AudioSource& s) {
                                    // The clip is a setting and goes with the copy, unlike the
                                    // one-shot started in Disturb, which is playback in progress.
                                    s.SetClip(MakeAudioClip("beep", 1.0f));
                                    s.SetVolume(0.5f);
                                    s.SetPitch(2.0f);
                                    s.SetLoop(true);
                                    s.SetMute(true);
                                    s.SetPlayOnAwake(true);
                                    s.SetIgnoreListenerPause(true);
                                    s.SetSpatialBlend(0.75f);
                                    s.SetRolloff({2.0f, 30.0f});
                                  })
          .Disturb([](GameObject& go) {
            go.GetComponent<AudioSource>()->PlayOneShot(MakeAudioClip("pop", 0.5f));
          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // The one-shot must still be counted on the original at this point. Only then does a
            // count of 0 on the copy show that running sounds are left behind.
            ASSERT_EQ(Get<AudioSource>(original).oneShotCount(), 1);
            EXPECT_EQ(Get<AudioSource>(copy).oneShotCount(), 0);
          }),
      CopiedKind::Of<BoxCollider, Collider>("BoxCollider",
                                            [](BoxCollider& c) {
                                              // The trigger flag is also set on the capsule
                                              // controller below; it belongs to what colliders
                                              // share, while a box adds values of its own.
                                              c.SetTrigger(true);
                                              c.SetCenter({0.0f, 1.0f, 0.0f});
                                            }),
      CopiedKind::Of<Rigidbody>("Rigidbody",
                                [](Rigidbody& b) {
                                  // Mass, flags, both drags and the constraints are all set, with
                                  // 0.5 and 0.7 kept apart so that the two drags cannot be
                                  // mistaken for each other.
                                  b.SetMass(3.0f);
                                  b.SetKinematic(true);
                                  b.SetUseGravity(false);
                                  b.SetDrag(0.5f);
                                  b.SetAngularDrag(0.7f);
                                  b.SetConstraints(kFreezeRotation);
                                }),
      CopiedKind::Of<HingeJoint, Joint>("HingeJoint",
                                        [](HingeJoint& j) {
                                          // Anchor and axis point along different axes, so one
                                          // stored in place of the other would be noticed.
                                          j.SetAnchor({0.0f, 1.0f, 0.0f});
                                          j.SetAxis({0.0f, 0.0f, 1.0f});
                                          j.SetEnableCollision(true);
                                        })
          .Prepare([](GameObject& go) { go.AddComponent<Rigidbody>(); }),
      CopiedKind::Of<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer",
                                                       [](ParticleSystemRenderer& r) {
                                                         // The shared material and the property block are
                                                         // separate settings: the block overrides a colour
                                                         // for this renderer alone and leaves the material as
                                                         // it is.
                                                         r.SetSharedMaterials(
                                                             {Material::Create("Glow")});
                                                         MaterialPropertyBlock block;
                                                         block.SetColor("_Color", Color::Green());
                                                         r.SetPropertyBlock(block);
                                                       }),
      CopiedKind::Of<ParticleSystem>("ParticleSystem",
                                     [](ParticleSystem& p) {
                                       // Looping and play on awake are off, so neither the
                                       // emission rate of 4 nor the burst of 6 adds particles by
                                       // itself. The counts checked below then come from Emit
                                       // alone, and the limit of 50 leaves room for its four.
                                       p.SetDuration(2.0f);
                                       p.SetLoop(false);
                                       p.SetPlayOnAwake(false);
                                       p.SetStartLifetime(1.5f);
                                       p.SetStartSpeed(3.0f);
                                       p.SetStartSize(0.5f);
                                       p.SetStartColor(Color::Blue());
                                       p.SetGravityModifier(0.3f);
                                       p.SetMaxParticles(50);
                                       p.SetEmissionRate(4.0f);
                                       p.SetBurstCount(6);
                                       p.SetShapeAngle(10.0f);
                                     })
          .Disturb([](GameObject& go) { go.GetComponent<ParticleSystem>()->Emit(4); })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // Live particles are run state: the original holds the four just emitted, while the
            // copy must start empty although it has the same settings.
            ASSERT_EQ(Get<ParticleSystem>(original).particleCount(), 4);
            EXPECT_EQ(Get<ParticleSystem>(copy).particleCount(), 0);
          }),
      CopiedKind::Of<CharacterMotor>("CharacterMotor",
                                     [](CharacterMotor& m) {
                                       // The dimensions are passed in one call, and the three
                                       // numbers differ so that a changed order would show.
                                       m.SetCapsuleDimensions(0.3f, 1.5f, 0.75f);
                                       m.SetMaxStableSlopeAngle(40.0f);
                                       // Step handling is switched off while the step height is
                                       // still set: the height must be copied even when the flag
                                       // leaves it unused.
                                       m.SetStepHandling(false);
                                       m.SetMaxStepHeight(0.2f);
                                       m.SetGroundSnapping(false);
                                       m.SetSolveGrounding(false);
                                       m.SetInterpolate(false);
                                       m.SetMaxMovementIterations(2);
                                     })
          .Disturb([](GameObject& go) {
            // The base velocity is movement in progress and not a designer value, so the copy is
            // expected to stand still at zero.
            go.GetComponent<CharacterMotor>()->SetBaseVelocity({1.0f, 0.0f, 0.0f});
          })
          .Expect([](const GameObject&, const GameObject& copy) {
            EXPECT_EQ(Get<CharacterMotor>(copy).baseVelocity(), glm::vec3(0.0f));
          }),
      CopiedKind::Of<SimpleCapsuleController, SimpleCapsuleController, Collider>(
          "SimpleCapsuleController",
          [](SimpleCapsuleController& c) {
            // The slope limit and step offset are the controller's own, while the trigger flag and
            // centre are what it shares with other colliders. Both groups have to arrive.
            c.SetSlopeLimit(30.0f);
            c.SetStepOffset(0.1f);
            c.SetTrigger(true);
            c.SetCenter({0.0f, 1.0f, 0.0f});
          }),
      CopiedKind::Of<NavMeshAgent>("NavMeshAgent",
                                   [](NavMeshAgent& a) {
                                     // Settings go in as one struct. A field left out here would
                                     // keep its default and so could not reveal a value lost by
                                     // the copy.
                                     NavMeshAgent::Settings s;
                                     s.speed = 6.0f;
                                     s.angularSpeed = 360.0f;
                                     s.acceleration = 20.0f;
                                     s.stoppingDistance = 2.0f;
                                     s.updateRotation = false;
                                     s.radius = 0.4f;
                                     s.height = 1.8f;
                                     a.SetSettings(s);
                                   }),
      CopiedKind::Of<NavMeshSurface>("NavMeshSurface",
                                     [](NavMeshSurface& n) {
                                       // As with the agent, the whole struct is replaced at once,
                                       // so it is filled completely before it is handed over.
                                       NavMeshSurface::Settings s;
                                       s.agentRadius = 0.3f;
                                       s.agentHeight = 1.5f;
                                       s.maxSlope = 30.0f;
                                       s.stepHeight = 0.2f;
                                       s.cellSize = 0.25f;
                                       s.tileSize = 64;
                                       // 0x3 sets the two lowest bits, a mask with more than one
                                       // layer in it.
                                       s.layerMask = 0x3u;
                                       n.SetSettings(s);
                                     }),
      CopiedKind::Of<OnScreenJoystick, OnScreenJoystick, PointerWidget>(
          "OnScreenJoystick",
          [](OnScreenJoystick& j) {
            j.SetCenter({50.0f, 60.0f});
            j.SetRadius(40.0f);
            // The touch area is set apart from the centre and radius and is larger than the
            // circle: the stick reaches from 10 to 90 across, the area from 0 to 100.
            j.SetTouchArea(ScreenRect{{0.0f, 0.0f}, {100.0f, 120.0f}});
            j.SetDeadZone(0.2f);
            j.SetSnap(true, true);
            j.SetSortingOrder(3);
            // Sorting order and routing are common to the pointer widgets, and the drag area and
            // hold button entries set them as well. Disturb calls the stick directly, so it needs
            // no routed pointer.
            j.SetRoutedByInput(false);
          })
          .Disturb([](GameObject& go) {
            // The finger is 20 right of the centre at (50, 60), half of the radius of 40 and so
            // beyond the dead zone of 0.2. The original has a real input that the copy could
            // wrongly inherit.
            go.GetComponent<OnScreenJoystick>()->BeginDrag({70.0f, 60.0f});
          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            ASSERT_TRUE(Get<OnScreenJoystick>(original).isHeld());
            EXPECT_FALSE(Get<OnScreenJoystick>(copy).isHeld());
            EXPECT_EQ(Get<OnScreenJoystick>(copy).rawInput(), Vec2(0.0f));
          }),
      CopiedKind::Of<DragArea, DragArea, PointerWidget>(
          "DragArea",
          [](DragArea& d) {
            d.SetArea(ScreenRect{{10.0f, 20.0f}, {30.0f, 40.0f}});
            d.SetSortingOrder(2);
          })
          .Disturb([](GameObject& go) {
            // FeedDrag starts a drag without any pointer event, so no Step is needed before the
            // copy is made.
            go.GetComponent<DragArea>()->FeedDrag({3.0f, 4.0f});
          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            ASSERT_TRUE(Get<DragArea>(original).isDragging());
            EXPECT_FALSE(Get<DragArea>(copy).isDragging());
          }),
      CopiedKind::Of<HoldButton, HoldButton, PointerWidget>(
          "HoldButton",
          [](HoldButton& b) {
            b.SetArea(ScreenRect{{10.0f, 20.0f}, {30.0f, 40.0f}});
            b.SetRoutedByInput(false);
          })
          .Disturb([](GameObject& go) { go.GetComponent<HoldButton>()->Press(); })
          .Expect([](const GameObject& original, const GameObject& copy) {
            ASSERT_TRUE(Get<HoldButton>(original).isHeld());
            EXPECT_FALSE(Get<HoldButton>(copy).isHeld());
          }),
      CopiedKind::Of<VoxelTerrain>(
          "VoxelTerrain",
          [](VoxelTerrain& t) {
            // Fields are filled on a local struct and applied in one SetSettings call, so the
            // terrain sees the complete description at once.
            VoxelTerrainSettings s;
            s.origin = Vec3(1.0f);
            s.voxelSize = 0.5f;
            s.chunks = glm::ivec3(2, 1, 1);
            s.layer = 3;
            // One box from 1 to 9 is 8 units wide, which makes 16 voxels of size 0.5. It gives the
            // terrain something solid to show and to dig into.
            s.shape.boxes.push_back({Vec3(1.0f), Vec3(9.0f, 4.0f, 9.0f), 2});
            s.persistenceId = "copied";
            s.palette = {{1, 0, 0, 1}};
            s.material = "Rock";
            t.SetSettings(s);
          })
          .Disturb([](GameObject& go) {
            // Digs a sphere around (4, 4, 4), inside the box on x and z, which leaves one edit
            // waiting on the original.
            go.GetComponent<VoxelTerrain>()->Modify(Vec3(4.0f), VoxelBrush::Sphere,
                                                    VoxelAction::Dig, 0, 100.0f, 2.0f, 8.0f, false,
                                                    false, {});
          })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // The edit must still be pending on the original when this runs; the copy starts from
            // the settings and has none.
            ASSERT_EQ(Get<VoxelTerrain>(original).pendingEditCount(), 1);
            EXPECT_EQ(Get<VoxelTerrain>(copy).pendingEditCount(), 0);
            // Its own chunks, not the original's copied along.
            EXPECT_EQ(Get<VoxelTerrain>(copy).chunkObjectCount(), 1);
            // Counts the children of the copy and does not rely on the terrain's own number,
            // because a chunk object copied along with the hierarchy would be a child the terrain
            // does not know. Inactive children are left out, and each active one adds 1.
            int active = 0;
            for (const Transform* child : copy.transform().children())
              active += child->gameObject().activeSelf();
            EXPECT_EQ(active, 1);
          }),
      CopiedKind::Of<Animator>("Animator",
                               [](Animator& a) {
                                 // The controller comes first, since it supplies the states that
                                 // Play and the checks name. The copy refers to a controller too,
                                 // but has to keep its own place in it.
                                 a.SetRuntimeAnimatorController(TwoStateController());
                                 a.SetSpeed(2.0f);
                                 a.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
                                 a.SetKeepAnimatorStateOnDisable(true);
                               })
          .Disturb([](GameObject& go) { go.GetComponent<Animator>()->Play("Open"); })
          .Expect([](const GameObject& original, const GameObject& copy) {
            // Layer 0 is the only layer of the controller. The original must be in Open, which is
            // not the default, before Closed on the copy means anything.
            ASSERT_TRUE(Get<Animator>(original).GetCurrentAnimatorStateInfo(0).IsName("Open"));
            EXPECT_TRUE(Get<Animator>(copy).GetCurrentAnimatorStateInfo(0).IsName("Closed"));
          }),
  };
}

std::vector<CopiedKind> AllKinds() {
  std::vector<CopiedKind> kinds = UiKinds();
  // The temporary list lives until the loop ends, so its entries can be moved out instead of
  // copied. UI entries come first, and this order is also the order of the generated tests.
  for (CopiedKind& k : WorldKinds()) kinds.push_back(std::move(k));
  return kinds;
}

// Combines the runtime fixture with gtest's parameter support, so each entry of the list runs as
// its own test with a fresh fixture.
class InstantiateSettingsTest : public testing::RuntimeFixture,
                                public ::testing::WithParamInterface<CopiedKind> {};

// Run does the copying and comparing on an object named after the entry. The log check catches
// what a comparison of settings might miss: a component for which Instantiate warned that it
// cannot be copied.
TEST_P(InstantiateSettingsTest, TheCopyHasEverySettingOfTheOriginal) {
  GetParam().Run(runtime(), Create(GetParam().name));
  EXPECT_EQ(logs_.Count(LogLevel::Warning, "cannot be copied"), 0);
}

// gtest builds the parameter list while it registers the tests, before any fixture exists.
// AllKinds therefore must not need a runtime; anything that does belongs in the callbacks.
INSTANTIATE_TEST_SUITE_P(Components, InstantiateSettingsTest, ::testing::ValuesIn(AllKinds()),
                         [](const ::testing::TestParamInfo<CopiedKind>& info) {
                           // The name becomes part of the test name, so it has to be unique in the
                           // list and made of letters, digits or underscores.
                           return info.param.name;
                         });

}  // namespace
}  // namespace engine
