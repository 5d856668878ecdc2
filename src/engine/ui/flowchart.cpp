/*
 * Runs and stops named dialogue blocks, looks up variables, and reveals text at a steady rate. A
 * block is marked as running until it is stopped by name, whatever its `run` function does
 * meanwhile. The typewriter sets the whole text first and then raises the count of visible
 * characters each frame, which also drives the sound.
 */
#include "engine/ui/flowchart.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Kestrune {

void Flowchart::ExecuteBlock(const std::string& name) {
    const auto found = _blocks.find(name);
    if (found == _blocks.end()) return Log::Error("{} has no block {}", object().path(), name);
    // Set before `run`, so that a block which stops itself from within is found running.
    found->second.running = true;
    found->second.block.run(*this);
}

bool Flowchart::IsExecuting(const std::string& name) const {
    const auto found = _blocks.find(name);
    return found != _blocks.end() && found->second.running;
}

void Flowchart::StopBlock(const std::string& name) {
    if (!IsExecuting(name)) return;
    Entry& entry = _blocks[name];
    // Cleared before `stop` is called, so a nested `StopBlock` returns at once.
    entry.running = false;
    if (entry.block.stop) entry.block.stop();
}

std::string Flowchart::GetStringVariable(const std::string& name) const {
    const auto found = _strings.find(name);
    return found == _strings.end() ? std::string() : found->second;
}

bool Flowchart::GetBooleanVariable(const std::string& name) const {
    const auto found = _booleans.find(name);
    return found != _booleans.end() && found->second;
}

void Typewriter::Write(std::string words) {
    Text* text = object().Get<Text>();
    if (!text) return;
    text->text = std::move(words);
    text->visibleCharacters = 0;
    _written = 0;
    _writing = true;
}

void Typewriter::Finish() {
    _writing = false;
    if (Text* text = object().Get<Text>()) text->visibleCharacters = -1;
}

void Typewriter::Update() {
    Text* text = _writing ? object().Get<Text>() : nullptr;
    if (!text) return;

    _written += charactersPerSecond * Time::unscaledDeltaTime();
    // A frame that completes no character raises nothing: at 60 characters a second and 240
    // frames, every fourth frame does. At 30 frames, two characters share one event.
    if (int(_written) == text->visibleCharacters) return;
    text->visibleCharacters = int(_written);
    onCharacter.Raise();
    // Measured on the plain text, so that markup does not lengthen the reveal.
    if (text->visibleCharacters >= Strings::Length(text->plainText())) Finish();
}

void TypewriterSound::Awake() {
    object().GetOrAdd<Typewriter>().onCharacter.Add(this, [this] {
        if (auto* source = object().Get<AudioSource>(); source && !source->isPlaying()) source->Play();
    });
}

}  // namespace Kestrune
