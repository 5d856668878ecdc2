#pragma once

#include "scenes/cast/horse_motion.h"

/// The horse and the foal, under the names by which they are dressed.
///
/// A horse faces +z with its hooves at 0. It is 6.6 units high at the withers and 9 at the ears, 2.4 wide, and reaches
/// from -4.4 (tail) to 6.3 (muzzle). Mane and tack follow the body's own joints, so one animator moves them all: leave
/// a mane or item animator unset. Each function gives that animator.
namespace Kestrune {

class Animator;
class Object;

namespace Cast {

/// Adds "horse_Mk8", which has the animator, and "items_Mk8", hidden until tack is put on. `WUI_Util` dresses `model`.
Animator& AddWorldHorse(Object& model, HorseUse use);
/// Adds a "horse_Mk8" that is a foal. It only stands, in its state "idle".
Animator& AddWorldFoal(Object& model);

/// Adds "HorseModel" and the parts beside it, with the tack hidden, and puts the animator on `model` itself.
/// `UIUtil` dresses `model`.
Animator& AddMenuHorse(Object& model, HorseUse use = HorseUse::display);
/// The same with "calfModel".
Animator& AddMenuFoal(Object& model);

}  // namespace Cast
}  // namespace Kestrune
