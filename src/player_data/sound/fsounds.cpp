/*
 * Plays one clip at a time for the interface, chosen by its type. Callers get the shared player
 * from `instance`, and `PlaySound` asks `ClipOf` for the clip before it touches the source `as1`.
 * `StopSound` acts on that same source.
 */
#include "player_data/sound/fsounds.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Kestrune {

FSounds& FSounds::instance() {
    // The reference is tested at each call, so when it is empty the scene is searched again before
    // a new object is made.
    static Ref<FSounds> player;
    if (!player) player = Scene::FindFirst<FSounds>();
    if (!player) {
        Object& object = Object::Create("FSounds");
        object.Add<AudioSource>();
        player = object.Add<FSounds>();
    }
    return *player;
}

void FSounds::Awake() {
    object().KeepAcrossScenes();
}

void FSounds::PlaySound(ESoundType aType) {
    const AudioClipPtr clip = ClipOf(aType);
    // An unset clip or an empty `strike` list ends here, and the sound already playing goes on.
    if (!as1 || !clip) return;
    as1->clip = clip;
    as1->Play();
}

void FSounds::StopSound(ESoundType /*aType*/) {
    if (as1 && as1->isPlaying()) as1->Stop();
}

AudioSource* FSounds::GetAudioSource(ESoundType aType) const {
    switch (aType) {
        case ESoundType::music:
        case ESoundType::victory:
        case ESoundType::loss: return as1;
        case ESoundType::fx: return as3;
        case ESoundType::gamePlay: return as4;
        default: return as2;
    }
}

AudioClipPtr FSounds::ClipOf(ESoundType type) const {
    switch (type) {
        case ESoundType::music: return clipMusic;
        case ESoundType::click: return clipCLick;
        case ESoundType::click2: return clipClick2;
        case ESoundType::fx: return clipFx;
        case ESoundType::gamePlay: return clipGamePlay;
        case ESoundType::victory: return clipVictory;
        case ESoundType::loss: return clipLoss;
        case ESoundType::strike: return strike.empty() ? nullptr : strike[Random::Range(0, int(strike.size()))];
        case ESoundType::block: return clipBlock;
        case ESoundType::workoutFinish: return clipWorkoutFinish;
        case ESoundType::coachMsg: return clipCoachMsg;
        case ESoundType::clip3: return clipClick3;
        case ESoundType::clipExtra: return clipExtra;
    }
    return nullptr;
}

}  // namespace Kestrune
