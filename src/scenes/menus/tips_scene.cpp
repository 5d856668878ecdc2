/*
 * Builds the tips screen: a pond with a horse and a dog, a coach who offers advice, and the panel
 * that holds it. The Tips component links the two: AddAdvice gives it the panel as pop1, the
 * coach's button calls GoPopOpen1, and the panel's own close button calls GoPopClose1.
 */
#include "engine/animation/animator.h"
#include "scenes/cast/dog_templates.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "stable/navigation/pop_up_screens.h"

namespace Kestrune {
namespace {

using namespace Kit;

void AddAdvice(Canvas& canvas, Tips& tips) {
    constexpr std::pair<const char*, const char*> kAdvice[] = {
        {"carrot", "menus.tipCare"},   {"saddle", "menus.tipTack"}, {"genetics", "menus.tipGenetics"},
        {"foal", "menus.tipBreeding"}, {"gem", "menus.tipGems"},    {"tag", "menus.tipSelling"}};
    Place hidden = Left(Tips::kFirstX, -48, 596, 584);
    // With the pivot in the middle, kFirstX says where the panel's centre goes, 298 units from
    // either side of its 596.
    hidden.pivot.x = 0.5f;
    Image& panel = AddPanel(canvas, "pop1", hidden);
    tips.pop1 = panel.rectTransform();
    // Icons and texts advance by the same 92 units, 60 + 32 and 88 + 4, which keeps each pair
    // level. Change a height and its gap together. Only the second call increments `row`, after
    // both have used it.
    for (int row = 0; const auto& [icon, key] : kAdvice) {
        AddIcon(panel, "Icon", icon, TopLeft(22, 32, 60, 60).Below(row, 32));
        AddLabel(panel, "txtTip", key, TopLeft(98, 18, 454, 88).Below(row++, 4), kSmall.In(kInk).Left());
    }
    AddCloseButton(panel, "GoPopClose1").onClick.Add(&tips, &Tips::GoPopClose1);
}

}  // namespace

void BuildTipsScene() {
    BuildPondBackdrop();
    AddMenuCamera({-1, 4.2f, 6}, {0, 3.4f, -27});
    AddLooseHorse(AddSpot("Horse", {6, 8}, 248), *HorsesOnShow(1)[0]).SetBool("idleAlt", true);
    Object& dog = AddSpot("Dog", {-7, 1}, 140);
    Cast::BuildDog(dog, "retriever");
    dog.Get<Animator>()->Play("dwn");

    auto& tips = Object::Create("Tips").Add<Tips>();
    Canvas& canvas = AddPopUpScreen("menus.tips", tips);
    Image& coach = AddPanel(canvas, "panelCoach", BottomRight(kMargin, kMargin, 580, 170));
    AddIcon(coach, "Portrait", "portraits/coach0", BottomLeft(14, 8, 170, 170));
    AddLabel(coach, "txtInvitation", "menus.tipsInvitation", TopRight(22, 12, 366, 52), kSmall.In(kInk));
    AddButton(coach, "GoPopOpen1", "menus.hearTips", BottomRight(22, 18, 366, 84), Tone::green, "bulb")
        .onClick.Add(&tips, &Tips::GoPopOpen1);
    AddAdvice(canvas, tips);
}

}  // namespace Kestrune
