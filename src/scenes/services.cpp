/*
 * Prepares what the scenes share. StartServices loads the settings and the language, then builds
 * the objects for sound, text sizes and messages in a single scene build. Each helper creates its
 * object and fills in the fields of its component, so the components need no setup from the
 * scenes.
 */
#include "scenes/services.h"

#include "engine/scene/scene.h"
#include "player_data/messages/translator_manager.h"
#include "player_data/operator_settings.h"
#include "player_data/sound/fsounds.h"
#include "player_data/sound/world_sound_manager.h"
#include "scenes/kit/theme.h"
#include "scenes/overlays/message_boxes.h"
#include "world_ui/display/ui_text_adapter.h"

namespace Kestrune {
namespace {

// How many audio sources the world sound object carries.
constexpr int kWorldSoundsAtOnce = 6;

void AddInterfaceSounds() {
    Object& object = Object::Create("FSounds");
    auto& sounds = object.Add<FSounds>();
    sounds.clipCLick = AudioClip::Load("ui/click");
    sounds.clipClick2 = AudioClip::Load("ui/click2");
    sounds.clipClick3 = AudioClip::Load("ui/clip3");
    sounds.clipMusic = AudioClip::Load("ui/music");
    sounds.clipGamePlay = AudioClip::Load("ui/game_play");
    sounds.clipFx = AudioClip::Load("ui/fx");
    sounds.clipVictory = AudioClip::Load("ui/victory");
    sounds.clipLoss = AudioClip::Load("ui/loss");
    // This field takes a list, here with a single clip.
    sounds.strike = {AudioClip::Load("ui/strike")};
    sounds.clipBlock = AudioClip::Load("ui/block");
    sounds.clipWorkoutFinish = AudioClip::Load("ui/workout_finish");
    sounds.clipCoachMsg = AudioClip::Load("ui/coach_msg");
    sounds.clipExtra = AudioClip::Load("ui/clip_extra");
    // Goes through the addresses of the fields, so that each field itself receives a source of its
    // own; a list of the references would only fill copies.
    for (Ref<AudioSource>* source : {&sounds.as1, &sounds.as2, &sounds.as3, &sounds.as4}) {
        *source = object.Add<AudioSource>();
    }
}

void AddWorldSounds() {
    Object& object = Object::Create("WorldSoundManager");
    auto& sounds = object.Add<WorldSoundManager>();
    sounds.button1 = AudioClip::Load("world/button1");
    sounds.button2 = AudioClip::Load("world/button2");
    sounds.buttonCancel = AudioClip::Load("world/button_cancel");
    sounds.buttonSelection = AudioClip::Load("world/button_selection");
    sounds.panelMove = AudioClip::Load("world/panel_move");
    sounds.actionPointSelected = AudioClip::Load("world/action_point_selected");
    sounds.actionPointArrive = AudioClip::Load("world/action_point_arrive");
    sounds.canvasOptionShow = AudioClip::Load("world/canvas_option_show");
    sounds.msgAndWorldMenuShow = AudioClip::Load("world/msg_and_world_menu_show");
    sounds.worldModeChange = AudioClip::Load("world/world_mode_change");
    sounds.riderFootStep = AudioClip::Load("world/rider_foot_step");
    sounds.levelUp = AudioClip::Load("world/level_up");
    // Unlike the four interface sources, these are not assigned to fields: they are only
    // components beside the manager on its object.
    for (int i = 0; i < kWorldSoundsAtOnce; ++i) object.Add<AudioSource>();
}

// Makes one row for every pairing of font and text size, so five sizes would give ten rows. Only
// the mobile platform gets a table.
void AddDisplaySettings() {
    PlataformFontConfig table{.plataform = EPlataform::mobile};
    for (Font font : {Font::regular, Font::bold}) {
        // Each entry is read by position: the size as placed in the scenes, then the small and the
        // big one. A size missing from this list gets no row.
        for (const auto [placed, small, big] : Kit::kTextSizes) {
            // The font and the normal size are replaced by themselves, so a row differs from the
            // placed text only in its small and big sizes.
            table.listTextToAdapt.push_back({.fontToAdapt = font,
                                             .fontSizeSmall = small,
                                             .fontSize = placed,
                                             .fontSizeBig = big,
                                             .newFont = font,
                                             .newFontSize = placed});
        }
    }
    Object::Create("UITextAdapter").Add<UITextAdapter>().listPlatafromConfigs = {table};
}

}  // namespace

// The settings and the language come first, so that they are there for whatever the new objects
// read while being built. Nothing checks for an earlier call, and a second one would build every
// object again.
void StartServices() {
    OperatorSettings::Load();
    TranslatorManager::LoadLanguage();
    Scene::Build([] {
        AddInterfaceSounds();
        AddWorldSounds();
        AddDisplaySettings();
        AddMenuMessageBox();
    });
}

}  // namespace Kestrune
