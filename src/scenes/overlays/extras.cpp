/*
 * Builds two sets of extras from shared fillers. AddExtras gives each round button a UIPanel that
 * slides in from the right, while AddSidePanels hands two plain panels to Moreapps, whose methods
 * the buttons call. The more-apps and score fillers put their widgets on the panel but their
 * component on the surrounding group. In both sets the score button also asks GCManager for a
 * refresh.
 */
#include "scenes/overlays/extras.h"

#include "player_data/extras/extras_manager.h"
#include "player_data/extras/gc_manager.h"
#include "player_data/extras/more_apps_loader.h"
#include "player_data/extras/moreapps.h"
#include "player_data/operator_settings.h"
#include "scenes/overlays/sliding_panel.h"

namespace Kestrune {
namespace {

using namespace Kit;

const Vec2 kPanelSize{480, 400};

void FillMoreApps(Parent panel, Object& owner) {
    auto& loader = owner.Add<UIMgr_MoreApps>();
    loader.jsonURL = OperatorSettings::current().crossPromotionUrl;
    AddRibbon(panel, "txtTitle", "extras.moreApps", Top(0, -30, 340, 72));
    AddIcon(panel, "Icon", "gift", Top(0, 90, 120, 120));
    // Without an address there is nothing to load, so the note says so from the start.
    const char* note = loader.jsonURL.empty() ? "extras.noApps" : "extras.loading";
    loader.txtLoading = AddLabel(panel, "txtLoading", note, BottomBand(50, 120, 40));

    RawImage& picture = AddRawImage(panel, "BtnLink_Click_0", Top(0, 66, 300, 300));
    // The picture has to take taps itself for the button on the same object to be clicked.
    picture.raycastTarget = true;
    picture.object().Add<Button>().onClick.Add(&loader, [&loader] { loader.BtnLink_Click(0); });
    // The picture is entry 0, the number that its click passes on. Another picture would need its
    // own entry and the matching number.
    loader.btnLinks = {picture.object()};
}

// Returns the component so that the caller can bind its refresh to the button that opens the
// panel.
GCManager& FillScore(Parent panel, Object& owner) {
    auto& score = owner.Add<GCManager>();
    AddRibbon(panel, "txtTitle", "extras.score", Top(0, -30, 340, 72));
    AddIcon(panel, "Icon", "cup_gold", Top(0, 66, 120, 120));
    score.txtScore = AddLabel(panel, "txtScore", "", TopBand(190, 90), kHuge.In(kGreen));
    // The label is made without a text key because a number needs no translation; 0 stands until a
    // score is written.
    score.txtScore->text = "0";
    AddLabel(panel, "txtScoreHint", "extras.scoreHint", BottomBand(28, 80, 36), kSmall);
    return score;
}

void FillInformation(Parent panel) {
    AddRibbon(panel, "txtTitle", "extras.information", Top(0, -30, 340, 72));
    constexpr std::pair<const char*, const char*> kLines[] = {{"horse", "extras.infoBuy"},
                                                              {"saddle", "extras.infoRide"},
                                                              {"carrot", "extras.infoCare"},
                                                              {"rosette", "extras.infoCompete"}};
    // Both columns step by 80 units, 60 + 20 for icons and 76 + 4 for texts, so the rows stay
    // level.
    for (int row = 0; const auto& [icon, key] : kLines) {
        AddIcon(panel, "Icon", icon, TopLeft(24, 66, 60, 60).Below(row, 20));
        AddLabel(panel, "txtInfo", key, TopLeft(98, 58, 360, 76).Below(row++, 4), kSmall.In(kInk).Left());
    }
}

// The opener and the close button are handed to the panel as btnShow and btnHide, so callers add
// no click handler for showing or hiding. `name` ends the object names: "Info" gives "pnlInfo" and
// "btnHideInfo".
UIPanel& AddExtraPanel(Parent group, const std::string& name, Button& opener) {
    UIPanel& panel = AddSlidingPanel(group, "pnl" + name, Right(320, 0, kPanelSize.x, kPanelSize.y), Edge::right);
    panel.btnShow = opener;
    panel.btnHide = AddCloseButton(panel, "btnHide" + name);
    return panel;
}

}  // namespace

ExtrasManager& AddExtras(Parent canvas, Place firstButton) {
    Object& group = AddGroup(canvas, "Extras").object();
    auto& extras = group.Add<ExtrasManager>();
    extras.jsonURl_Android = OperatorSettings::current().crossPromotionUrl;
    Button& info = AddRoundButton(group, "btnInfo", "info", firstButton, Tone::cream);
    Button& score = AddRoundButton(group, "btnScore", "cup_gold", firstButton.Below(1), Tone::cream);
    Button& moreApps = AddRoundButton(group, "btnMoreApps", "gift", firstButton.Below(2), Tone::cream);

    extras.pnlInfo = AddExtraPanel(group, "Info", info);
    FillInformation(extras.pnlInfo);
    extras.pnlGameCenter = AddExtraPanel(group, "GameCenter", score);
    // This listener comes on top of the button's role as btnShow, so one tap opens the panel and
    // refreshes the score.
    score.onClick.Add(&FillScore(extras.pnlGameCenter, group), &GCManager::RefreshPlayerScore);
    extras.pnlMoreApps = AddExtraPanel(group, "MoreApps", moreApps);
    FillMoreApps(extras.pnlMoreApps, group);
    return extras;
}

Moreapps& AddSidePanels(Parent canvas, Place firstButton) {
    Object& group = AddGroup(canvas, "SidePanels").object();
    auto& side = group.Add<Moreapps>();
    AddRoundButton(group, "GoPopOpen1", "gift", firstButton, Tone::cream).onClick.Add(&side, &Moreapps::GoPopOpen1);
    Button& score = AddRoundButton(group, "GoPopOpen2", "cup_gold", firstButton.Beside(1), Tone::cream);
    score.onClick.Add(&side, &Moreapps::GoPopOpen2);

    // Both panels wait at this one place. The centred pivot makes kHiddenX the position of a
    // panel's middle rather than of its side.
    Place hidden = Left(Moreapps::kHiddenX, 0, kPanelSize.x, kPanelSize.y);
    hidden.pivot.x = 0.5f;
    side.pop1 = AddPanel(group, "pop1", hidden).rectTransform();
    FillMoreApps(side.pop1, group);
    AddCloseButton(side.pop1, "GoPopClose1").onClick.Add(&side, &Moreapps::GoPopClose1);
    side.pop2 = AddPanel(group, "pop2", hidden).rectTransform();
    // The second listener on this button: GoPopOpen2, bound above, deals with the panel, and this
    // one with the score in it.
    score.onClick.Add(&FillScore(side.pop2, group), &GCManager::RefreshPlayerScore);
    AddCloseButton(side.pop2, "GoPopClose2").onClick.Add(&side, &Moreapps::GoPopClose2);
    return side;
}

}  // namespace Kestrune
