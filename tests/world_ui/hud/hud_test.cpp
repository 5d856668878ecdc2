/*
 * Tests the parts of the heads-up display: the manager that switches panels and cameras, horse
 * names, the coin counter, a view that closes itself, a sliding menu and the adapter that sheds
 * decoration. Some tests build a bare component and run frames, which keeps the timing exact.
 * Others enter the whole farm because they need a rider, horses or the saved detail level.
 */
#include "engine/core/device.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/scene/scene.h"
#include "player_data/profile/profile_data.h"
#include "scenes/farm/farm_hud.h"
#include "support/farm_player.h"
#include "support/ready_save.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world_ui/display/performance_adapter.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/hud/ui_generic_view.h"
#include "world_ui/hud/ui_menu_slide.h"

namespace Kestrune::Testing {
namespace {

TEST(UICanvasManager, OptionsAreSelectedAndLeftLikeAStack) {
    using enum EUIOptionId;
    auto& hud = Object::Create("hud").Add<UICanvasManager>();
    // No panel is made for sell, so that selecting it later has nothing to find.
    for (EUIOptionId id : {none, stables, buy}) {
        hud.canvasOptions.push_back({.canvasOptionId = id,
                                     .canvas = Object::Create("panel").Add<RectTransform>(),
                                     .vCam = Object::Create("camera").Add<VirtualCamera>(),
                                     .initial = id == none});
    }
    std::vector<EUIOptionId> announced;
    UICanvasManager::onOptionSelected.Add([&](const UICanvasOption& option) {
        announced.push_back(option.canvasOptionId);
        // The switch must be complete when listeners are told: the camera is live and the other
        // panels are off. Comparing addresses works because the listener receives the element of
        // canvasOptions itself, not a copy.
        EXPECT_EQ(VirtualCamera::live(), option.vCam);
        for (const UICanvasOption& each : hud.canvasOptions)
            EXPECT_EQ(each.canvas->object().activeSelf(), &each == &option);
    });
    RunFrames(1);

    for (EUIOptionId id : {stables, buy, buy, sell}) hud.SelectCanvasOptionById(id);
    EXPECT_TRUE(hud.ReturnToPriorOption());
    EXPECT_TRUE(hud.ReturnToPriorOption());
    EXPECT_FALSE(hud.ReturnToPriorOption());
    // The initial option is not announced, nor is sell. The second buy is announced but not
    // stacked again, so the first return leads to stables and the next to none. After that nothing
    // is left and the third return is refused.
    EXPECT_THAT(announced, testing::ElementsAre(stables, buy, buy, stables, none));
}

TEST(UICanvasManager, NamesTheHorsesAheadOfTheRiderOnFoot) {
    WriteSave();
    FarmPlayer player;
    player.EnterFarm();
    player.GoOnFoot();
    WorldHorseControl& horse = *WorldManager::instance->horsesControlAiList().front();
    // Without this the horse could wander off from where the test puts it.
    horse.SetKeepIdle(true);
    // In front, behind and in front again: the name has to come back after it was hidden.
    for (auto [ahead, named] : {std::pair{25.f, true}, {-9.f, false}, {25.f, true}}) {
        horse.object().SetPosition(player.self().TransformPoint({0, 0, ahead}));
        player.Wait(0.1);
        EXPECT_EQ(player.SeesText(horse.horse()->name), named) << ahead;
    }
    player.GoToMenu();
    EXPECT_FALSE(player.Sees("textHorseName"));
}

TEST(UICanvasManager, OfTwoNamesInOnePlaceTheNearerHorsesIsShown) {
    WriteSave({.horses = 2});
    FarmPlayer player;
    player.EnterFarm();
    player.GoOnFoot();
    const auto& horses = WorldManager::instance->horsesControlAiList();
    // Each horse takes its turn at being nearer, so that the order of the list cannot decide which
    // name is shown.
    for (int nearer : {0, 1}) {
        // The farther horse stands 38 ahead and the nearer one 30. At 1 aside their names would
        // cover each other and one must give way, at 16 there is room for both.
        for (float aside : {1.f, 16.f}) {
            for (int i : {0, 1}) {
                horses[i]->SetKeepIdle(true);
                horses[i]->object().SetPosition(
                    player.self().TransformPoint(i == nearer ? Vec3(0, 0, 30) : Vec3(aside, 0, 38)));
            }
            player.Wait(0.1);
            EXPECT_TRUE(player.SeesText(horses[nearer]->horse()->name));
            EXPECT_EQ(player.SeesText(horses[1 - nearer]->horse()->name), aside > 1);
        }
    }
}

TEST(UIPlayerInfoListener, KeepsFiveCoinsAndCountsOverToANewFigure) {
    ProfileData& profile = ProfileData::instance();
    profile.coins = 3;
    Scene::Build([] { AddPlayerCounters(Kit::AddCanvas()); });
    // A reference to the live text, so each check below reads what is shown at that moment.
    const std::string& shown = Scene::Find("text_coins")->Get<Text>()->text;
    // The profile held 3, so the minimum of five is applied before the first figure appears.
    EXPECT_EQ(shown, "$5");

    profile.coins = 905;
    WorldManager::onPlayerInfoChange.Raise();
    RunSeconds(0.5f);
    // Halfway from 5 to 905 is 455. The pattern accepts 300 to 599, which leaves room for the
    // frame steps.
    EXPECT_THAT(shown, testing::MatchesRegex("\\$[345].."));
    // Changed during the count and without another notice, yet the count must end on the new
    // figure.
    profile.coins = 1000;
    RunSeconds(0.6f);
    EXPECT_EQ(shown, "$1000");
}

TEST(UIGenericView, CountsItsTimeFromEachShowing) {
    auto& view = Object::Create("view").Add<UIGenericView>();
    view.closeTime = 3;
    // The second round fails if time from the first showing is carried over, as the view would
    // then close before its 2.9 seconds are up.
    for (int showing = 0; showing < 2; ++showing) {
        view.object().SetActive(true);
        RunSeconds(2.9f);
        EXPECT_TRUE(view.object().activeSelf());
        RunSeconds(0.2f);
        EXPECT_FALSE(view.object().activeSelf());
    }
}

TEST(UIMenuSlide, MarksTheOptionPressedAndSlidesToIt) {
    Canvas& canvas = Kit::AddCanvas();
    auto& menu = canvas.object().Add<UIMenuSlide>();
    menu.panelControl = Kit::AddGroup(canvas, "content");
    // The options' positions are 100 and 300, and the first is the initial one, so pressing the
    // second must bring the panel to 300.
    for (int i : {0, 1})
        menu.slideOptions.push_back({Kit::AddCard(canvas, "tab", Kit::Fill()), {100 + 200 * i, 0}, i == 0, i});
    RunSeconds(0.5f);
    menu.slideOptions[1].button->onClick.Raise();
    RunSeconds(1.1f);
    EXPECT_EQ(menu.panelControl->anchoredPosition.x, 300);
    for (int i : {0, 1}) EXPECT_EQ(menu.slideOptions[i].button->object().Get<Image>()->enabled(), i == 1);
}

TEST(PerformanceAdapter, ShedsDecorationOnlyWhileFramesStaySlow) {
    struct Case {
        std::vector<std::pair<int, int>> framesAtRate;
        bool kept;
    };
    // Thirty slow frames in a row shed the flowers. In the second case 32 are slow, but two quick
    // ones interrupt them after 29. In the third even 99 slow frames change nothing, because 900
    // quick ones went before.
    for (const auto& [framesAtRate, kept] :
         {Case{{{30, 20}}, false}, {{{29, 20}, {2, 30}, {3, 20}}, true}, {{{900, 42}, {99, 20}}, true}}) {
        // The reference becomes null when the object is destroyed, which is how shedding is
        // recognised below.
        const Ref<Object> flowers = Object::Create("flowers");
        auto& adapter = Object::Create("adapter").Add<PerformanceAdapter>();
        adapter.listToDisable = {flowers};
        for (auto [frames, rate] : framesAtRate) RunFrames(frames, rate);
        EXPECT_EQ(flowers != nullptr, kept) << framesAtRate.front().first;
    }
}

TEST(PerformanceAdapter, TheThreeDetailLevelsDifferOnTheFarm) {
    for (int detail : {1, 2, 3}) {
        // Each level gets a process of its own, so that no scene or static state of one farm
        // reaches the next.
        InOwnProcess([detail] {
            WriteSave({.more = {{"op_detail", detail}}});
            FarmPlayer player;
            player.EnterFarm();
            player.Wait(0.1);
            EXPECT_EQ(Scene::Find("MoreStrollers") != nullptr, detail >= 2);
            EXPECT_EQ(Scene::Find("Visitors") != nullptr, detail == 3);
            EXPECT_EQ(Device::targetFrameRate, (std::array{24, 32, 46}[detail - 1]));
        });
    }
}

}  // namespace
}  // namespace Kestrune::Testing
