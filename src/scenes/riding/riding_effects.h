#pragma once

#include "engine/scene/object.h"

namespace Kestrune {

class AudioSource;
class ParticleSystem;

/// The child "Dust" of a horse, waiting to be played.
ParticleSystem& AddHoofDust(Object& horse);
/// The child "AudioSRC" of a horse, with a loop of hoofbeats.
AudioSource& AddHoofSound(Object& horse);

/// A golden chevron that points forward, for a `WorldPath`. It suits a gap of about 5.
void BuildTrailIndicator(Object& root);

}  // namespace Kestrune
