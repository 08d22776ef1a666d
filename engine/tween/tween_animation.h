#pragma once
// A tween set up like a designer asset on an object: which property, from
// and to, duration, ease, loops, delay. It plays when the object is first
// enabled (autoPlay) and can be restarted, paused and played again; it is
// killed with its object.
//
//   auto& anim = go.AddComponentWith<TweenAnimation>([](TweenAnimation& a) {
//     a.settings.property = "punchScale";
//     a.settings.to = {0.2f, 0.2f, 0.2f, 0.0f};
//     a.settings.duration = 0.3f;
//     a.settings.autoPlay = false;
//   });
//   anim.Restart();
//
// Properties: position, localPosition, rotation, localRotation (Euler
// degrees), scale (local), punchPosition, punchRotation, punchScale,
// shakePosition, shakeRotation, shakeScale (to = strength), audioVolume (x;
// needs an AudioSource on the target). Other kinds of target register their
// own properties with RegisterProperty.

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;

struct TweenAnimationSettings {
  std::string property = "localPosition";
  glm::vec4 from{0.0f};  // used when useFrom; float properties read x
  glm::vec4 to{0.0f};
  bool useFrom = false;   // false: from the value the target has when the tween starts
  bool relative = false;  // to is an offset from the start value
  float duration = 1.0f;
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  float delay = 0.0f;
  bool ignoreTimeScale = false;
  bool autoPlay = true;
  RotateMode rotateMode = RotateMode::Fast;
  int vibrato = 10;          // punch and shake
  float elasticity = 1.0f;   // punch
  float randomness = 90.0f;  // shake
};

// How a named property is set (for `from`) and tweened.
struct TweenAnimationProperty {
  // Sets the property to a value; may be empty (punch, shake).
  std::function<void(GameObject& target, const glm::vec4& value)> apply;
  // Makes the tween towards settings.to (without the common settings, which
  // the component applies); an inactive Tween when the target cannot be tweened.
  std::function<Tween(GameObject& target, const TweenAnimationSettings& settings)> make;
};

class TweenAnimation : public Component {
 public:
  TweenAnimationSettings settings;
  // The object to animate; none: this component's own object.
  Ref<GameObject> target;

  // Adds (or replaces) a property for every TweenAnimation.
  static void RegisterProperty(const std::string& name, TweenAnimationProperty property);

  // Creates the tween if it does not exist yet, else resumes it.
  void Play();
  void Pause();
  // From the start again (creating the tween if needed).
  void Restart();
  void Kill();
  bool IsPlaying() const { return tween_.IsPlaying(); }
  const Tween& tween() const { return tween_; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Tween Create();

  Tween tween_;
  bool autoPlayed_ = false;
};

}  // namespace engine
