#pragma once
// Typewriter reveal and animated effect tags for the Text on the same
// object (a model for the renderer and for tests: which characters show,
// and the colour and offset of each one).
//
// SetText takes the effect tags out of the source and hands the rest (with
// its colour and sprite tags) to the Text:
//   <rainb>...</rainb>  the characters cycle through the hues, each a little
//                       ahead of the one before
//   <shake>...</shake>  the characters jitter around their place
//   <wave>...</wave>    the characters bob up and down in a wave
// Any other tag is left to the Text. With the typewriter on, characters
// appear one after the other from the start (the first at once, then one
// every secondsPerCharacter) and onTextShowed is raised when the last one is
// visible; StartTypewriter restarts the reveal, SkipTypewriter shows all.
// Time runs on game time, or unscaled time when useUnscaledTime is set.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

class Text;

class AnimatedText : public Component {
 public:
  enum class Effect { Rainbow, Shake, Wave };
  struct EffectRange {
    Effect effect;
    int firstCharacter;
    int characterCount;
    friend bool operator==(const EffectRange&, const EffectRange&) = default;
  };

  struct Settings {
    std::string source;  // with its effect tags
    bool useTypewriter = true;
    float secondsPerCharacter = 0.03f;  // s
    bool useUnscaledTime = false;
    bool operator==(const Settings&) const = default;
  };

  AnimatedText() = default;
  // Copies the settings (the source is applied when the copy awakes).
  AnimatedText(const AnimatedText& other);

  // No mutable access: a new source goes through SetText.
  const Settings& settings() const { return settings_; }

  void SetText(std::string_view source);
  const std::string& source() const { return settings_.source; }
  const std::vector<EffectRange>& effects() const { return effects_; }

  bool useTypewriter() const { return settings_.useTypewriter; }
  void SetUseTypewriter(bool value) { settings_.useTypewriter = value; }
  float secondsPerCharacter() const { return settings_.secondsPerCharacter; }
  void SetSecondsPerCharacter(float seconds) { settings_.secondsPerCharacter = seconds; }
  bool useUnscaledTime() const { return settings_.useUnscaledTime; }
  void SetUseUnscaledTime(bool value) { settings_.useUnscaledTime = value; }

  void StartTypewriter();
  void SkipTypewriter();
  bool isRevealing() const { return revealing_; }
  int visibleCharacters() const;
  bool IsCharacterVisible(int index) const { return index >= 0 && index < visibleCharacters(); }
  Event<>& onTextShowed() { return onTextShowed_; }

  bool HasEffect(int index, Effect effect) const;
  // The character's colour: the rainbow's where that effect covers it (with
  // the text's alpha), else the Text's own.
  Color CharacterColor(int index) const;
  // Offset of the character from its place, in canvas units.
  Vec2 CharacterOffset(int index) const;
  // Seconds the effects have run.
  float effectTime() const { return effectTime_; }

  void Awake() override;
  void Update() override;

 private:
  Text* TextComponent() const;
  void SetVisible(int count);
  void FinishReveal();

  Settings settings_;
  std::vector<EffectRange> effects_;
  bool revealing_ = false;
  float revealTime_ = 0.0f;
  float effectTime_ = 0.0f;
  mutable Ref<Text> text_;
  bool applied_ = false;  // the source has reached a Text
  Event<> onTextShowed_;
};

}  // namespace engine
