#pragma once

#include <string_view>
#include <vector>

#include "competitions/jumping/match_event.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace Kestrune {

class Image;
class Text;

/// Pages through the show-jumping events and enters one with the horse that was chosen before. The rivals of every
/// event are drawn once, as the screen opens.
class UIMgr_Events : public Component {
public:
    /// The texts "Cost", "Prize" and "AIName01" onward are found by name below this one's root.
    Ref<Text> txtName;
    Ref<Text> txtObstacleheight;
    Ref<Image> imgBackground;
    std::vector<Sprite> eventImgs;  ///< In the order of the catalogue.

    void NextEvent() { Page(1); }
    void PriorEvent() { Page(-1); }
    void GoEvent();
    /// The same event and rivals, on any grounds and courses.
    void GoEventRandom();

    int currentIdx() const { return _currentIdx; }

    void Start() override;

private:
    void Page(int step);
    void SetupEvent();
    void SetText(std::string_view name, std::string value);
    /// Tells the player what is lacking, if anything is.
    bool MayEnter() const;

    MatchEventPtr _currentEvent;
    int _currentIdx = -1;
};

}  // namespace Kestrune
