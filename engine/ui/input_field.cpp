/*
 * Keeps the entered text, its label and its placeholder in step while the field gains and loses
 * focus. Changes to the text pass through Assign, which cuts to the limit, refreshes the label and
 * only then raises onValueChanged. Selecting or clicking starts an edit, and each way of ending
 * one comes down to DeactivateInputField, which raises onEndEdit.
 */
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

// focused_ isn't copied, so a copy made during an edit starts out idle.
InputField::InputField(const InputField& other)
    : Selectable(other),
      settings_(other.settings_),
      textComponent_(other.textComponent_),
      placeholder_(other.placeholder_) {}

void InputField::Assign(std::string_view text, bool notify) {
  text = Truncate(text, settings_.characterLimit);
  // Compared after the cut, so with a limit of 3 and "abc" held, setting "abcd" changes nothing
  // and raises nothing.
  if (text == settings_.text) return;
  settings_.text.assign(text.data(), text.size());
  UpdateLabel();
  if (notify) onValueChanged_.Raise(settings_.text);
}

void InputField::SetCharacterLimit(int limit) {
  settings_.characterLimit = limit < 0 ? 0 : limit;
  // Assign overwrites settings_.text, so it gets a view of a copy instead of the string itself.
  const std::string current = settings_.text;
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
  if (Text* label = textComponent_.Get()) label->SetText(settings_.text);
  if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(settings_.text.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !AcceptsInput()) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event goes out, so a listener that ends the edit again doesn't raise
  // onEndEdit twice.
  focused_ = false;
  onEndEdit_.Raise(settings_.text);
}

// Builds the new text in a local string and assigns it once, so a call raises onValueChanged at
// most once however many characters it brings.
void InputField::TypeText(std::string_view typed) {
  if (!focused_) return;
  std::string next = settings_.text;
  bool submit = false;
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t length = utf8::CharacterLength(typed, i);
    const auto lead = static_cast<unsigned char>(typed[i]);
    if (lead == '\n' || lead == '\r') {
      submit = true;
      break;
    }
    // A valid character led by a byte of 0x80 or above takes several bytes, so a length of 1 here
    // marks a broken sequence.
    const bool malformed = length == 1 && lead >= 0x80;
    const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
    if (!malformed && !control) {
      if (settings_.characterLimit > 0 &&
          utf8::CountCharacters(next) >= static_cast<std::size_t>(settings_.characterLimit)) {
        break;
      }
      next.append(typed.substr(i, length));
    }
    i += length;
  }
  // Assigned before submitting, so onEndEdit carries the text just typed.
  Assign(next, true);
  if (submit) Submit();
}

void InputField::Backspace() {
  if (!focused_ || settings_.text.empty()) return;
  // UTF-8 is walked from the front to find where the last character starts; cutting a single byte
  // could leave half a character.
  std::size_t last = 0;
  for (std::size_t i = 0; i < settings_.text.size(); i += utf8::CharacterLength(settings_.text, i))
    last = i;
  const std::string shorter = settings_.text.substr(0, last);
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
  // The edit ends before the selection is cleared, so an OnDeselect that follows finds no focus
  // and raises nothing more.
  DeactivateInputField();
  if (EventSystem* events = gameObject().runtime().FindService<EventSystem>()) {
    if (events->currentSelectedGameObject() == &gameObject())
      events->SetSelectedGameObject(nullptr);
  }
  Selectable::OnDisable();
}

}  // namespace engine
