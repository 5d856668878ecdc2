// The tips that lead a new player round the farm.

#include "engine/core/time.h"
#include "player_data/profile/profile_data.h"
#include "scenes/farm/farm_life.h"
#include "scenes/overlays/tips.h"
#include "world/horse/world_horse_control.h"
#include "world/manager/world_manager.h"
#include "world/manager/world_util.h"
#include "world_ui/hud/ui_canvas_manager.h"
#include "world_ui/messages/ui_panel.h"
#include "world_ui/messages/ui_tip_manager.h"

namespace Kestrune {

using namespace Kit;

namespace {

constexpr float kQuietSeconds = 2;

/// An orange frame round the button that a tip speaks of, hidden until that is shown.
Object& AddCallout(Parent button) {
    Object& frame = AddImage(button, "Callout", SpriteOf(Surface::frame), Fill(-5), kOrange).object();
    AddImage(frame, "Inner", SpriteOf(Surface::frame), Fill(3), kGold);
    EachFrame(frame,
              [&rect = *frame.Get<RectTransform>()] { rect.drawnScale = 1.02f + 0.03f * std::sin(5 * Time::time()); });
    frame.SetActive(false);
    return frame;
}

/// A panel or a horse being cared for fills the view, and a banner would lie across its face.
bool IsViewTaken(const RectTransform& menu) {
    const WorldManager& world = *WorldManager::instance;
    if (const WorldHorseControl* horse = world.horseHumanControl()) return horse->doingAction();
    return world.GetState() == EWorldState::menu && !menu.object().activeSelf();
}

/// One of the chain of panels that opens the list: buying, saddling and riding.
struct Lesson {
    Ref<Object> callout;  ///< Active while its tip is up.
    bool (*isDone)();
};

bool OwnsHorse() {
    return !ProfileData::instance().horses.empty();
}

bool OwnsSaddledHorse() {
    return std::ranges::any_of(WorldUtil::GetAdultPlayerHorses(),
                               [](const HorsePtr& horse) { return WorldUtil::IsHorseEquipedWithSaddle(*horse); });
}

/// Begins the chain at the first lesson that the player still needs. The tip manager takes every tip that it is given
/// and shows a chained one only after the tip before it, so what the player has already learnt is left out of its list
/// before it starts.
void SkipWhatIsDone(std::vector<UITip>& tips, const std::vector<Lesson>& lessons) {
    const auto last = lessons.end() - 1;
    const auto needed = std::find_if(lessons.begin(), last, [](const Lesson& lesson) { return !lesson.isDone(); });
    tips.erase(tips.begin(), tips.begin() + (needed - lessons.begin()));
    tips.front().triigeId = 0;
}

/// The lessons speak of the menu's buttons, so their panel sinks out of sight without the menu. One that has been
/// followed gives way to the next: the tip manager leaves a tip's panel up until the player closes it, so the lesson
/// closes its own panel here, and the manager follows the chain as after any closing.
void FollowThePlayer(UIPanel& panel, Ref<RectTransform> menu, std::vector<Lesson> lessons) {
    constexpr float kDepth = 220, kSpeed = 1100;
    RectTransform& drawer = AddGroup(*panel.object().parent(), "Drawer");
    panel.object().SetParent(&drawer.object(), false);
    EachFrame(drawer, [&panel, &drawer, menu, lessons = std::move(lessons)] {
        const bool inMenu = menu->object().activeSelf();
        const bool done = std::ranges::any_of(
            lessons, [](const Lesson& lesson) { return lesson.callout->activeSelf() && lesson.isDone(); });
        if (done && (inMenu || WorldManager::IsLive())) panel.StartHide();
        float& height = drawer.anchoredPosition.y;
        height = MoveTowards(height, inMenu && !done ? 0 : -kDepth, kSpeed * Time::deltaTime());
    });
}

}  // namespace

void AddFarmTips(FarmScene& farm) {
    UITipManager& manager = AddTips("farm");
    const Ref<RectTransform> menu = farm.Option(EUIOptionId::none).canvas;
    manager.minTimeBetweenTps = kQuietSeconds;
    manager.holdWhile = [menu] { return IsViewTaken(*menu); };
    // In the menu the top of the screen belongs to the horse's head. No banner outlasts the view that it is about:
    // the manager would keep it up for its whole time, wherever the player went.
    WatchShowing(menu, [banner = manager.pnlMsgTime](bool shown) {
        SetActive(banner, false);
        if (banner) (shown ? Bottom(0, kMargin, 640, 84) : Top(0, 104, 680, 84)).ApplyTo(*banner);
    });

    const std::vector<Lesson> lessons{{AddCallout(farm.Option(EUIOptionId::buy).btnActivator), OwnsHorse},
                                      {AddCallout(farm.Option(EUIOptionId::equip).btnActivator), OwnsSaddledHorse},
                                      {AddCallout(farm.hud.btnRideHorse), WorldManager::IsLive}};
    for (std::size_t i = 0; i < lessons.size(); ++i) manager.tips.at(i).objectToActive = lessons[i].callout;
    SkipWhatIsDone(manager.tips, lessons);
    FollowThePlayer(*manager.pnlMsg, menu, lessons);
}

}  // namespace Kestrune
