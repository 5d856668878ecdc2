#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/object.h"
#include "world/routes/path_manager.h"

namespace Kestrune {

/// A row of indicators on the ground that shows the way. Hidden indicators are kept for the next drawing.
class WorldPath {
public:
    Template PathIndicatorPrefab;  ///< Without it nothing is drawn.
    float indicatorGap = 1;
    float redrawTme = 2;        ///< Least seconds between two route searches.
    float deltaTurn = 0.5f;     ///< The share of a turn that an indicator makes at a corner or on a curve.
    bool smoothTurn = false;    ///< On curves, turn by the step's length instead.
    float recalcDistance = 12;  ///< How far the player goes before the route is searched again.
    bool curvePath = false;
    Vec3 playerPos;  ///< Where the trail begins.

    /// Nothing is drawn before this.
    void Start() { _started = true; }

    /// Draws the route over the waypoints to `aPos` at once, and keeps it up to date from then on.
    void SetDestin(Vec3 aPos);
    /// Hides the trail. It comes back if `Update` is still called.
    void SetNoDestin() { BackToPool(); }
    void Update(Vec3 aPlayerPos);
    void SetPlayerPos(Vec3 aPlayerPos) { playerPos = aPlayerPos; }
    void CheckPathByPathManager(bool aForceRecalc);
    void CalcPathByPathManager(Vec3 aDest);

    /// With `aRecalc`, adds a trail through the corners to what is shown.
    void CreatePath(std::span<const Vec3> aCorners, bool aRecalc);
    void SetYForPath(float aY);
    void BackToPool();
    /// Destroys the indicators.
    void ClearPath();

    /// Those shown, in order.
    const std::vector<Ref<Object>>& pathIndicatorList() const { return _pathIndicatorList; }

private:
    /// One segment. `vNextB` is the corner after it, if any.
    void CreatePathIndicator(Vec3 vInit, Vec3 vNextA, std::optional<Vec3> vNextB);
    Object& GetFromPool(Vec3 aPos);

    bool _started = false;
    std::vector<Ref<Object>> _pathIndicatorList;
    std::vector<Ref<Object>> _pathPool;
    Vec3 _destin;  ///< Zero means none.
    float _timeReDrawPath = 0;
    Vec3 _playerPosAtCalc;
    PathManager _pathManager;
    std::vector<Vec3> _currentPathByPM;  ///< Found, and not drawn yet.
};

}  // namespace Kestrune
