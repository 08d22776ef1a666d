#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// The prefix of text holding at most limit characters (all of it for 0).
std::string_view Truncate(std::string_view text, int limit) {
  if (limit <= 0) return text;
  return text.substr(0, utf8::OffsetOfCharacter(text, static_cast<std::size_t>(limit)));
}

}  // namespace

InputField::InputField(const InputField& other)
    : Selectable(other),
      text_(other.text_),
      characterLimit_(other.characterLimit_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::Assign(std::string_view text, bool notify) {
  text = Truncate(text, characterLimit_);
  if (text == text_) return;
  text_.assign(text.data(), text.size());
  UpdateLabel();
  if (notify) onValueChanged_.Raise(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  const std::string current = text_;
  Assign(current, true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  if (text) text->SetRichText(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent_.Get()) label->SetText(text_);
  if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !AcceptsInput()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit_.Raise(text_);
}

void InputField::TypeText(std::string_view typed) {
  if (!focused_) return;
  std::string next = text_;
  bool submit = false;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t length = utf8::CharacterLength(typed, i);
    const auto lead = static_cast<unsigned char>(typed[i]);
    if (lead == '\n' || lead == '\r') {
      submit = true;
      break;
    }
    const bool malformed = length == 1 && lead >= 0x80;
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
    if (!malformed && !control) {
      if (characterLimit_ > 0 &&
          utf8::CountCharacters(next) >= static_cast<std::size_t>(characterLimit_)) {
        break;
      }
      next.append(typed.substr(i, length));
    }
    i += length;
  }
  Assign(next, true);
  if (submit) Submit();
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  std::size_t last = 0;
  for (std::size_t i = 0; i < text_.size(); i += utf8::CharacterLength(text_, i)) last = i;
  const std::string shorter = text_.substr(0, last);
  Assign(shorter, true);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
  ActivateInputField();
}

void InputField::OnEnable() {
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  if (EventSystem* events = gameObject().runtime().FindService<EventSystem>()) {
    if (events->currentSelectedGameObject() == &gameObject())
      events->SetSelectedGameObject(nullptr);
  }
  Selectable::OnDisable();
}

}  // namespace engine
