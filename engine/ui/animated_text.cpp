/*
 * Splits tagged source text into the string handed to the Text and a list of effect ranges, then
 * animates both over time. SetText parses and restarts the reveal, Update advances it, and
 * FinishReveal ends it and raises the event. Colours and offsets are not stored per character:
 * they are computed on request from the effect clock and the character index, so repeated queries
 * within a frame agree.
 */
#include "engine/ui/animated_text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

constexpr float kRainbowCyclesPerSecond = 0.5f;
constexpr float kRainbowHueStep = 0.08f;  // hue offset between neighbouring characters
constexpr float kShakeAmplitude = 2.0f;
constexpr float kShakeRate = 20.0f;  // new jitter this many times a second
constexpr float kWaveAmplitude = 6.0f;
constexpr float kWaveSpeed = 8.0f;  // radians per second
constexpr float kWavePhaseStep = 0.6f;

struct EffectTag {
  std::string_view name;
  AnimatedText::Effect effect;
};
constexpr EffectTag kTags[] = {{"rainb", AnimatedText::Effect::Rainbow},
                               {"shake", AnimatedText::Effect::Shake},
                               {"wave", AnimatedText::Effect::Wave}};

// Only the fraction of h counts, in turns of the colour wheel: 1.25 becomes 0.25, so x is 1.5, the
// sector 1 and f 0.5, giving (0.5, 1, 0).
Color Hue(float h, float alpha) {
  h = h - std::floor(h);
  const float x = h * 6.0f;
  // A tiny negative h can round up to exactly 1 above, making x 6; the modulo wraps that back to
  // sector 0.
  const int sector = static_cast<int>(x) % 6;
  const float f = x - std::floor(x);
  switch (sector) {
    case 0:
      return {1.0f, f, 0.0f, alpha};
    case 1:
      return {1.0f - f, 1.0f, 0.0f, alpha};
    case 2:
      return {0.0f, 1.0f, f, alpha};
    case 3:
      return {0.0f, 1.0f - f, 1.0f, alpha};
    case 4:
      return {f, 0.0f, 1.0f, alpha};
    default:
      return {1.0f, 0.0f, 1.0f - f, alpha};
  }
}

// A repeatable pseudo-random value in [-1, 1].
float Jitter(std::uint32_t seed) {
  seed ^= seed >> 16;
  seed *= 0x7feb352dU;
  seed ^= seed >> 15;
  seed *= 0x846ca68bU;
  seed ^= seed >> 16;
  // The low 16 bits map 0 to -1 and 65535 to 1.
  return static_cast<float>(seed & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

// The cached Text, ranges and clocks start fresh, so the copy finds the Text on its own object.
AnimatedText::AnimatedText(const AnimatedText& other)
    : Component(other), settings_(other.settings_) {}

Text* AnimatedText::TextComponent() const {
  if (Text* text = text_.Get()) return text;
  text_ = gameObject().GetComponent<Text>();
  return text_.Get();
}

// applied_ prevents a second parse, which would restart the reveal. The string is copied because
// SetText overwrites settings_.source while reading its argument.
void AnimatedText::Awake() {
  // A source set before the Text was added (or copied from another object).
  if (!settings_.source.empty() && !applied_) SetText(std::string(settings_.source));
}

void AnimatedText::SetText(std::string_view source) {
  settings_.source.assign(source.data(), source.size());
  // Take the effect tags out; remember where each range opens and closes in
  // the stripped text.
  struct Mark {
    Effect effect;
    std::size_t open;
    std::size_t close;
  };
  std::vector<Mark> marks;
  // Tags still waiting for their closing tag, innermost last; positions are byte offsets into
  // stripped.
  std::vector<std::pair<Effect, std::size_t>> open;
  std::string stripped;
  for (std::size_t i = 0; i < source.size();) {
    bool consumed = false;
    if (source[i] == '<') {
      const std::size_t end = source.find('>', i + 1);
      if (end != std::string_view::npos) {
        std::string_view tag = source.substr(i + 1, end - i - 1);
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) tag.remove_prefix(1);
        // Attributes of an opening tag (<rainb f=2>) are accepted and ignored.
        const std::string_view name = tag.substr(0, tag.find(' '));
        for (const EffectTag& known : kTags) {
          // A closing tag must match exactly: one with attributes stays in the text.
          if (name != known.name || (closing && name.size() != tag.size())) continue;
          if (!closing) {
            open.emplace_back(known.effect, stripped.size());
          } else {
            // Searching from the innermost tag of the same effect lets different effects overlap:
            // <wave>a<shake>b</wave>c</shake> gives wave [0, 2) and shake [1, 3). A closing tag
            // without an opener is still removed.
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
              if (it->first == known.effect) {
                marks.push_back({known.effect, it->second, stripped.size()});
                // A reverse iterator's base is one element further on, hence the next. The erase
                // invalidates it, so the loop must stop here.
                open.erase(std::next(it).base());
                break;
              }
            }
          }
          consumed = true;
          i = end + 1;
          break;
        }
      }
    }
    if (!consumed) stripped.push_back(source[i++]);
  }
  for (const auto& [effect, at] : open)
    marks.push_back({effect, at, stripped.size()});  // unclosed: to the end

  Text* text = TextComponent();
  effects_.clear();
  applied_ = text != nullptr;
  if (text) {
    text->SetText(stripped);
    std::vector<TextRun> runs;
    std::string plain;
    std::vector<int> before;
    // Uses the Text's own rich text setting so that the indices agree with its characters. before
    // turns offsets in stripped into character counts and is read up to stripped.size() inclusive.
    ParseRichText(stripped, text->richText(), runs, plain, &before);
    for (const Mark& m : marks) {
      const int first = before[m.open];
      const int count = before[m.close] - first;
      // A range without characters, such as <wave></wave>, is dropped.
      if (count > 0) effects_.push_back({m.effect, first, count});
    }
  }
  StartTypewriter();
}

