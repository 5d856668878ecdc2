#pragma once

namespace Kestrune {

class MsgManager;
class Object;
class UIMsgManager;

/// The sliding message box of the farm and the screens reached from it, on a canvas of its own. One to a scene.
/// Its buttons are "btnOk", "btnCancel", "btnConfirm" and "btnLink".
UIMsgManager& AddWorldMessageBox();

/// The pop-up box of the login, menu and jump scenes. `StartServices` makes the only one, so scenes place none.
/// Its button is "btnMsgOk".
MsgManager& AddMenuMessageBox();

/// For widgets that outlive scenes: their texts go back to their placed sizes, to be adapted with each new scene's.
void AdaptTextsInEachScene(Object& root);

}  // namespace Kestrune
