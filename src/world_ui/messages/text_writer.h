#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Kestrune {

class Text;

/// A scene's typewriter: reveals texts character by character, with the audio source of its own object.
class TextWriter : public Component {
public:
    /// The typing of one text.
    class TextWriterSingle {
    public:
        /// With `invisibleCharacters` the rest of the text is laid out unseen, so that no word jumps between lines.
        TextWriterSingle(Text& uiText, const std::string& textToWrite, float timePerCharacter, bool invisibleCharacters,
                         std::function<void()> onComplete);

        bool IsActive() const { return _characterIndex < _textToWrite.size(); }
        void WriteAllAndDestroy();
        Text* GetUIText() const { return _uiText; }
        void SetAudio(AudioSource* aAudioSource) { _audioSource = aAudioSource; }

    private:
        friend class TextWriter;

        /// True when the job is done.
        bool Step();
        void Show() const;

        Ref<Text> _uiText;
        std::u32string _textToWrite;
        std::size_t _characterIndex = 0;
        float _timePerCharacter;
        float _timer = 0;
        bool _invisibleCharacters;
        std::function<void()> _onComplete;
        Ref<AudioSource> _audioSource;
    };
    using Job = std::shared_ptr<TextWriterSingle>;

    static inline Ref<TextWriter> instance;

    AudioClipPtr textAudioClip;

    /// Types with sound. In a scene without a typewriter the text is written at once and there is no job.
    static Job AddWriter_Static(Text& uiText, const std::string& textToWrite, float timePerCharacter,
                                bool invisibleCharacters, bool removeWriterBeforeAdd,
                                std::function<void()> onComplete = {});
    /// The text stays as far as it was written.
    static void RemoveWriter_Static(const Text* uiText);

    /// Types silently.
    Job AddWriter(Text& uiText, const std::string& textToWrite, float timePerCharacter, bool invisibleCharacters,
                  std::function<void()> onComplete = {});
    void RemoveWriter(const Text* uiText);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<Job> _textWriterSingleList;
    Ref<AudioSource> _audioSource;
};

}  // namespace Kestrune
