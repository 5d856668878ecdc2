/*
 * Lays a trail of indicator objects along the route to a destination, and lays it anew once the
 * player has moved far enough. A calculation leaves the corners in `_currentPathByPM`, and the
 * check that follows takes them out and draws them once. Indicators move between the shown list
 * and a pool, so a new trail reuses the old one's objects.
 */
#include "world/routes/world_path.h"

#include "engine/core/time.h"
#include "world/manager/world_util.h"

namespace Kestrune {
namespace {

constexpr float kWorkingHeight = 50;  // over a segment's start, from where its indicators drop onto the ground
constexpr float kCurveAllowance = 1.2f;
constexpr float kCornerReach = 1.1f;  // in gaps

void RotateToTarget(Object& object, Vec3 target, float share) {
    const Vec3 direction = Normalized(Flat(target - object.position()));
    // At the target itself there is no direction to look in, so the rotation is kept.
    if (direction != Vec3()) object.SetRotation(Slerp(object.rotation(), LookRotation(direction), share));
}

}  // namespace

void WorldPath::SetDestin(Vec3 aPos) {
    _destin = aPos;
    CalcPathByPathManager(aPos);
    // Overrides the wait just set by the calculation, so the next one depends on the distance
    // walked alone.
    _timeReDrawPath = 0;
    CheckPathByPathManager(true);
}

void WorldPath::Update(Vec3 aPlayerPos) {
    playerPos = aPlayerPos;
    CheckPathByPathManager(false);
}

void WorldPath::CheckPathByPathManager(bool aForceRecalc) {
    // A zero vector stands for no destination.
    if (_destin != Vec3()) {
        _timeReDrawPath -= Time::deltaTime();
        if (_timeReDrawPath <= 0 && Distance(playerPos, _playerPosAtCalc) > recalcDistance) {
            CalcPathByPathManager(_destin);
            aForceRecalc = true;
        }
    }
    CreatePath(std::exchange(_currentPathByPM, {}), aForceRecalc);
}

void WorldPath::CalcPathByPathManager(Vec3 aDest) {
    _currentPathByPM = _pathManager.NavigateTo(playerPos, aDest);
    BackToPool();
    _timeReDrawPath = redrawTme;
    _playerPosAtCalc = playerPos;
}

void WorldPath::CreatePath(std::span<const Vec3> aCorners, bool aRecalc) {
    if (!_started || !aRecalc || !PathIndicatorPrefab) return;
    for (std::size_t i = 0; i + 1 < aCorners.size(); ++i) {
        // The corner after next, if there is one, lets the last indicator of a segment start
        // turning into the following one.
        CreatePathIndicator(aCorners[i], aCorners[i + 1],
                            i + 2 < aCorners.size() ? std::optional(aCorners[i + 2]) : std::nullopt);
    }
}

void WorldPath::CreatePathIndicator(Vec3 vInit, Vec3 vNextA, std::optional<Vec3> vNextB) {
    const float height = vInit.y + kWorkingHeight;
    const Vec3 corner{vNextA.x, height, vNextA.z};
    const float length = Length(Flat(vNextA - vInit));
    const float gaps = length / indicatorGap + 1;
    // An upper limit, as the loop stops at the corner. A length of 10 with gaps of 2 gives 6, or 6
    // + 7 = 13 when curved, since a bent way is longer.
    const int count = int(gaps) + (curvePath ? int(gaps * kCurveAllowance) : 0);
    const float turn = !curvePath ? 1 : smoothTurn ? length / float(count) : deltaTurn;

    const std::size_t first = _pathIndicatorList.size();
    for (int i = 0; i < count; ++i) {
        // Each indicator steps on from the last one, across segments too, which joins them into
        // one line. The first of a trail starts at the player.
        const Object* reference = _pathIndicatorList.empty() ? nullptr : _pathIndicatorList.back().get();
        Object& indicator = GetFromPool(reference ? reference->position() + reference->forward() * indicatorGap
                                                  : Vec3(playerPos.x, height, playerPos.z));
        indicator.SetRotation(reference ? reference->rotation() : Quat());
        RotateToTarget(indicator, corner, turn);
        _pathIndicatorList.push_back(indicator);

        // With gaps of 2, an indicator within 2.2 of the corner is the segment's last and is put
        // right on it. It is turned before it is moved, since on the corner it would have no
        // direction left.
        if (Length(Flat(corner - indicator.position())) <= kCornerReach * indicatorGap) {
            RotateToTarget(indicator, corner, 1);
            indicator.SetPosition(corner);
            if (vNextB) RotateToTarget(indicator, *vNextB, deltaTurn);
            break;
        }
    }
    for (std::size_t i = first; i < _pathIndicatorList.size(); ++i) WorldUtil::SnapToGorund(*_pathIndicatorList[i]);
}

Object& WorldPath::GetFromPool(Vec3 aPos) {
    // Pooled objects may have been destroyed meanwhile, which leaves null entries.
    std::erase(_pathPool, nullptr);
    if (_pathPool.empty()) return Object::Instantiate("PathIndicator", PathIndicatorPrefab).SetPosition(aPos);
    Object& indicator = *_pathPool.back();
    _pathPool.pop_back();
    indicator.SetPosition(aPos).SetActive(true);
    return indicator;
}

void WorldPath::SetYForPath(float aY) {
    for (Object* indicator : _pathIndicatorList) {
        if (indicator) WorldUtil::SetTransformY(*indicator, aY);
    }
}

void WorldPath::BackToPool() {
    // The list is emptied in the same step, so a second call finds nothing to return.
    for (Object* indicator : std::exchange(_pathIndicatorList, {})) {
        if (!indicator) continue;
        indicator->SetActive(false);
        _pathPool.push_back(indicator);
    }
}

void WorldPath::ClearPath() {
    // Brings the shown indicators into the pool first, so the loop destroys them as well.
    BackToPool();
    for (Object* indicator : std::exchange(_pathPool, {})) {
        if (indicator) indicator->Destroy();
    }
}

}  // namespace Kestrune
