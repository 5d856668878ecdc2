/*
 * Runs the breeding screen, from the choice of parents to the foal in the player's profile. A step
 * through either ring recomputes the price and redraws both sides. A breeding request goes to the
 * server with that price, and `_waittingServer` blocks a second one until a reply or an error
 * arrives. The profile is charged only once the server has accepted and sent the foal's data.
 */
#include "stable/breeding/ui_mgr_breed.h"

#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "player_data/backup/world_game_backup.h"
#include "player_data/kest_util.h"
#include "player_data/profile/horse_trade.h"
#include "stable/menus/clicks.h"
#include "stable/menus/menu_figures.h"
#include "world/manager/world_util.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr int kShortestName = 2;
/// By `ParentList`.
constexpr Message kListNames[] = {{"My Horses", "我的马"}, {"Group 2", "第2组"}, {"Group 1", "第1组"}};

// The card is cleared and the list's name set before the parent is looked at, so an empty list
// still shows its name, over a blank card and with the model hidden.
void ShowParent(const HorseRing& side, HorseCard& card, Text* group, Object* model) {
    const HorsePtr parent = side.current();
    card.Clear();
    WUI_Util::SetText(group, kListNames[side.list()]());
    SetActive(model, parent != nullptr);
    if (!parent) return;
    card.Show(*parent);
    WUI_Util::SetupHorseDetail(model, parent.get());
}

}  // namespace

void UIMgr_Breed::OnEnable() {
    auto& cloud = KestFab::PFabCloudScriptMgr::instance();
    cloud.OnBreedReturn.Add(this, &UIMgr_Breed::OnBreedReturn);
    cloud.OnBreedError.Add(this, &UIMgr_Breed::OnBreedError);
}

void UIMgr_Breed::OnDisable() {
    KestFab::PFabCloudScriptMgr::instance().RemoveHandlers(this);
}

void UIMgr_Breed::Start() {
    card_Mare.Measure();
    card_Stallion.Measure();
    _mares = ParentsOf(EGender::female);
    _stallions = ParentsOf(EGender::male);
    // Each side steps on to its first parent, with the click of a step.
    Click();
    Click();
    RefreshInfos();
    WUI_Util::SetIdleAlt(stallionModel, true);
}

// The shared path of the buttons that change a parent. The redraw has to follow the step, since
// the price and the cards read the ring's current horse.
void UIMgr_Breed::Move(HorseRing& side, void (HorseRing::*step)()) {
    Click();
    (side.*step)();
    RefreshInfos();
}

void UIMgr_Breed::ChangeListMare() {
    Click();
    Move(_mares, &HorseRing::NextList);
}

void UIMgr_Breed::ChangeListStallion() {
    Click2();
    Move(_stallions, &HorseRing::NextList);
}

// The order matters: `RefreshInfos` dresses both models as the current parents and would undo
// `aHorse` if it came second.
void UIMgr_Breed::SetupHorse(Object* aModel, Horse* aHorse) {
    RefreshInfos();
    WUI_Util::SetupHorseDetail(aModel, aHorse);
}

void UIMgr_Breed::RefreshInfos() {
    // Computed before the texts that show it, and kept, because `BreedHorse` sends it and
    // `OnBreedReturn` charges it.
    _price = BreedingPrice::Of(_mares, _stallions);
    WUI_Util::SetText(txtCoinsPrice, PriceText(_price.coins));
    WUI_Util::SetText(txtGemsPrice, std::to_string(_price.gems));
    ShowWallet(txtCoins, txtGem);
    ShowParent(_mares, card_Mare, txtGroup_Mare, mareModel);
    ShowParent(_stallions, card_Stallion, txtGroup_Stallion, stallionModel);
}

void UIMgr_Breed::BreedHorse() {
    Click();
    if (!ProfileData::instance().CanGetNewHorse()) return WorldUtil::Tell(MessageTable::MSG_MAXHORSES());
    const HorsePtr mare = _mares.current(), stallion = _stallions.current();
    // Ends without a message while a request is under way or a parent is missing.
    if (_waittingServer || !mare || !stallion) return;

    const std::string name(Strings::Trim(txtNameCalf->text()));
    if (KestUtil::StringIsNullOrEmpty(name, kShortestName) || !KestUtil::ValidateName(name)) {
        return WorldUtil::Tell(MessageTable::MSG_INVALIDHORSENAME());
    }
    // Set before the call, so that even a reply handled inside it would leave the flag cleared.
    _waittingServer = true;
    KestFab::PFabCloudScriptMgr::instance().ExecuteBreed(mare->id, stallion->id, mare->GetDataString(),
                                                         stallion->GetDataString(), name, _price.coins, _price.gems);
}

void UIMgr_Breed::OnBreedReturn(const KestFab::ExecuteCloudScriptResult& aResult) {
    _waittingServer = false;
    const Answer answer = aResult.answer();
    if (!answer.Has("ret")) return;
    // An acceptance without the foal's data counts as a failure, and nothing is charged. A code
    // that `PurchaseRefusal` has no text for gets the general breeding error.
    if (!answer.accepted() || !answer.Has("horsedata")) {
        const Message* refusal = PurchaseRefusal(answer.ret());
        return WorldUtil::Tell(refusal ? (*refusal)() : MessageTable::MSG_BREED_ERROR());
    }

    const auto foal = std::make_shared<Horse>(answer["horsedata"], "0");
    ProfileData& profile = ProfileData::instance();
    // Payment and foal both go into the profile before it is saved, so the save holds the two
    // together. Leaving the scene comes last.
    profile.coins -= _price.coins;
    profile.gems -= _price.gems;
    profile.AddHorse(foal);
    profile.SaveLocal(true);
    WorldGameBackup::CheckBackup(profile, true);
    Back();
}

void UIMgr_Breed::OnBreedError(const KestFab::PlayFabError& aError) {
    // Nothing has been charged at this point, and clearing the flag lets the player try again.
    _waittingServer = false;
    WorldUtil::Tell(aError.ErrorMessage);
}

void UIMgr_Breed::Back() {
    Scene::Load("R7 Scene_LoadBar");
}

}  // namespace Kestrune
