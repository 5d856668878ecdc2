/*
 * Types texts out by giving each one a job that lengthens the visible part over time. `AddWriter`
 * puts a job in the list, `Update` steps the jobs once a frame, and a job leaves the list when its
 * step reports that the text is whole or gone. The static functions reach the list through
 * `instance`, which `Awake` sets, so they type only after that.
 */
#include "world_ui/messages/text_writer.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"

namespace Kestrune {

TextWriter::TextWriterSingle::TextWriterSingle(Text& uiText, const std::string& textToWrite, float timePerCharacter,
                                               bool invisibleCharacters, std::function<void()> onComplete)
    : _uiText(uiText),
      _textToWrite(Strings::Decode(textToWrite)),
      _timePerCharacter(timePerCharacter),
      _invisibleCharacters(invisibleCharacters),
      _onComplete(std::move(onComplete)) {}

bool TextWriter::TextWriterSingle::Step() {
    if (!_uiText) return true;
    _timer -= Time::deltaTime();
    // A long frame reveals several characters. At 0.08 seconds each, a first frame of 0.2 takes
    // the timer through -0.2, -0.12 and -0.04 to 0.04, which shows three. With no time per
    // character the loop runs to the end of the text at once.
    while (_timer <= 0) {
        if (_audioSource) _audioSource->Play();
        // The limit matters for an empty text: the index stays 0, and the job completes on its
        // first step.
        _characterIndex = std::min(_characterIndex + 1, _textToWrite.size());
        _timer += _timePerCharacter;
        Show();
        if (IsActive()) continue;
        if (_onComplete) _onComplete();
        return true;
    }
    return false;
}

// Cuts the decoded text, so a character of several bytes is never split. With "Hello" at index 2
// and the rest laid out, the result is "He", then "llo" inside a fully transparent colour tag.
void TextWriter::TextWriterSingle::Show() const {
    const std::u32string_view whole = _textToWrite;
    std::string shown = Strings::Encode(whole.substr(0, _characterIndex));
    if (_invisibleCharacters) {
        shown += "<color=#00000000>" + Strings::Encode(whole.substr(_characterIndex)) + "</color>";
    }
    _uiText->text = std::move(shown);
}

void TextWriter::TextWriterSingle::WriteAllAndDestroy() {
    if (_uiText) _uiText->text = Strings::Encode(_textToWrite);
    _characterIndex = _textToWrite.size();
    if (_onComplete) _onComplete();
    RemoveWriter_Static(_uiText);
}

TextWriter::Job TextWriter::AddWriter_Static(Text& uiText, const std::string& textToWrite, float timePerCharacter,
                                             bool invisibleCharacters, bool removeWriterBeforeAdd,
                                             std::function<void()> onComplete) {
    if (!instance) {
        uiText.text = textToWrite;
        if (onComplete) onComplete();
        return nullptr;
    }
    // The replaced job goes without its completion being called. If it stayed, both jobs would
    // write to the same text.
    if (removeWriterBeforeAdd) instance->RemoveWriter(&uiText);
    Job job = instance->AddWriter(uiText, textToWrite, timePerCharacter, invisibleCharacters, std::move(onComplete));
    job->SetAudio(instance->_audioSource);
    return job;
}

void TextWriter::RemoveWriter_Static(const Text* uiText) {
    if (instance) instance->RemoveWriter(uiText);
}

TextWriter::Job TextWriter::AddWriter(Text& uiText, const std::string& textToWrite, float timePerCharacter,
                                      bool invisibleCharacters, std::function<void()> onComplete) {
    return _textWriterSingleList.emplace_back(std::make_shared<TextWriterSingle>(
        uiText, textToWrite, timePerCharacter, invisibleCharacters, std::move(onComplete)));
}

void TextWriter::RemoveWriter(const Text* uiText) {
    std::erase_if(_textWriterSingleList, [uiText](const Job& job) { return job->GetUIText() == uiText; });
}

void TextWriter::Awake() {
    instance = this;
}

void TextWriter::Start() {
    _audioSource = object().Get<AudioSource>();
    if (_audioSource) _audioSource->clip = textAudioClip;
}

void TextWriter::Update() {
    // Over a copy, because a job's completion may add and remove jobs.
    for (const Job& job : std::vector(_textWriterSingleList)) {
        // A job that an earlier completion removed in this frame is still in the copy, and must
        // not write to its text again.
        const bool removed = std::ranges::count(_textWriterSingleList, job) == 0;
        if (!removed && job->Step()) std::erase(_textWriterSingleList, job);
    }
}

}  // namespace Kestrune
