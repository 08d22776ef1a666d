#pragma once
// A one-line text entry. Selecting it (pressing it) starts editing; while
// it edits, typed text is inserted at the end up to the character limit
// (characters, not bytes; 0 for none), and Backspace removes the last
// character. Pressing elsewhere, Submit, a typed newline, or switching the
// field off ends the edit and raises onEndEdit with the text. The text is
// shown in the text component as typed (markup is not interpreted) and the
// placeholder shows while the text is empty.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  struct Settings {
    std::string text;
    int characterLimit = 0;  // characters; 0: none
    bool operator==(const Settings&) const = default;
  };

  InputField() = default;
  // Copies the settings and the (unremapped) text and placeholder
  // references; listeners are not copied.
  InputField(const InputField& other);

  // No mutable access: the setters keep the text within the limit and the
  // label up to date.
  const Settings& settings() const { return settings_; }
  const std::string& text() const { return settings_.text; }
  // Cut to the character limit; raises onValueChanged when it changes.
  void SetText(std::string_view text) { Assign(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Assign(text, false); }
  int characterLimit() const { return settings_.characterLimit; }
  void SetCharacterLimit(int limit);

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Keyboard input while focused. Control characters and malformed UTF-8
  // are dropped; a newline ends the edit.
  void TypeText(std::string_view typed);
  void Backspace();
  void Submit() { DeactivateInputField(); }

  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Assign(std::string_view text, bool notify);
  void UpdateLabel();

  Settings settings_;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
  Event<const std::string&> onValueChanged_;
  Event<const std::string&> onEndEdit_;
};

}  // namespace engine
