/*
 * Exercises the panel that offers another game, and the side panels that slide in and out. The
 * panel fetches a small document from the operator's address, then the picture it names, and only
 * then shows a button that opens the store link. The fixture records opened links instead of
 * passing them to the device, and registers a scene that holds just the extras. The downloaded
 * link is static, so it outlives the scene, and a second visit needs no request.
 */
#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "player_data/extras/extras_manager.h"
#include "player_data/extras/more_apps_loader.h"
#include "player_data/extras/moreapps.h"
#include "player_data/operator_settings.h"
#include "scenes/overlays/extras.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "support/screen_audit.h"
#include "world_ui/messages/ui_panel.h"

namespace Kestrune {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr const char* kStoreLink = "https://play.google.com/store/apps/details?id=pony";

// Counts over the whole log so far, so a caller has to compare with a running total.
int FailuresLogged() {
    return int(std::ranges::count_if(LoggedLines(), [](const auto& line) { return line.starts_with("erro:"); }));
}

class CrossPromotion : public testing::Test {
protected:
    CrossPromotion() {
        Device::OpenUrl = [this](const std::string& url) { opened.push_back(url); };
        // Runs at each load of the scene, so the reference follows the newest extras.
        Scene::Register("extras", [this] { extras = AddExtras(Kit::AddCanvas(), Kit::TopRight(20, 96, 60, 60)); });
    }

    std::string Document(const std::string& imageLink) {
        return Json(Json::Members{{"name", "Pony"}, {"strLink", kStoreLink}, {"imageLink", imageLink}}).Dump();
    }

    // The address is set before the scene loads, and one frame lets the scene come up before the
    // button is tapped.
    void OpenMoreApps(const std::string& url) {
        OperatorSettings::current().crossPromotionUrl = url;
        Scene::Load("extras");
        player.RunFrame();
        player.Tap("btnMoreApps");
    }

