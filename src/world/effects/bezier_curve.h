#pragma once

#include <vector>

#include "engine/math/math.h"

/// Cubic Bézier curves from A to D, pulled toward B and C.
namespace Kestrune::BezierCurve {

inline Vec3 DeCasteljausAlgorithm(Vec3 A, Vec3 B, Vec3 C, Vec3 D, float t) {
    const Vec3 first = Lerp(A, B, t), second = Lerp(B, C, t), third = Lerp(C, D, t);
    return Lerp(Lerp(first, second, t), Lerp(second, third, t), t);
}

/// Replaces the list's contents with eleven points, both ends included.
inline void GetBezierCurve(Vec3 A, Vec3 B, Vec3 C, Vec3 D, std::vector<Vec3>& allRopeSections) {
    constexpr int kSections = 10;
    allRopeSections.clear();
    for (int i = 0; i < kSections; ++i)
        allRopeSections.push_back(DeCasteljausAlgorithm(A, B, C, D, float(i) / kSections));
    allRopeSections.push_back(D);
}

}  // namespace Kestrune::BezierCurve
