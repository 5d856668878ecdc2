#include "player_data/backend/backend_components.h"

#include "engine/scene/scene.h"

namespace Kestrune {

void PFabCloudScriptMgr::Awake() {
    object().KeepAcrossScenes();
    instance = this;
}

PlayFabCallMgr& PlayFabCallMgr::instance() {
    if (!_instance) _instance = Scene::FindFirst<PlayFabCallMgr>();
    if (!_instance) _instance = Object::Create("PlayFabCallMgr").Add<PlayFabCallMgr>();
    return *_instance;
}

void PlayFabCallMgr::Awake() {
    object().KeepAcrossScenes();
    _instance = this;
}

}  // namespace Kestrune
