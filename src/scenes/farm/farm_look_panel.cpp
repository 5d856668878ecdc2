// The panel of the rider's look.

#include "scenes/farm/farm_life.h"
#include "world/look/world_custom_char.h"
#include "world_ui/hud/ui_menu_slide.h"
#include "world_ui/panels/wui_custom_char.h"

namespace Kestrune {

using namespace Kit;

namespace {

// The card keeps 24 free on either side: 470 - 48 leaves lines of 422, and each of the two tabs
// takes half, 211.
constexpr float kCardWidth = 470, kLineWidth = kCardWidth - 48, kTabWidth = kLineWidth / 2;

Button& AddChoice(Parent page, std::string name, const std::string& word, std::string_view icon) {
    Button& button = AddCard(page, std::move(name), Sized(kLineWidth, 64));
    AddIcon(button, "Icon", icon, Left(12, 0, 48, 48));
    // The right inset of 130 keeps the caption clear of `TextSel`, which takes up 56 to 126 from
    // the right edge, with the arrow beyond it.
    AddLabel(button, "Text", "panels." + word, Fill(74, 4, 130, 4), kStrong.Left());
    AddLabel(button, "TextSel", "", Right(56, 0, 70, 40), kBody.Right().In(kSoftInk));
    AddIcon(button, "Next", "right", Right(14, 0, 30, 30), kGreen);
    return button;
}

/// Two captions over a thumb that slides to the one whose page is shown.
void AddTabs(WUI_CustomChar& look, Parent card) {
    Image& track = AddPanel(card, "Tabs", Top(0, 20, kLineWidth, 68), Surface::well);
    auto& slide = track.object().Add<UIMenuSlide>();
    slide.slideTime = 0.25f;
    // Added before the captions, so it comes ahead of them among the track's children and they lie
    // over it.
    slide.panelControl =
        AddImage(track, "Thumb", SpriteOf(Surface::cardSelected), Left(0, 0, kTabWidth, 68)).rectTransform();

    const auto tab = [&](std::string name, std::string_view key, Parent page) -> Button& {
        // Read before the option is pushed, so it is both the option's number and its place in the
        // list: the first tab gets 0 at x 0, the second 1 at x 211.
        const int index = int(slide.slideOptions.size());
        const Vec2 position{kTabWidth * float(index), 0};
        auto& button = AddGroup(track, std::move(name), Left(position.x, 0, kTabWidth, 68)).object().Add<Button>();
        AddLabel(button, "Text", key, Fill(8), kStrong);
        slide.slideOptions.push_back({.position = position, .option = index});
        // The thumb follows the page and not the click, so it is right however the page came to be
        // shown. The callback keeps an index because a later `push_back` may move the options,
        // which would spoil a reference to one of them.
        WatchShowing(page, [slide = Ref(slide), index](bool shown) {
            if (shown) slide->SelectSlideOption(slide->slideOptions[index]);
        });
        return button;
    };
    look.btnEveryDayTab = tab("btnEveryDayTab", "panels.everyDay", look.pnlEveryDay);
    look.btnCompetitionTab = tab("btnCompetitionTab", "panels.competition", look.pnlCompetition);
}

}  // namespace

void AddLookPanel(FarmScene& farm) {
    const Spot& stand = farm.layout.showRider;
    // A bearing of yaw - 180 would look the rider straight in the face; 10 degrees more shows the
    // rider slightly from the side. The `aside` of 3.1 moves the figure left, away from the card
    // at the right edge.
    const ScreenFrame screen = AddOptionScreen(farm, EUIOptionId::profile, "farm.profile",
                                               ViewBeside(stand.position, stand.yaw - 190, 15.2f, 3.9f, 3.1f));
    auto& look = Object::Create("Look").Add<WUI_CustomChar>();
    look.charModel = farm.riderLook.model;

    Image& card = AddPanel(screen.canvas, "Card", Right(kMargin, -42, kCardWidth, 600));
    // Both pages fill the same area, which starts at 100, below the tabs that end at 20 + 68 = 88.
    // Seven lines of 64 with six gaps of 5 need 478 of the 484 units there, so an eighth line
    // would not fit without a taller card.
    look.pnlEveryDay = AddColumn(card, "pnlEveryDay", Fill(24, 100, 24, 16), 5);
    look.btnGender = AddChoice(look.pnlEveryDay, "btnGender", "gender", "rider");
    look.btnSkinColor = AddChoice(look.pnlEveryDay, "btnSkinColor", "skin", "hand");
    look.btnHair = AddChoice(look.pnlEveryDay, "btnHair", "hair", "comb");
    look.btnHairColor = AddChoice(look.pnlEveryDay, "btnHairColor", "hairColor", "palette");
    look.btnHat = AddChoice(look.pnlEveryDay, "btnHat", "hat", "ranch_hat");
    look.btnClothes = AddChoice(look.pnlEveryDay, "btnClothes", "clothes", "shirt");
    look.btnBeard = AddChoice(look.pnlEveryDay, "btnBeard", "beard", "moustache");

    // One line, the rosette and the note need 64 + 150 + 110 and two gaps of 44, which makes 412
    // of the 484 units.
    look.pnlCompetition = AddColumn(card, "pnlCompetition", Fill(24, 100, 24, 16), 44);
    look.btnClothesCompetition = AddChoice(look.pnlCompetition, "btnClothesCompetition", "jacket", "shirt");
    AddIcon(look.pnlCompetition, "Rosette", "rosette", Sized(150, 150));
    AddLabel(look.pnlCompetition, "Note", "panels.competitionNote", Sized(kLineWidth - 40, 110),
             kBody.Top().In(kSoftInk));
    look.pnlCompetition->object().SetActive(false);
    // Comes last because it passes both pages on as parents to watch, so `pnlEveryDay` and
    // `pnlCompetition` have to be set by now.
    AddTabs(look, card);
}

}  // namespace Kestrune
