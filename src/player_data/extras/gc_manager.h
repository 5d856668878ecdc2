#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kestrune {

class Button;
class Text;

/// The score panel. No leaderboard service is connected, so the operations that would call one do nothing.
class GCManager : public Component {
public:
    static inline Ref<GCManager> Instance;

    Ref<Text> txtScore;
    Ref<Button> btnReport;
    int playerScore = 0;
    int lastScoreSent = 0;
    std::string lastScoreKey = "q4lastscore";
    bool scoreretrived = false;

    /// Shows the stored general score, when there is one.
    void RefreshPlayerScore();
    void reportScoreFinished(const std::string& category);
    void reportScoreFailed(const std::string& error);

    void Init() {}
    void ReportScore_Click() {}
    void ShowLeaderBoard_Click() {}

    void Start() override;
};

}  // namespace Kestrune
