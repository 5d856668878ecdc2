#include "competitions/jumping/horse_event_data.h"
#include "competitions/jumping/match_manager.h"
#include "competitions/jumping/ui_mgr_game_play.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets.h"
#include "player_data/kest_util.h"
#include "player_data/messages/msg_manager.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

constexpr Message kFinals{"Finals", "总决赛"};
constexpr Message kOut{"Out", "淘汰"};

std::string BalanceLine(const MatchEvent& event) {
    const int balance = event.playerHorse->eventData->prize - event.cost;
    return balance == 0 ? "" : fmt::format("\n{}{} {}", MsgManager::MSG_YOUEARNED(), balance, MsgManager::MSG_COINS());
}

}  // namespace

void UIMgr_GamePlay::SetHorsesPanel() {
    _needRefreshPanel = false;
    SetupInfo();
    FillRows();
    SetupButtons();
}

void UIMgr_GamePlay::FillRows() {
    const MatchEvent& match = event();
    int number = 0;
    const auto writeRow = [&](const Horse& horse, std::string faults, std::string time, bool qualified) {
        Object* row = panelHorses->object().FindDeep(fmt::format("horse{}", ++number));
        const bool isPlayer = horse.id == match.playerHorse->id;
        SetText(row, "txtName", fmt::format("{:02} {}", number, Text::Escape(horse.name)), isPlayer, qualified);
        SetText(row, "txtFaults", std::move(faults), isPlayer, qualified);
        SetText(row, "txtTime", std::move(time), isPlayer, qualified);
    };

    _nextHorseAi = nullptr;
    for (const HorsePtr& horse : match.horses) {
        const HorseEventData& run = *horse->eventData;
        if (run.completeEvent) {
            writeRow(*horse, fmt::format("{:02}", run.faults), KestUtil::SecondsToTime(run.totalSeconds),
                     match.state == EEventState::phaseEnd && run.classified);
        } else {
            writeRow(*horse, "-", "-", false);
            if (!_nextHorseAi && horse->id != match.playerHorse->id) _nextHorseAi = horse;
        }
    }
    if (match.currentPhase < 2) return;
    for (const HorsePtr& horse : match.horsesOut) writeRow(*horse, kOut(), "", false);
}

void UIMgr_GamePlay::SetupButtons() {
    SetActive(_btnWatch, _nextHorseAi != nullptr);
    SetActive(_btnSimulate, _nextHorseAi != nullptr);
    if (_nextHorseAi) {
        WUI_Util::SetButtonText(_btnWatch, fmt::format("{} {}", MsgManager::MSG_WATCH(), _nextHorseAi->name));
        WUI_Util::SetButtonText(_btnSimulate, fmt::format("{} ({})", MsgManager::_MSG_SIMULATE(), _nextHorseAi->name));
    }

    const auto offer = [this](EPlayMode mode, Message caption, bool shown) {
        _numFunc = mode;
        SetActive(_btnPlay, shown);
        WUI_Util::SetButtonText(_btnPlay, caption());
    };
    const MatchEvent& match = event();
    const HorseEventData& player = *match.playerHorse->eventData;
    if (match.state == EEventState::end) {
        SetActive(_btnPlay, false);
    } else if (!player.completeEvent) {
        offer(EPlayMode::playMyTurn, MsgManager::MSG_PLAYMYTURN, true);
    } else if (match.state == EEventState::phaseEnd) {
        offer(EPlayMode::nextPhase, MsgManager::MSG_NEXTPHASE, player.classified);
    } else {
        offer(EPlayMode::skipToResult, MsgManager::MSG_SKIPTORESULT, !match.isTrain);
    }
}

void UIMgr_GamePlay::SetupInfo() {
    const MatchEvent& match = event();
    const HorseEventData& player = *match.playerHorse->eventData;
    const bool ranked = match.state == EEventState::phaseEnd, over = match.state == EEventState::end;
    const bool eliminated = ranked && !player.classified;

    std::string stage, message;
    if (!match.isTrain) stage = ranked || match.currentPhase == 2 ? kFinals() : MsgManager::MSG_QUALIFYINGROUND();
    if (over) {
        message = Congratulate(player.place) + BalanceLine(match);
    } else if (eliminated) {
        message = MsgManager::MSG_YOUARENOTQUALIFIED() + BalanceLine(match);
    } else if (ranked) {
        message = MsgManager::MSG_YOUAREQUALIFIED();
    }

    for (const auto& [name, text] : {std::pair{"txtTitle", match.name}, {"txtSub", stage}, {"txtMsg", message}}) {
        if (Object* label = panelHorses->object().FindDeep(name)) WUI_Util::SetText(label->Get<Text>(), text);
    }
    SetActive(_btnQuit, match.isTrain || over || eliminated);
    if (over || eliminated) CallRaceDone();
}

std::string UIMgr_GamePlay::Congratulate(int place) {
    struct Podium {
        Object* gems;
        const Sprite& cup;
        Message words;
    };
    const Podium podium[] = {{gem5, textureFirst, MsgManager::MSG_CONGRATSFIRSTPLACE},
                             {gem3, textureSecond, MsgManager::MSG_CONGRATSSECONDPLACE},
                             {gem1, textureThird, MsgManager::MSG_CONGRATSTHIRDPLACE}};
    if (place < 1 || place > int(std::size(podium))) return "";
    const Podium& won = podium[place - 1];
    _gemToShow = won.gems;
    WUI_Util::SetSPrite(imageCup, won.cup);
    SetActive(imageCup, true);
    return won.words();
}

void UIMgr_GamePlay::SetText(Object* aParent, std::string_view aName, std::string aText, bool aIsPlayer,
                             bool aDestaque) {
    Object* child = aParent ? aParent->Find(aName) : nullptr;
    Text* text = child ? child->Get<Text>() : nullptr;
    if (!text) return;
    if (!_orignialTextColor) _orignialTextColor = text->color;
    text->text = std::move(aText);
    text->color = aIsPlayer ? kPlayerColor : aDestaque ? kQualifiedColor : *_orignialTextColor;
}

}  // namespace Kestrune
