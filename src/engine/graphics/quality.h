#pragma once

namespace Kestrune {

enum class ShadowResolution { low, high, veryHigh };

/// How much the renderer spends. The settings outlive scenes.
namespace Quality {

/// 1 low, 2 medium, 3 high. Higher levels have smoother edges and softer shadows.
inline int level = 2;
/// Multiplies every distance at which detail is given up.
inline float lodBias = 1.5f;
/// How far around the view things that move cast shadows. Those of scenery reach much farther.
inline float shadowDistance = 60;
inline ShadowResolution shadowResolution = ShadowResolution::high;

}  // namespace Quality
}  // namespace Kestrune
