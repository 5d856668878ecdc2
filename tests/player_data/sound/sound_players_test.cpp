/*
 * Checks two sound players with opposite habits: FSounds has one source, so a new sound cuts off
 * the last, while WorldSoundManager spreads sounds over several sources. FSounds is created on
 * first use and needs its source and clips assigned before it can be heard.
 */
#include "engine/scene/scene.h"
#include "player_data/sound/fsounds.h"
#include "player_data/sound/world_sound_manager.h"
#include "support/testing.h"

namespace Kestrune {
namespace {

TEST(FSounds, IsMadeSilentOnceAndCutsOneSoundOffWithTheNext) {
    FSounds& sounds = FSounds::instance();
    // There is no source or clip yet, and the call has to pass quietly.
    sounds.PlaySound(ESoundType::strike);
    EXPECT_EQ(&FSounds::instance(), &sounds);

    sounds.as1 = sounds.object().Get<AudioSource>();
    sounds.clipCLick = AudioClip::Load("ui/click");
    sounds.clipVictory = AudioClip::Load("ui/victory");
    for (ESoundType type : {ESoundType::victory, ESoundType::click, ESoundType::loss}) sounds.PlaySound(type);
    EXPECT_EQ(sounds.as1->clip, sounds.clipCLick) << "a type without a clip changes nothing";
    // The type does not matter: the click is stopped although music is named.
    sounds.StopSound(ESoundType::music);
    EXPECT_FALSE(sounds.as1->isPlaying());
}

TEST(WorldSoundManager, OverlapsSoundsUntilItsSourcesAreBusy) {
    Object& object = Object::Create("sounds");
    const AudioSource& first = object.Add<AudioSource>();
    const AudioSource& second = object.AddChild("more").Add<AudioSource>();
    auto& sounds = object.Add<WorldSoundManager>();
    sounds.levelUp = AudioClip::Load("world/level_up");
    sounds.button1 = AudioClip::Load("world/button1");
    sounds.button2 = AudioClip::Load("world/button2");
    Testing::RunFrames(1);

    // The first two sounds take the two sources. The others find no free source or have no clip,
    // and must not replace what is playing.
    for (int type : {0, 12, 13, 1, 2}) PlayWorldSound(ESoundClipType(type));
    EXPECT_EQ(first.clip, sounds.levelUp);
    EXPECT_EQ(second.clip, sounds.button1);
    Testing::RunSeconds(sounds.button1->seconds + 0.1f);
    PlayWorldSound(ESoundClipType::button2);
    EXPECT_EQ(second.clip, sounds.button2);
}

}  // namespace
}  // namespace Kestrune
