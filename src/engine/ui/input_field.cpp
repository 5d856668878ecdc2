/*
 * Edits a line of text at a caret and shows as much of it as fits. At most one field holds the
 * focus, in a static reference that goes together with `Input::wantsText`. Typing is applied to
 * decoded characters, so the caret counts characters and not bytes, and `Show` then derives the
 * visible stretch from text and caret.
 */
#include "engine/ui/input_field.h"

#include <utility>

#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Kestrune {

void InputField::SetText(std::string text) {
    const bool changed = text != _text;
    _text = std::move(text);
    _caret = Strings::Length(_text);
    Show();
    if (changed) onValueChanged.Raise(_text);
}

void InputField::Focus() {
    // The former field ends its editing first, so its `onEndEdit` is raised before the focus
    // moves.
    if (_focused && _focused != this) _focused->Blur();
    _focused = this;
    _caret = Strings::Length(_text);
    Input::wantsText = true;
    Show();
}

void InputField::Blur() {
    if (_focused != this) return;
    _focused = nullptr;
    Input::wantsText = false;
    Show();
    onEndEdit.Raise(_text);
}

// Gives up the focus without raising `onEndEdit`, unlike `Blur`.
void InputField::OnDisable() {
    if (_focused != this) return;
    _focused = nullptr;
    Input::wantsText = false;
    if (textComponent) textComponent->caret = -1;
}

bool InputField::Accepts(char32_t character, const std::u32string& present) const {
    if (character < ' ' || character == 0x7f) return false;
    if (characterLimit > 0 && int(present.size()) >= characterLimit) return false;
    if (!wholeNumber) return true;
    // Nothing may go before an existing minus, neither a digit nor a second minus.
    if (_caret == 0 && present.starts_with('-')) return false;
    return (character >= '0' && character <= '9') || (character == '-' && _caret == 0);
}

void InputField::TakeTyping() {
    std::u32string characters = Strings::Decode(_text);
    const int caretBefore = _caret;
    for (const char32_t character : Strings::Decode(Input::typedText())) {
        // The caret moves with each insertion, so the next character is judged against the text as
        // it then stands: typing "-5" into an empty field takes both.
        if (Accepts(character, characters)) characters.insert(_caret++, 1, character);
    }
    if (Input::GetKeyTyped("backspace") && _caret > 0) characters.erase(--_caret, 1);
    // With the caret at the end this erases nothing.
    if (Input::GetKeyTyped("delete")) characters.erase(_caret, 1);
    if (Input::GetKeyTyped("left")) _caret = std::max(_caret - 1, 0);
    if (Input::GetKeyTyped("right")) _caret = std::min(_caret + 1, int(characters.size()));
    if (Input::GetKeyTyped("home")) _caret = 0;
    if (Input::GetKeyTyped("end")) _caret = int(characters.size());

    const std::string before = std::exchange(_text, Strings::Encode(characters));
    if (_text != before || _caret != caretBefore) Show();
    if (_text != before) onValueChanged.Raise(_text);
    // Comes last, so that `onEndEdit` hands over what was typed in the same frame.
    if (Input::GetKeyDown("return") || Input::GetKeyDown("keypad enter") || Input::GetKeyDown("escape")) Blur();
}

void InputField::Show() {
    SetActive(placeholder.get(), _text.empty());
    if (!textComponent) return;

    Text& shown = *textComponent;
    shown.richText = shown.wrap = false;
    const std::u32string all = masked ? std::u32string(Strings::Length(_text), U'•') : Strings::Decode(_text);
    const int caret = _focused == this ? _caret : 0;

    // A text too long for the field shows the stretch round the caret.
    constexpr int kLongestShown = 120;
    // The stretch ends at the caret when that lies beyond 120: a caret at 150 in 200 characters
    // starts from 30 to 150.
    int first = std::max(caret - kLongestShown, 0), end = std::min(first + kLongestShown, int(all.size()));
    // Drops characters after the caret first, then those at the front, until the width fits or
    // nothing is left. The caret thus stays inside the stretch.
    for (;; end > caret ? --end : ++first) {
        shown.text = Strings::Encode(all.substr(first, end - first));
        if (first == end || shown.extent().x <= shown.rectTransform().width()) break;
    }
    shown.caret = _focused == this ? caret - first : -1;
}

}  // namespace Kestrune
