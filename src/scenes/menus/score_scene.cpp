/*
 * Shows the player's score and record on one board, next to a ridden horse. Both pages are
 * children of a group of no size, `pop1`, and lie side by side in it; sliding that group brings
 * one or the other into a masked window. The buttons on the pages call `LBoard` to go across and
 * back. `pop1` has to exist before the pages are added, as they are attached to it.
 */
#include "player_data/extras/gc_manager.h"
#include "player_data/profile/profile_data.h"
#include "scenes/menus/menu_backdrops.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_stage.h"
#include "stable/navigation/pop_up_screens.h"

namespace Kestrune {
namespace {

using namespace Kit;

/// The page that lies in the board's window while the pop-up stands at `x`.
RectTransform& AddPage(LBoard& board, std::string name, float x) {
    // The page is offset by the opposite of the group's position, so the two cancel out: with
    // `pop1` at `x`, the page sits at x - x = 0, the middle of the window.
    return AddGroup(board.pop1, std::move(name), Centre(-x, 0, 420, 480));
}

void AddScorePage(LBoard& board) {
    RectTransform& page = AddPage(board, "Score", LBoard::kFirstX);
    AddIcon(page, "Icon", "cup_gold", Top(0, 26, 130, 130));
    auto& score = page.object().Add<GCManager>();
    score.txtScore = AddLabel(page, "txtScore", "", TopBand(160, 90), kHuge.In(kGreen));
    // The label gets a figure before the refresh, so it is not blank if the refresh writes nothing
    // at once. `txtScore` must be set before `RefreshPlayerScore` is called.
    score.txtScore->text = "0";
    score.RefreshPlayerScore();
    AddLabel(page, "txtScoreHint", "extras.scoreHint", TopBand(256, 100, 28), kSmall);
    AddButton(page, "GoPopSecond", "menus.record", BottomBand(20, 84, 18), Tone::brown, "right")
        .onClick.Add(&board, &LBoard::GoPopSecond);
}

void AddRecordPage(LBoard& board) {
    // The record is read once, while the scene is built; these two figures are plain texts that do
    // not follow later changes.
    const ProfileData& profile = ProfileData::instance();
    RectTransform& page = AddPage(board, "Record", LBoard::kSecondX);
    AddIcon(page, "Icon", "rosette", Top(0, 26, 130, 130));
    const Place first = Top(0, 184, 384, 72);
    AddTotal(page, "txtHeld", "menus.eventsHeld", "flag", first).text = std::to_string(profile.eventsHeld);
    AddTotal(page, "txtWins", "menus.wins", "cup_gold", first.Below(1)).text = std::to_string(profile.wins);
    AddButton(page, "GoPopFirst", "menus.board", BottomBand(20, 84, 18), Tone::brown, "left")
        .onClick.Add(&board, &LBoard::GoPopFirst);
}

}  // namespace

void BuildScoreScene() {
    BuildGrandstandBackdrop();
    AddMenuCamera({5, 6.4f, 0}, {0, -1, -25});
    AddRiddenHorse(AddHorseStand("RiddenHorse"), *HorsesOnShow(1)[0]);

    auto& board = Object::Create("LBoard").Add<LBoard>();
    Canvas& canvas = AddPopUpScreen("menus.board", board);
    Image& panel = AddPanel(canvas, "panelBoard", Right(kMargin, -36, 440, 496));
    RectTransform& window = AddGroup(panel, "Window", Fill(8));
    // The mask hides the page that is out of place. Inside its border of 8 the window measures 424
    // by 480, just enough for a page of 420 by 480.
    window.object().Add<Mask>();
    // Starting at `kFirstX` makes the score page the one in view when the scene opens.
    board.pop1 = AddGroup(window, "pop1", Centre(LBoard::kFirstX, 0, 0, 0));
    AddScorePage(board);
    AddRecordPage(board);
}

}  // namespace Kestrune
