#pragma once

namespace Kestrune {

class HorseJumpGamePlay;
class Object;
class UIMgr_GamePlay;

/// The canvas of a jump scene: the figures of the run, the riding buttons and the standings, which it opens on.
/// `standingsCamera` is switched on for as long as they are shown.
UIMgr_GamePlay& AddJumpScreen(HorseJumpGamePlay& horse, Object& standingsCamera);

}  // namespace Kestrune
