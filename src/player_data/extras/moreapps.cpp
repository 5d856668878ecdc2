/*
 * Drives the two sliding panels. The open methods flip their panel's flag, start its slide and
 * close the other panel if that one is open; Slide then has valueChange1 or valueChange2 write the
 * panel's x. pop1 and pop2 must both be set, as they are dereferenced unchecked.
 */
#include "player_data/extras/moreapps.h"

#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"
#include "player_data/extras/gc_manager.h"
#include "player_data/extras/more_apps_loader.h"
#include "player_data/sound/fsounds.h"

namespace Kestrune {

void Moreapps::GoPopOpen1() {
    if (UIMgr_MoreApps::Instance) UIMgr_MoreApps::Instance->Init();
    _showpop = !_showpop;
    Slide(*pop1, _showpop ? kShownX : kHiddenX, &Moreapps::valueChange1);
    if (_showpop2) GoPopClose2();
}

void Moreapps::GoPopOpen2() {
    if (GCManager::Instance) GCManager::Instance->Init();
    _showpop2 = !_showpop2;
    Slide(*pop2, _showpop2 ? kShownX : kHiddenX, &Moreapps::valueChange2);
    if (_showpop) GoPopClose1();
}

void Moreapps::GoPopClose1() {
    _showpop = false;
    Slide(*pop1, kHiddenX, &Moreapps::valueChange1);
}

void Moreapps::GoPopClose2() {
    _showpop2 = false;
    Slide(*pop2, kHiddenX, &Moreapps::valueChange2);
}

void Moreapps::valueChange1(float newValue1) {
    pop1->anchoredPosition.x = newValue1;
}

void Moreapps::valueChange2(float newValue2) {
    pop2->anchoredPosition.x = newValue2;
}

// Starts from the panel's present x, so a panel reversed halfway turns back without a jump. The
// earlier tween is stopped first, or both would write the same x.
void Moreapps::Slide(RectTransform& pop, float x, void (Moreapps::*step)(float)) {
    FSounds::instance().PlaySound(ESoundType::click2);
    Tween::Stop(pop.object());
    Tween::Value(pop.object(), pop.anchoredPosition.x, x, {}, std::bind_front(step, this));
}

}  // namespace Kestrune
