#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kestrune {

/// Named variables, and named blocks of dialogue that the scene supplies and the game runs.
class Flowchart : public Component {
public:
    struct Block {
        std::function<void(Flowchart&)> run;  ///< Shows the block. It counts as running until `StopBlock`.
        std::function<void()> stop;           ///< Takes it away again; optional.
    };

    void AddBlock(const std::string& name, Block block) { _blocks[name] = {std::move(block)}; }
    /// Runs it, again if it is running already. An unknown name is an error.
    void ExecuteBlock(const std::string& name);
    bool IsExecuting(const std::string& name) const;
    /// Does nothing unless it is running.
    void StopBlock(const std::string& name);

    /// A variable that was never set is empty or false.
    void SetStringVariable(const std::string& name, std::string value) { _strings[name] = std::move(value); }
    std::string GetStringVariable(const std::string& name) const;
    void SetBooleanVariable(const std::string& name, bool value) { _booleans[name] = value; }
    bool GetBooleanVariable(const std::string& name) const;

private:
    struct Entry {
        Block block;
        bool running = false;
    };

    std::map<std::string, Entry> _blocks;
    std::map<std::string, std::string> _strings;
    std::map<std::string, bool> _booleans;
};

/// Reveals the text on its object character by character, in real time.
class Typewriter : public Component {
public:
    float charactersPerSecond = 60;
    Event<> onCharacter;  ///< At most once a frame.

    /// The text widget holds the whole of `words` at once.
    void Write(std::string words);
    void Finish();

    void Update() override;

private:
    bool _writing = false;
    float _written = 0;
};

/// Plays the audio source on its object, when there is one, as the typewriter beside it writes.
class TypewriterSound : public Component {
public:
    void Awake() override;
};

}  // namespace Kestrune
