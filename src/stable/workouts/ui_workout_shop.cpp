// The workout screen's purchases: facilities and coaches.

#include <fmt/core.h>

#include "engine/ui/widgets.h"
#include "player_data/messages/msg_manager.h"
#include "player_data/profile/profile_data.h"
#include "stable/menus/clicks.h"
#include "stable/workouts/ui_workout.h"
#include "stable/workouts/workout_util.h"
#include "world_ui/helpers/button_binding.h"

namespace Kestrune {
namespace {

constexpr Message kBuilding{"building {:.2f}%", "建造中 {:.2f}%"};
constexpr Message kConfirmHiring{"Do you confirm hiring {}?", "确定聘请{}吗？"};
constexpr Message kNoCoachPicked{"Selected the coach.", "请先选择教练。"};
constexpr Message kFailed{"Error has occurred", "发生了错误"};

std::string PriceTag(int coins) {
    return fmt::format("${}", coins);
}

EActionWOBuy HiringOf(int coach) {
    // Relies on the three hiring actions having consecutive values: coach 1 gives buyCoach1
    // itself, and coach 3 gives the value two above it.
    return EActionWOBuy(int(EActionWOBuy::buyCoach1) + coach - 1);
}

}  // namespace

// Returns references to the component's own fields, so the result must not outlive the component.
// An id without a case of its own falls to the outdoor widgets, which is why callers filter out
// other ids first.
UI_Workout::FacilityWidgets UI_Workout::widgetsOf(WOFacilityIds id) {
    switch (id) {
        case WOFacilityIds::indoor: return {btnIndoor, textPriceIndoor, imgIndoor, spriteIndoorDone};
        case WOFacilityIds::treadmil: return {btnTreadmil, textPriceTreadmil, imgTreadmil, spriteTreadmilDone};
        case WOFacilityIds::Pool: return {btnPool, textPricePool, imgPool, spritePoolDone};
        default: return {btnOutdoor, textPriceOutDoor, imgOutdoor, spriteOutdoorDone};
    }
}

UI_Workout::CoachWidgets UI_Workout::widgetsOfCoach(int coach) {
    switch (coach) {
        case 2: return {btnCoach2, textPriceCoach2, imgBg_Coach2};
        case 3: return {btnCoach3, textPriceCoach3, imgBg_Coach3};
        default: return {btnCoach1, textPriceCoach1, imgBg_Coach1};
    }
}

void UI_Workout::SetUpShop() {
    for (WOFacilityIds id : kOffered) {
        const FacilityWidgets offer = widgetsOf(id);
        // The facility's number is cast straight to a purchase action, so the two enums must agree
        // on these values.
        BindButton(offer.buy, *this, ESoundClipType::none, [this, id] { BuyFacility(EActionWOBuy(id)); });
        // A facility without an entry keeps the price text it already has.
        if (const WOFacility* entry = config().getFacility(id)) {
            WorkoutUtil::setText(offer.price, PriceTag(entry->coinsPrice));
        }
    }
    for (const FacilityBuildPtr& build : setup().facilityBuilds) {
        // A build that was under way when the setup was saved becomes current again, so Update()
        // continues its progress and the other offers stay blocked.
        if (build->startedBuild && !build->isDone()) setCurrentBuilding(build);
        configFacility(*build);
    }
    // The one call that passes true, so the coach buttons get their handlers here and later
    // refreshes only repaint them.
    setupCoachBtns(true);
    for (int coach = 1; coach <= kCoaches; ++coach) {
        WorkoutUtil::setText(widgetsOfCoach(coach).price, PriceTag(config().coachPrice(coach)));
    }
}

void UI_Workout::UpdateBuilding() {
    WOFacilityBuild& build = *_currentFacilityBuilding;
    // A share of 0.375 reads as "building 37.50%". As an ordinary message it shows only on the
    // facility tab and outside a priority hold.
    setText(UIWO_Panel::facility, fmt::format(fmt::runtime(kBuilding()), build.percentDone() * 100));
    if (!build.isDone()) return SetBar(barraFacility, build.percentDone());
    // The reference was taken through _currentFacilityBuilding, so the finished build is used
    // before that pointer is cleared.
    configFacility(build);
    setCurrentBuilding(nullptr);
    // A finished facility can make more labors available, so the planner's rows are redrawn at
    // once.
    refreshShedule();
}

void UI_Workout::configFacility(WOFacilityBuild& build) {
    // Keeps free out of widgetsOf(), which would answer with the outdoor widgets.
    if (build.id == WOFacilityIds::free || !build.startedBuild) return;
    const FacilityWidgets offer = widgetsOf(build.id);
    WorkoutUtil::setButtonActive(offer.buy, false);
    WorkoutUtil::setSprite(offer.picture, offer.built);
}

void UI_Workout::setCurrentBuilding(FacilityBuildPtr build) {
    _currentFacilityBuilding = std::move(build);
    // One facility is built at a time: a current build disables the buying buttons of all offers,
    // and null enables them again.
    for (WOFacilityIds id : kOffered) WorkoutUtil::setButtonInteractive(widgetsOf(id).buy, !_currentFacilityBuilding);
}

void UI_Workout::BuyFacility(EActionWOBuy action) {
    if (_currentFacilityBuilding) return;
    // This build serves only to find the price and is then discarded. BeginBuilding() creates the
    // one that is kept, after payment has been accepted; null here means no purchase.
    if (const FacilityBuildPtr build = WorkoutUtil::createFacilityBuild(action)) {
        Purchase(action, build->facility->coinsPrice, UIWO_Panel::facility);
    }
}

void UI_Workout::BeginBuilding(EActionWOBuy action) {
    const FacilityBuildPtr build = WorkoutUtil::createFacilityBuild(action);
    if (!build) return;
    setup().facilityBuilds.push_back(build);
    // Started before the save, so that the stored build counts as begun and can be resumed by
    // SetUpShop().
    build->startBuild();
    setup().save();
    setCurrentBuilding(build);
    WorkoutUtil::setButtonActive(widgetsOf(build->id).buy, false);
    FSounds::instance().PlaySound(ESoundType::clip3);
}

void UI_Workout::setupCoachBtns(bool aAddEvent) {
    const int best = setup().bestCoach();
    for (int coach = 1; coach <= kCoaches; ++coach) {
        const CoachWidgets offer = widgetsOfCoach(coach);
        // Only a coach above the best one hired can be picked. With a best of 2, coach 3 is open,
        // coach 2 has the enabled background and coach 1 the disabled one.
        WorkoutUtil::setButtonInteractive(offer.pick, coach > best);
        WorkoutUtil::setSprite(offer.background, coach == best ? spriteBG_CoachEnable : spriteBG_CoachDisabled);
        // Comes after the normal background so that the picked coach's sprite wins.
        if (coach == _selectedCoach) WorkoutUtil::setSprite(offer.background, spriteBG_CoachSelectecd);
        if (aAddEvent) BindButton(offer.pick, *this, ESoundClipType::none, [this, coach] { PickCoach(coach); });
    }
    ShowCoachAnswers(false);
    if (!aAddEvent) return;
    BindButton(btnCoachConfirm, *this, ESoundClipType::none, [this] { ConfirmCoach(); });
    BindButton(btnCoachCancel, *this, ESoundClipType::none, [this] { CancelCoach(); });
}

void UI_Workout::ShowCoachAnswers(bool shown) {
    WorkoutUtil::setButtonActive(btnCoachConfirm, shown);
    WorkoutUtil::setButtonActive(btnCoachCancel, shown);
}

void UI_Workout::PickCoach(int coach) {
    _selectedCoach = coach;
    setText(UIWO_Panel::coach, fmt::format(fmt::runtime(kConfirmHiring()), config().coachName(coach)), true);
    setupCoachBtns(false);
    // Has to follow setupCoachBtns(), which hides both answer buttons.
    ShowCoachAnswers(true);
    FSounds::instance().PlaySound(ESoundType::clip3);
}

void UI_Workout::ConfirmCoach() {
    if (_selectedCoach == 0) {
        setText(UIWO_Panel::coach, kNoCoachPicked());
        FSounds::instance().PlaySound(ESoundType::clipExtra);
    } else if (_selectedPanel == UIWO_Panel::coach) {
        // Hides the answers while the payment is pending, and the pick itself stays until Hire()
        // clears it.
        ShowCoachAnswers(false);
        Purchase(HiringOf(_selectedCoach), config().coachPrice(_selectedCoach), UIWO_Panel::coach);
    }
}

void UI_Workout::CancelCoach() {
    Click2();
    _selectedCoach = 0;
    // Opening the same tab again clears the question and repaints the coaches without the pick.
    if (_selectedPanel == UIWO_Panel::coach) setPanel(int(UIWO_Panel::coach));
}

void UI_Workout::Hire(EActionWOBuy action) {
    if (action == EActionWOBuy::buyCoach1) setup().coach1 = 1;
    if (action == EActionWOBuy::buyCoach2) setup().coach2 = 1;
    if (action == EActionWOBuy::buyCoach3) setup().coach3 = 1;
    setup().save();
    // Cleared before the repaint, or the new coach would keep the background of a mere pick.
    _selectedCoach = 0;
    setText(UIWO_Panel::coach, "");
    setupCoachBtns(false);
    FSounds::instance().PlaySound(ESoundType::workoutFinish);
}

void UI_Workout::Purchase(EActionWOBuy action, int price, UIWO_Panel tab) {
    // A single field remembers the pending purchase, so a second one is ignored until the first is
    // answered.
    if (_currentBuyAction != EActionWOBuy::none) return;
    // Having exactly the price is enough: 500 coins pay for 500.
    if (ProfileData::instance().coins < price) return setText(tab, MessageTable::MSG_NEEDMORECOINS(), true);
    // Stored before the request goes out, because the answer handler learns from it what was
    // bought.
    _currentBuyAction = action;
    // Settled as an event that costs the price, wins nothing and is not counted as held. Fourth place earns a gem.
    KestFab::PFabCloudScriptMgr::instance().ExecuteRaceDone(std::to_string(price), "0", "4", "0", "-1", "0");
}

void UI_Workout::OnRaceDoneReturn(const KestFab::ExecuteCloudScriptResult& result) {
    // Taken and cleared in one step, so a rejected payment also makes room for the next purchase.
    const EActionWOBuy action = std::exchange(_currentBuyAction, EActionWOBuy::none);
    if (!result.answer().accepted()) {
        if (MsgManager::instance) MsgManager::instance->ShowMsg(MsgManager::MSG_GENERICERROR());
        return;
    }
    ProfileData::instance().SaveLocal(false);
    if (WorkoutUtil::isActionForBuild(action)) BeginBuilding(action);
    if (WorkoutUtil::isActionForCoach(action)) Hire(action);
}

void UI_Workout::OnRaceDoneError(const KestFab::PlayFabError&) {
    // Written straight to the text, so the failure shows on whichever tab is open and ignores a
    // priority hold.
    WorkoutUtil::setText(textMsg, kFailed());
    _currentBuyAction = EActionWOBuy::none;
    setCurrentBuilding(nullptr);
}

}  // namespace Kestrune