    LoopbackServer server;
    Player player;
    Ref<ExtrasManager> extras;
    std::vector<std::string> opened;
};

TEST_F(CrossPromotion, DownloadsOnceForTheRunAndOpensTheStore) {
    server.On("/apps", {.status = 302, .location = server.url("/apps.json")});
    server.On("/apps.json", {Document(server.url("/lumoria.png"))});
    server.On("/lumoria.png", {Assets::Read("textures/ui/app_icon.png")});
    OpenMoreApps(server.url("/apps"));
    RunFramesUntil([] { return Player::Sees("BtnLink_Click_0"); });
    EXPECT_FALSE(Player::Sees("txtLoading"));
    player.Picture("more_apps");
    // Covers the redirect's target and the picture as well, so the headers must be sent again at
    // each step.
    for (auto request : server.requests()) {
        EXPECT_EQ(request.headers["User-Agent"], "runscope/0.1");
        EXPECT_EQ(request.headers["Accept-Encoding"], "gzip, deflate");
    }

    OpenMoreApps(server.url("/apps"));
    player.Tap("BtnLink_Click_0");
    EXPECT_FALSE(Player::Sees("txtLoading"));
    EXPECT_THAT(opened, ElementsAre(kStoreLink));
    // The redirect, the document and the picture make three; opening the panel again has added
    // none.
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(CrossPromotion, OpensNothingButAnHttpsAddressAtAStore) {
    // Only the scheme and the host decide, in upper or lower case. A store's name in the path,
    // before an @ or at the start of a longer host does not count, and a backslash or a blank
    // spoils the link.
    const std::pair<const char*, bool> links[] = {
        {"https://apps.apple.com/app/id1?also=play.google.com", true},
        {"HTTPS://Play.Google.com", true},
        {"http://play.google.com/store", false},
        {"https://play.google.com.evil.test/", false},
        {"https://evil.test/play.google.com", false},
        {"https://play.google.com@evil.test/", false},
        {"https://evil.test\\@play.google.com/", false},
        {"https://play.google.com/ --flag", false},
        {"file:///play.google.com", false},
    };
    auto& loader = Object::Create("loader").Add<UIMgr_MoreApps>();
    for (auto [link, isOpened] : links) {
        opened.clear();
        // Fills the static link as a finished download would, so the click can be tried without a
        // server.
        UIMgr_MoreApps::moreLink = {.strLink = link, .loadDone = true};
        loader.BtnLink_Click(0);
        EXPECT_EQ(opened.size(), isOpened ? 1 : 0) << link;
    }
}

TEST_F(CrossPromotion, WhatCannotBeReadOrIsTooLargeFails) {
    const std::string icon = Assets::Read("textures/ui/app_icon.png");
    std::string giant = icon;
    // In a PNG header the width and height are big-endian numbers from bytes 16 and 20. Bytes 18
    // and 22 are worth 256 each, so 0x40 adds 64 times 256, or 16,384.
    giant[18] = giant[22] = 0x40;  // The header now claims over 16,000 pixels a side.
    const std::string document = Document(server.url("/lumoria.png"));
    // Each pair is the document's answer and then the picture's. The first four fail on the
    // document, although the picture is good; the rest have a good document. The padding of
    // 1,048,576 and 5,242,880 bytes makes otherwise readable content too large.
    const std::pair<LoopbackServer::Answer, LoopbackServer::Answer> cases[] = {
        {{.status = 500}, {icon}},
        {{"not json"}, {icon}},
        {{document + std::string(1 << 20, ' ')}, {icon}},
        {{Document("file:///lumoria.png")}, {icon}},
        {{document}, {"not a picture"}},
        {{document}, {icon.substr(0, 200)}},
        {{document}, {giant}},
        {{document}, {icon + std::string(5 << 20, ' ')}},
        {{document}, {.status = 302, .location = "ftp://127.0.0.1/lumoria.png"}},
    };
    for (int failures = 0; const auto& [documentAnswer, imageAnswer] : cases) {
        server.On("/apps.json", documentAnswer);
        server.On("/lumoria.png", imageAnswer);
        OpenMoreApps(server.url("/apps.json"));
        ++failures;
        // Every case must log exactly one failure; a second line would carry the count past the
        // awaited number. A failure is not remembered, so the next opening tries the download
        // again.
        RunFramesUntil([&] { return FailuresLogged() == failures; });
        EXPECT_FALSE(Player::Sees("BtnLink_Click_0")) << failures;
        EXPECT_TRUE(Player::Sees("txtLoading"));
    }
}

TEST_F(CrossPromotion, WithoutAnAddressThePanelSaysSoAndOnePanelIsOutAtATime) {
    OpenMoreApps("");
    player.WaitFor("btnHideMoreApps");
    EXPECT_TRUE(Player::SeesText("no other games"));
    EXPECT_THAT(LoggedLines(), testing::Not(testing::Contains("chamando getData")));

    Prefs::SetInt("generalscore", 120);
    player.Tap("btnScore");
    // Gives the panels time to change places before checking that the earlier one has gone.
    player.Wait(1.5);
    EXPECT_EQ(player.TextOf("txtScore"), "120");
    EXPECT_FALSE(extras->pnlMoreApps->isShown());
    player.Picture("score");
    player.Tap("btnInfo");
    player.Wait(1.5);
    EXPECT_FALSE(extras->pnlGameCenter->isShown());
    ExpectTidyScreen("information");
    player.Picture("information");
}

TEST(SidePanels, ToggleAndCloseEachOther) {
    Ref<Moreapps> side;
    Scene::Build([&] { side = AddSidePanels(Kit::AddCanvas(), Kit::TopLeft(20, 20, 60, 60)); });
    // Presses a button given as a member function, waits for the slide to finish, and gives the
    // resting x of both panels: 318 is out and -318 is away.
    const auto placesAfter = [&](void (Moreapps::*press)()) {
        (*side.*press)();
        RunSeconds(1.1f);
        return std::pair<int, int>(side->pop1->anchoredPosition.x, side->pop2->anchoredPosition.x);
    };
    EXPECT_EQ(placesAfter(&Moreapps::GoPopOpen2), std::pair(-318, 318));
    EXPECT_EQ(placesAfter(&Moreapps::GoPopOpen1), std::pair(318, -318));
    // Pressing the button of the panel that is already out puts it away and leaves the other one
    // where it was.
    EXPECT_EQ(placesAfter(&Moreapps::GoPopOpen1), std::pair(-318, -318));
}

}  // namespace
}  // namespace Kestrune
