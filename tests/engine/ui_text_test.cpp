/*
 * Checks the path from marked-up source to what is shown: parsing into runs, the colour of each
 * character, numbers written as text, and the typewriter and per-character effects layered on top.
 * Character indexes are the common currency: sprites count as one character, tags as none. The
 * animated tests put both components on one object, set text through the animated one, then
 * advance time with Step and read the result back. The count of finished reveals runs on through a
 * whole test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/animated_text.h"
#include "engine/ui/rich_text.h"
#include "tests/engine/ui_fixture.h"

namespace engine::testing {
namespace {

// A compact picture of the runs: "text" for plain runs, "[#rrggbb]text" for
// coloured ones, "{name}" or "{#3}" for sprites.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& run : runs) {
    // The separator makes run boundaries visible, so text split into too many runs fails even when
    // the joined text is right.
    if (!out.empty()) out += "|";
    if (run.tagColor) {
      // "[#rrggbb]" takes nine characters and a terminator. Adding 0.5 before the cast rounds to
      // the nearest byte instead of cutting down. Alpha is not printed, which is why the #FF000080
      // case expects plain [#ff0000].
      char hex[16];
      std::snprintf(hex, sizeof hex, "[#%02x%02x%02x]",
                    static_cast<int>(run.tagColor->r * 255 + 0.5f),
                    static_cast<int>(run.tagColor->g * 255 + 0.5f),
                    static_cast<int>(run.tagColor->b * 255 + 0.5f));
      out += hex;
    }
    if (run.kind == TextRun::Kind::Sprite) {
      // The index is shown only when the sprite has no name.
      out += run.spriteName.empty() ? "{#" + std::to_string(run.spriteIndex) + "}"
                                    : "{" + run.spriteName + "}";
    } else {
      out += run.text;
    }
  }
  return out;
}

TEST(RichTextTest, ColourAndSpriteTagsBecomeRuns) {
  struct Case {
    const char* source;
    const char* runs;
    int characters;
  };
  // Colour tags nest. In the fourth case x is blue, the short form <#FFFF00> makes y yellow, the
  // first closing tag returns z to blue and the second leaves w uncoloured. In the coin case the
  // count is 6 for "Coins ", 1 for the sprite and 3 for " x3", 10 in all.
  const Case cases[] = {
      {"Play", "Play", 4},
      {"<color=#FF0000>Red</color> text", "[#ff0000]Red| text", 8},
      {"<color=red>a</color><COLOR=\"green\">b</color>", "[#ff0000]a|[#00ff00]b", 2},
      {"<color=#00f>x<#FFFF00>y</color>z</color>w", "[#0000ff]x|[#ffff00]y|[#0000ff]z|w", 4},
      {"<color=#FF000080>half</color>", "[#ff0000]half", 4},
      {"Coins <sprite name=\"coin\"> x3", "Coins |{coin}| x3", 10},
      {"<sprite=2><sprite index=5><sprite=\"icons\" name=gem>", "{#2}|{#5}|{gem}", 3},
      {"<color=red><sprite=1></color>", "[#ff0000]{#1}", 1},
      // Left as text: unknown tags, malformed values, a lone '<'.
      {"<b>bold</b>", "<b>bold</b>", 11},
      {"<color=#GG0000>x", "<color=#GG0000>x", 16},
      {"<sprite>", "<sprite>", 8},
      {"a < b", "a < b", 5},
      // An unmatched closing colour tag is dropped.
      {"x</color>y", "xy", 2},
      // UTF-8 characters count once.
      {"h\xC3\xA9llo \xE2\x9C\x93", "h\xC3\xA9llo \xE2\x9C\x93", 7},
      // Each byte of a malformed sequence (an overlong '/') counts, as each is drawn.
      {"a\xE0\x80\xAF!", "a\xE0\x80\xAF!", 5},
  };
  for (const Case& c : cases) {
    std::vector<TextRun> runs;
    std::string plain;
    ParseRichText(c.source, true, runs, plain);
    EXPECT_EQ(Describe(runs), c.runs) << c.source;
    // The end of the last run equals the total as long as runs number their characters without
    // gaps: " text" starts at 3 and has 5, giving 8. The empty check matters because back() on an
    // empty vector is undefined.
    const int count = runs.empty() ? 0 : runs.back().firstCharacter + runs.back().characterCount;
    EXPECT_EQ(count, c.characters) << c.source;
  }
  std::vector<TextRun> runs;
  std::string plain;
  ParseRichText("<color=red>x</color>", false, runs, plain);  // markup off: all literal
  EXPECT_EQ(plain, "<color=red>x</color>");
}

using TextTest = UiFixture;

TEST_F(TextTest, TagColoursKeepTheTextsAlpha) {
  Text& text = MakeRect("Label", MakeCanvas(), {0, 0}, {200, 50}).gameObject().AddComponent<Text>();
  text.SetText("a<color=#00FF00>b</color><sprite=0>c");
  text.SetColor({1, 1, 1, 0.5f});
  // The sprite takes up a character index but adds nothing to the parsed text, so three letters go
  // with a count of four.
  EXPECT_EQ(text.parsedText(), "abc");
  EXPECT_EQ(text.characterCount(), 4);
  EXPECT_EQ(text.CharacterColor(0), (Color{1, 1, 1, 0.5f}));
  // The tag replaces red, green and blue, while the alpha of 0.5 still comes from the text, so
  // fading a label also fades its tagged parts.
  EXPECT_EQ(text.CharacterColor(1), (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(text.CharacterColor(2), (Color{1, 1, 1, 0.5f}));  // the sprite
  EXPECT_EQ(text.CharacterColor(9), (Color{1, 1, 1, 0.5f}));  // out of range: the text's own
}

TEST_F(TextTest, SetNumberWritesDigitsIntoTheSameBuffer) {
  Text& text =
      MakeRect("Counter", MakeCanvas(), {0, 0}, {200, 50}).gameObject().AddComponent<Text>();
  // LONG_MIN is here because its magnitude does not fit in a long, so simply negating it would
  // overflow. The expected digits assume a 64-bit long.
  const struct {
    long value;
    const char* text;
  } cases[] = {
      {0, "0"}, {-5, "-5"}, {1234567890123, "1234567890123"}, {LONG_MIN, "-9223372036854775808"}};
  for (const auto& c : cases) {
    text.SetNumber(c.value);
    EXPECT_EQ(text.text(), c.text);
    EXPECT_EQ(text.parsedText(), c.text);
  }
  // Once the buffer has grown, counting up reuses it.
  const char* buffer = text.text().data();
  for (long v = 0; v < 100000; v += 7) text.SetNumber(v);
  EXPECT_EQ(text.text().data(), buffer);
  EXPECT_EQ(text.text(), "99995");
}

class AnimatedTextTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base set-up comes first because the helpers used below belong to that fixture.
    UiFixture::SetUp();
    GameObject& go = MakeRect("Rarity", MakeCanvas(), {0, 0}, {300, 60}).gameObject();
    text_ = &go.AddComponent<Text>();
    anim_ = &go.AddComponent<AnimatedText>();
    // Every completed reveal adds one and nothing resets the count, so the expectations in a test
    // are running totals.
    anim_->onTextShowed().Subscribe([this] { ++shown_; });
  }
  Text* text_ = nullptr;
  AnimatedText* anim_ = nullptr;
  int shown_ = 0;
};

TEST_F(AnimatedTextTest, TheTypewriterRevealsOneCharacterAtATimeAndRestarts) {
  anim_->SetSecondsPerCharacter(0.1f);
  anim_->SetText("<color=red>Hi</color> you");  // 6 characters
  EXPECT_EQ(text_->text(), "<color=red>Hi</color> you");
  EXPECT_EQ(anim_->visibleCharacters(), 1);
  EXPECT_TRUE(anim_->IsCharacterVisible(0));
  EXPECT_FALSE(anim_->IsCharacterVisible(1));
  // The first character shows at once and another follows every 0.1 s: after 0.25 s that is 1 + 2
  // = 3, and after 0.55 s it is 1 + 5 = 6, the whole text.
  Step(1, 0.25f);
  EXPECT_EQ(anim_->visibleCharacters(), 3);
  EXPECT_EQ(shown_, 0);
  Step(1, 0.3f);
  EXPECT_EQ(anim_->visibleCharacters(), 6);
  EXPECT_FALSE(anim_->isRevealing());
  EXPECT_EQ(shown_, 1);
  // Further frames after the end must not report the same reveal again.
  Step(5);
  EXPECT_EQ(shown_, 1);

  anim_->StartTypewriter();
  EXPECT_EQ(anim_->visibleCharacters(), 1);
  anim_->SkipTypewriter();
  EXPECT_EQ(anim_->visibleCharacters(), 6);
  // Skipping to the end counts as a finished reveal and notifies subscribers too.
  EXPECT_EQ(shown_, 2);

  // Frozen game time holds the reveal unless the text runs on real time.
  anim_->StartTypewriter();
  Time::SetTimeScale(0.0f);
  Step(2, 0.3f);
  EXPECT_EQ(anim_->visibleCharacters(), 1);
  anim_->SetUseUnscaledTime(true);
  // The same 0.6 s of frames that revealed nothing at time scale zero now uncovers the remaining
  // five characters.
  Step(2, 0.3f);
  EXPECT_EQ(anim_->visibleCharacters(), 6);
  Time::SetTimeScale(1.0f);

  anim_->SetUseTypewriter(false);
  anim_->SetText("All at once");
  EXPECT_EQ(anim_->visibleCharacters(), 11);
  // The fourth notification comes from setting text with the typewriter off, which shows it whole
  // and reports it at once; the third was the real-time reveal.
  EXPECT_EQ(shown_, 4);
}

TEST_F(AnimatedTextTest, ARainbowTagColoursItsCharactersAndCyclesWithTime) {
  anim_->SetUseTypewriter(false);
  text_->SetColor({1, 1, 1, 0.5f});
  // Effect tags are taken out before the text reaches the label, while the sprite tag stays in for
  // the label's own parser. Index 0 is the sprite, 1 and 5 are spaces, 6 is "!" and 7 is "~".
  anim_->SetText("<sprite=0> <rainb>GOD</rainb> <shake>!</shake><wave>~</wave>");
  EXPECT_EQ(text_->text(), "<sprite=0> GOD !~");
  // Character indexes count the sprite: G, O, D are 2, 3 and 4.
  EXPECT_EQ(anim_->effects(),
            (std::vector<AnimatedText::EffectRange>{{AnimatedText::Effect::Rainbow, 2, 3},
                                                    {AnimatedText::Effect::Shake, 6, 1},
                                                    {AnimatedText::Effect::Wave, 7, 1}}));
  EXPECT_EQ(anim_->CharacterColor(1), (Color{1, 1, 1, 0.5f}));  // outside the tag
  const Color g = anim_->CharacterColor(2);
  const Color o = anim_->CharacterColor(3);
  EXPECT_NE(g, o);       // neighbours differ in hue
  EXPECT_EQ(g.a, 0.5f);  // with the text's alpha
  Step(1, 0.25f);
  EXPECT_NE(anim_->CharacterColor(2), g);  // and move on with time
  EXPECT_EQ(anim_->CharacterOffset(1), Vec2(0.0f));
  const Vec2 shake = anim_->CharacterOffset(6);
  // Only the length of the shake is bounded, so its direction at this moment is left open.
  EXPECT_LE(glm::length(shake), 3.0f);
  EXPECT_NE(anim_->CharacterOffset(7).y, 0.0f);
}

}  // namespace
}  // namespace engine::testing
