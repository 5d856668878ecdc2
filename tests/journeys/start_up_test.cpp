/*
 * Plays the first minutes of the game through a scripted player that taps widgets by name and
 * reads their texts back. What has to outlast a restart is tested in two InOwnProcess blocks, so
 * the second block depends on what the first one saved. The last two tests go round the scenes
 * repeatedly, one counting the objects left over, the other auditing the layout of the screens it
 * passes.
 */
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "player_data/sound/fsounds.h"
#include "player_data/sound/world_sound_manager.h"
#include "scenes/catalogue.h"
#include "support/player.h"
#include "support/ready_save.h"
#include "support/screen_audit.h"
#include "world_ui/display/ui_text_adapter.h"

namespace Kestrune {
namespace {

using namespace Testing;

// The name panel must be open already, so callers tap a GuestEdit_Click first.
void TypeName(Player& player, const std::string& name) {
    player.Tap("inputDisplayName");
    player.Type(name);
    player.Tap("LoginStandard_Click");
}

TEST(StartUpJourney, NameAndLanguageSurviveSignInAndRestartAndPlayLeadsToTheFarm) {
    InOwnProcess([] {
        Player player;
        EXPECT_EQ(player.TextOf("guestUserTxt"), "Guest");
        // A lone character between spaces is refused, where two characters pass further down, and
        // so is the default name Guest in other letter case.
        for (const char* refused : {"", " 马 ", " gUEST "}) {
            player.Tap("GuestEdit_Click");
            TypeName(player, refused);
            EXPECT_EQ(player.TextOf("txtMessage"), "Invalid display name") << refused;
            player.Tap("btnMsgOk");
            player.Tap("HideLogin");
        }
        player.Tap("GuestEdit_Click");
        TypeName(player, "  小马 ");
        player.Tap("PlayNow_Click");
        player.WaitForText("Signed in");
        // Changed last, because the line before waits for the English text. The next process must
        // start in Chinese without another tap.
        player.Tap("Change_Click_2");
    });
    InOwnProcess([] {
        Player player;
        player.WaitForText("已登录");
        EXPECT_EQ(player.TextOf("guestUserTxt"), "小马");
        player.Tap("GuestEnter_Click");
        for (const char* scene : {"R7 Scene_LoadData", "R7 Scene_LoadBar", "Scena111"}) player.WaitForScene(scene);
        const ProfileData& profile = ProfileData::instance();
        EXPECT_EQ(std::tie(profile.displayName, profile.userName, profile.coins), std::tuple("小马", "小马", 600));
    });
}

TEST(StartUpJourney, AGuestWhoMakesAnAccountIsAskedForAName) {
    Player player;
    player.Tap("PlayNow_Click");
    // The first test taps a button of this name without PlayNow_Click before it, so the path picks
    // the one in the first-login panel.
    player.Tap("panelFirstLogin/GuestEdit_Click");
    TypeName(player, "Robin");
    EXPECT_EQ(player.TextOf("guestUserTxt"), "Robin");
    EXPECT_TRUE(Player::SeesText("Signed in"));
}

TEST(StartUpJourney, OptionsChangeTextSizeAtOnceAndAreKept) {
    const DriverOptions options{.game = {.scene = "R7 Scene_Options"}};
    // Looks the widget up afresh on each call, so every comparison uses the size after the latest
    // tap.
    const auto size = [] { return Player::Widget("btnFontBig/Text")->size; };
    InOwnProcess([&] {
        Player player(options);
        player.Wait(0.1);
        const auto medium = size();
        player.Tap("btnFontBig");
        EXPECT_GT(size(), medium);
        player.Tap("btnFontSmall");
        EXPECT_LT(size(), medium);
        for (const char* button : {"btnGraphicLow", "btnFPSOn", "btnFpsHigh", "btnQuit"}) player.Tap(button);
        player.WaitForScene("Scena111");
    });
    InOwnProcess([&] {
        Player player(options);
        UITextAdapter& kept = *Scene::FindFirst<UITextAdapter>();
        // Small was tapped after big, so font size 1 is the one kept. The other three values come
        // from the buttons tapped before btnQuit.
        EXPECT_EQ(std::tuple(kept.fontSizeConfig(), kept.detailLevel(), kept.fpsOn(), kept.fpsTarget()),
                  std::tuple(1, 1, true, 3));
    });
}

TEST(StartUpJourney, OptionsTellTheDetailLevelAndTheProcessors) {
    WriteSave({.more = {{"op_detail", 2}}});
    Device::processorCount = 8;
    Player player({.game = {.scene = "R7 Scene_Options"}});
    EXPECT_EQ(player.TextOf("textInfo"), "deaitl:2 processors:8");
}

TEST(StartUpJourney, NothingPilesUpOverSceneLoads) {
    Player player;
    std::vector<int> objects;
    for (const char* scene : {"R7 Scene_LoadData", "R7 Scene_LoadBar"}) {
        Scene::Load(scene);
        player.WaitForScene("Scena111");
        player.Wait(0.1);
        Scene::Load(kFirstScene);
        player.Wait(0.1);
        // Counted on the first scene after each round trip. The first count already includes
        // whatever stays for good, so one object left behind per trip would make the second count
        // larger.
        objects.push_back(Scene::objectCount());
    }
    EXPECT_EQ(Scene::FindAll<MsgManager>().size(), 1);
    EXPECT_EQ(Scene::FindAll<FSounds>().size(), 1);
    EXPECT_EQ(Scene::FindAll<WorldSoundManager>().size(), 1);
    EXPECT_EQ(objects.front(), objects.back());
}

TEST(StartUpJourney, EveryScreenIsTidyInBothLanguagesAtEveryTextSize) {
    Player player;
    for (const std::string language : {"Change_Click_1", "Change_Click_2"}) {
        for (const std::string size : {"btnFontSmall", "btnFontMedium", "btnFontBig"}) {
            // Runs for five screens in each of the six rounds, 30 audits in all. The loading
            // screen moves on by itself, so it is caught after 0.05 seconds.
            const auto check = [&](const std::string& screen, double settle = 1.1) {
                player.Wait(settle);
                ExpectTidyScreen(screen + " " + language + " " + size);
                player.Picture(screen + "_" + language + "_" + size);
            };
            player.Tap(language);
            Scene::Load("R7 Scene_Options");
            player.Tap(size);
            check("options");
            player.Tap("btnQuit");
            check("loading", 0.05);
            Scene::Load(kFirstScene);
            player.Tap("PlayNow_Click");
            check("login");
            player.Tap("GuestEdit_Click");
            check("name");
            // No name has been typed, so this brings up the refusal message for the audit.
            player.Tap("LoginStandard_Click");
            check("message");
            // Both panels must close, as the next round begins by tapping a language button on the
            // start screen.
            player.Tap("btnMsgOk");
            player.Tap("HideLogin");
        }
    }
}

}  // namespace
}  // namespace Kestrune
