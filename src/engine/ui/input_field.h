#pragma once

#include <string>

#include "engine/ui/button.h"

namespace Kestrune {

class Text;

/// One line that the player types. A tap gives it the focus; Return, Escape or a touch elsewhere ends the editing.
class InputField : public Control {
public:
    Ref<Text> textComponent;   ///< Shows the text, always literally.
    Ref<Text> placeholder;     ///< Active while the text is empty.
    int characterLimit = 0;    ///< Of typing; 0 is no limit.
    bool wholeNumber = false;  ///< Takes only digits and a leading minus.
    bool masked = false;       ///< Shows a dot for each character, as for a password.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    static InputField* focused() { return _focused; }
    void Focus();
    void Blur();
    /// Applies this frame's keys and typed text.
    void TakeTyping();

    bool looksPressed() const override { return false; }
    void Awake() override { Show(); }
    void OnDisable() override;

private:
    void Clicked() override { Focus(); }
    bool Accepts(char32_t character, const std::u32string& present) const;
    void Show();

    static inline Ref<InputField> _focused;
    std::string _text;
    int _caret = 0;  ///< In characters.
};

}  // namespace Kestrune
