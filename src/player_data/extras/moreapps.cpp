#include "player_data/extras/moreapps.h"

#include "engine/ui/slide.h"
#include "player_data/extras/gc_manager.h"
#include "player_data/extras/more_apps_loader.h"
#include "player_data/sound/fsounds.h"

namespace Kestrune {

void Moreapps::GoPopOpen1() {
    if (UIMgr_MoreApps::Instance) UIMgr_MoreApps::Instance->Init();
    _showpop = !_showpop;
    Slide(*pop1, _showpop ? kShownX : kHiddenX);
    if (_showpop2) GoPopClose2();
}

void Moreapps::GoPopOpen2() {
    if (GCManager::Instance) GCManager::Instance->Init();
    _showpop2 = !_showpop2;
    Slide(*pop2, _showpop2 ? kShownX : kHiddenX);
    if (_showpop) GoPopClose1();
}

void Moreapps::GoPopClose1() {
    _showpop = false;
    Slide(*pop1, kHiddenX);
}

void Moreapps::GoPopClose2() {
    _showpop2 = false;
    Slide(*pop2, kHiddenX);
}

void Moreapps::Slide(RectTransform& pop, float x) {
    FSounds::instance().PlaySound(ESoundType::click2);
    SlideX(&pop, x);
}

}  // namespace Kestrune
