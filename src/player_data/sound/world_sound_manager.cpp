/*
 * Plays the farm's sounds through a pool of audio sources. `Start` publishes the manager and
 * gathers the pool, `Play` looks up the clip and gives it to a free source, and `PlayWorldSound`
 * lets callers do this without holding the manager.
 */
#include "player_data/sound/world_sound_manager.h"

#include "engine/scene/object.h"

namespace Kestrune {

void WorldSoundManager::Awake() {
    object().KeepAcrossScenes();
}

void WorldSoundManager::Start() {
    instance = this;
    // The pool is filled once, so a source added to the object later takes no part.
    for (AudioSource* source : object().GetAllInChildren<AudioSource>()) _audioSources.emplace_back(source);
}

void WorldSoundManager::Play(ESoundClipType aClipType) {
    const AudioClipPtr clip = ClipOf(aClipType);
    if (!clip) return;
    for (AudioSource* source : _audioSources) {
        // A source that is gone is skipped, and one without a clip counts as free.
        if (!source || (source->clip && source->isPlaying())) continue;
        source->clip = clip;
        source->Play();
        return;
    }
}

AudioClipPtr WorldSoundManager::ClipOf(ESoundClipType type) const {
    switch (type) {
        // `none` leads to the null at the end, which `Play` takes as nothing to do.
        case ESoundClipType::none: break;
        case ESoundClipType::button1: return button1;
        case ESoundClipType::button2: return button2;
        case ESoundClipType::buttonCancel: return buttonCancel;
        case ESoundClipType::buttonSelection: return buttonSelection;
        case ESoundClipType::panelMove: return panelMove;
        case ESoundClipType::actionPointSelected: return actionPointSelected;
        case ESoundClipType::actionPointArrive: return actionPointArrive;
        case ESoundClipType::canvasOptionShow: return canvasOptionShow;
        case ESoundClipType::msgAndWorldMenuShow: return msgAndWorldMenuShow;
        case ESoundClipType::worldModeChange: return worldModeChange;
        case ESoundClipType::riderFootStep: return riderFootStep;
        case ESoundClipType::levelUP: return levelUp;
    }
    return nullptr;
}

void PlayWorldSound(ESoundClipType type) {
    if (WorldSoundManager::instance) WorldSoundManager::instance->Play(type);
}

}  // namespace Kestrune
