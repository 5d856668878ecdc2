#pragma once

namespace Kestrune {

class MsgManager;
class UIMsgManager;

/// The sliding message box of the farm and the screens reached from it, on a canvas of its own. One to a scene.
/// Its buttons are "btnOk", "btnCancel", "btnConfirm" and "btnLink".
UIMsgManager& AddWorldMessageBox();

/// The pop-up box of the login, menu and jump scenes. `StartServices` makes the only one, so scenes place none.
/// Its button is "btnMsgOk".
MsgManager& AddMenuMessageBox();

}  // namespace Kestrune