void AnimatedText::StartTypewriter() {
  revealTime_ = 0.0f;
  Text* text = TextComponent();
  if (!text) return;
  // The negated comparison also catches NaN. These cases finish at once and still raise
  // onTextShowed, possibly before SetText returns.
  if (!settings_.useTypewriter || !(settings_.secondsPerCharacter > 0.0f) ||
      text->characterCount() == 0) {
    FinishReveal();
    return;
  }
  revealing_ = true;
  SetVisible(1);
  if (text->characterCount() <= 1) FinishReveal();
}

void AnimatedText::SkipTypewriter() {
  if (revealing_) FinishReveal();
}

void AnimatedText::FinishReveal() {
  // Cleared before the event is raised, so a listener that restarts the typewriter keeps its new
  // reveal.
  revealing_ = false;
  if (Text* text = TextComponent()) SetVisible(text->characterCount());
  onTextShowed_.Raise();
}

void AnimatedText::SetVisible(int count) {
  if (Text* text = TextComponent()) text->SetMaxVisibleCharacters(count);
}

int AnimatedText::visibleCharacters() const {
  const Text* text = TextComponent();
  return text ? text->visibleCharacterCount() : 0;
}

void AnimatedText::Update() {
  const float dt = settings_.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // The effects keep running after the reveal has ended.
  effectTime_ += dt;
  if (!revealing_) return;
  Text* text = TextComponent();
  if (!text) return;
  revealTime_ += dt;
  const int total = text->characterCount();
  // The extra one is the character shown at the start: at 0.03 s each, 0.1 s gives 3 + 1 = 4.
  const float shown = std::floor(revealTime_ / settings_.secondsPerCharacter) + 1.0f;
  // Comparing as floats keeps very large values away from the int conversion below.
  if (shown >= static_cast<float>(total)) {
    FinishReveal();
  } else {
    SetVisible(static_cast<int>(shown));
  }
}

bool AnimatedText::HasEffect(int index, Effect effect) const {
  for (const EffectRange& range : effects_) {
    if (range.effect == effect && index >= range.firstCharacter &&
        index < range.firstCharacter + range.characterCount) {
      return true;
    }
  }
  return false;
}

Color AnimatedText::CharacterColor(int index) const {
  const Text* text = TextComponent();
  const Color base = text ? text->CharacterColor(index) : Color::White();
  if (!HasEffect(index, Effect::Rainbow)) return base;
  // One full cycle takes 2 seconds, and the hues repeat every 12.5 characters.
  return Hue(effectTime_ * kRainbowCyclesPerSecond + static_cast<float>(index) * kRainbowHueStep,
             base.a);
}

Vec2 AnimatedText::CharacterOffset(int index) const {
  Vec2 offset(0.0f);
  if (HasEffect(index, Effect::Shake)) {
    // The tick changes every 0.05 s, so the offset holds between ticks whatever the frame rate.
    const auto tick = static_cast<std::uint32_t>(effectTime_ * kShakeRate);
    const auto seed = static_cast<std::uint32_t>(index) * 2654435761U + tick * 40503U;
    // The second seed makes x and y move independently, each within 2 units.
    offset += Vec2(Jitter(seed), Jitter(seed ^ 0x9e3779b9U)) * kShakeAmplitude;
  }
  if (HasEffect(index, Effect::Wave)) {
    // Added to any shake, so both effects can cover one character.
    offset.y += std::sin(effectTime_ * kWaveSpeed + static_cast<float>(index) * kWavePhaseStep) *
                kWaveAmplitude;
  }
  return offset;
}

}  // namespace engine
