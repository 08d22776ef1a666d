/*
 * Builds one tween per component from plain settings, looking up the animated property by name in
 * a table shared by all components. Each table entry can pair a function that writes a value at
 * once with one that makes the tween. Play and Restart go through Create while the held handle is
 * inactive and otherwise drive the existing tween, so edited settings take effect only once that
 * tween has been killed and a new one is made. An unknown name or an unsuitable target is logged
 * and leaves the handle inactive, so the next call tries again.
 */
#include "engine/tween/tween_animation.h"

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/tween/audio_tweens.h"

namespace engine {
namespace {

glm::vec3 Xyz(const glm::vec4& v) {
  return glm::vec3(v);
}

// Built on first use, so RegisterProperty works from another file's static initialisation whatever
// the order. The map has no lock of its own.
std::map<std::string, TweenAnimationProperty>& Properties() {
  static std::map<std::string, TweenAnimationProperty> properties = [] {
    std::map<std::string, TweenAnimationProperty> p;
    using S = TweenAnimationSettings;
    p["position"] = {[](GameObject& g, const glm::vec4& v) { g.transform().SetPosition(Xyz(v)); },
                     [](GameObject& g, const S& s) {
                       return tween::Move(g.transform(), Xyz(s.to), s.duration);
                     }};
    p["localPosition"] = {
        [](GameObject& g, const glm::vec4& v) { g.transform().SetLocalPosition(Xyz(v)); },
        [](GameObject& g, const S& s) {
          return tween::LocalMove(g.transform(), Xyz(s.to), s.duration);
        }};
    p["rotation"] = {
        [](GameObject& g, const glm::vec4& v) { g.transform().SetRotation(Euler(Xyz(v))); },
        [](GameObject& g, const S& s) {
          return tween::Rotate(g.transform(), Xyz(s.to), s.duration, s.rotateMode);
        }};
    p["localRotation"] = {
        [](GameObject& g, const glm::vec4& v) { g.transform().SetLocalRotation(Euler(Xyz(v))); },
        [](GameObject& g, const S& s) {
          return tween::LocalRotate(g.transform(), Xyz(s.to), s.duration, s.rotateMode);
        }};
    p["scale"] = {[](GameObject& g, const glm::vec4& v) { g.transform().SetLocalScale(Xyz(v)); },
                  [](GameObject& g, const S& s) {
                    return tween::Scale(g.transform(), Xyz(s.to), s.duration);
                  }};
    // With a null apply there is nothing to write up front, so Create ignores useFrom for the
    // punch and shake entries.
    p["punchPosition"] = {nullptr, [](GameObject& g, const S& s) {
                            return tween::PunchPosition(g.transform(), Xyz(s.to), s.duration,
                                                        s.vibrato, s.elasticity);
                          }};
    p["punchRotation"] = {nullptr, [](GameObject& g, const S& s) {
                            return tween::PunchRotation(g.transform(), Xyz(s.to), s.duration,
                                                        s.vibrato, s.elasticity);
                          }};
    p["punchScale"] = {nullptr, [](GameObject& g, const S& s) {
                         return tween::PunchScale(g.transform(), Xyz(s.to), s.duration, s.vibrato,
                                                  s.elasticity);
                       }};
    p["shakePosition"] = {nullptr, [](GameObject& g, const S& s) {
                            return tween::ShakePosition(g.transform(), s.duration, Xyz(s.to),
                                                        s.vibrato, s.randomness);
                          }};
    p["shakeRotation"] = {nullptr, [](GameObject& g, const S& s) {
                            return tween::ShakeRotation(g.transform(), s.duration, Xyz(s.to),
                                                        s.vibrato, s.randomness);
                          }};
    p["shakeScale"] = {nullptr, [](GameObject& g, const S& s) {
                         return tween::ShakeScale(g.transform(), s.duration, Xyz(s.to), s.vibrato,
                                                  s.randomness);
                       }};
    p["audioVolume"] = {[](GameObject& g, const glm::vec4& v) {
                          if (auto* a = g.GetComponent<AudioSource>()) a->SetVolume(v.x);
                        },
                        [](GameObject& g, const S& s) {
                          // Without an AudioSource the result is a default, inactive Tween, which
                          // Create reports as not tweenable; apply does nothing in that case.
                          auto* a = g.GetComponent<AudioSource>();
                          return a ? tween::Fade(*a, s.to.x, s.duration) : Tween();
                        }};
    return p;
  }();
  return properties;
}

}  // namespace

void TweenAnimation::RegisterProperty(const std::string& name, TweenAnimationProperty property) {
  // Tweens already made keep running unchanged, because entries are consulted only in Create. An
  // entry with an empty make is reported there as unknown.
  Properties()[name] = std::move(property);
}

Tween TweenAnimation::Create() {
  GameObject& go = target ? *target : gameObject();
  auto it = Properties().find(settings.property);
  if (it == Properties().end() || !it->second.make) {
    Log::Error(name(), "tween animation: unknown property \"{}\"", settings.property);
    return Tween();
  }
  // Written before the delay begins, so the target already shows the from value while the tween
  // waits.
  if (settings.useFrom && it->second.apply) it->second.apply(go, settings.from);
  Tween t = it->second.make(go, settings);
  if (!t.IsActive()) {
    Log::Error(name(), "tween animation: \"{}\" cannot be tweened on {}", settings.property,
               go.name());
    return t;
  }
  // Auto-kill is off so that a finished tween keeps its slot and Restart can replay it. The link
  // goes to the component's own object, which may differ from the animated target.
  t.SetEase(settings.ease)
      .SetLoops(settings.loops, settings.loopType)
      .SetDelay(settings.delay)
      .SetRelative(settings.relative)
      .SetUpdate(settings.ignoreTimeScale)
      .SetAutoKill(false)
      .SetLink(gameObject());
  return t;
}

// A finished tween is still active, so this only clears its pause flag and does not replay it;
// Restart does that.
void TweenAnimation::Play() {
  if (!tween_.IsActive()) {
    tween_ = Create();
  } else {
    tween_.Play();
  }
}

void TweenAnimation::Pause() {
  tween_.Pause();
}

void TweenAnimation::Restart() {
  if (!tween_.IsActive()) {
    tween_ = Create();
  } else {
    tween_.Restart();
  }
}

void TweenAnimation::Kill() {
  tween_.Kill();
}

// The flag is not cleared again, so disabling and re-enabling the object does not start the tween
// a second time.
void TweenAnimation::OnEnable() {
  if (settings.autoPlay && !autoPlayed_) {
    autoPlayed_ = true;
    Play();
  }
}

// Unlike the link, which ends the tween silently, this kill runs an OnKill callback set on the
// tween.
void TweenAnimation::OnDestroy() {
  tween_.Kill();
}

}  // namespace engine
