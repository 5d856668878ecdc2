#pragma once

#include <string>

#include "player_data/messages/scene_texts.h"

namespace Kestrune {

/// The least coach that must have been hired.
enum class ECoachRequisit { c0 = 0, c1 = 1, c2 = 2, c3 = 3 };

/// A piece of the coach's advice, and when it is due. Entries into its scenes are counted in the preferences.
struct WOMsg {
    std::string id;
    std::string scene_name;  ///< It belongs to every scene whose name contains this, in any letter case.
    ECoachRequisit coach = ECoachRequisit::c0;
    int showAfter = 1;     ///< The entry at which it is first due.
    int showInterval = 1;  ///< Entries left out between two showings.
    int repeat = 2;        ///< The most showings.
    int delay = 4;         ///< Seconds before the panel comes up.
    Phrase textMsg;

    // -1 until they are read.
    int scenceEnterTimes = -1;
    int lastTimeShowed = -1;  ///< The entry at which it was last shown.
    int timesShowed = -1;
    bool ignore = false;  ///< Done with for the rest of the run.

    bool isOver() const { return timesShowed >= repeat; }
    int getNextSceneToShow() const {
        return lastTimeShowed < showAfter ? showAfter : lastTimeShowed + showInterval + 1;
    }
    bool isTimeToShow() const {
        return !isOver() && scenceEnterTimes >= showAfter && scenceEnterTimes >= getNextSceneToShow();
    }

    bool BelongsTo(std::string_view sceneName) const;
    void CountEntry();
    void CountShowing();
};

}  // namespace Kestrune
