#pragma once

namespace Kestrune {

class AudioSource;
class ParticleSystem;

/// Raises dust above 0.55 of top speed.
void UpdateDust(ParticleSystem* dust, float normalisedSpeed);
/// Hoofbeats whose pitch is the share of top speed; silent at a standstill.
void UpdateHoofSound(AudioSource* hooves, float normalisedSpeed);

}  // namespace Kestrune
