#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace Kestrune {

class Image;
class RectTransform;

/// One horse's dot.
struct MiniMapmark {
    Ref<Object> transform;
    float padding = 0;  ///< Its lane when the dot was added.
    bool isPlayer = false;
    Ref<Image> image;
    Ref<RectTransform> rect;
};

/// Draws the course as a chain of segments with a dot for each horse, and keeps the player's dot in the middle.
///
/// On `miniMap`, x runs to the right and z downward. `miniMapParent` turns that so that the player's heading is up and
/// the player's right is right.
class CrossMiniMap : public Component {
public:
    float mapScaleMultiplayer = 0.5f;
    float paddingMultiplayer = 0;  ///< How much of a horse's lane offset is added to its dot.
    bool rotateAsPLayer = true;
    std::vector<Ref<Object>> markers, planes;  ///< Shown by `ShowMiniMap`.
    std::vector<Ref<Object>> connectors;
    Ref<Object> wpRoot;  ///< Its children are the points of the course.
    bool showing = false;
    Ref<RectTransform> miniMapParent;
    Ref<RectTransform> miniMap;
    Sprite spriteSeg;
    Vec2 segSice{1, 1};            ///< y is a segment's thickness.
    float segSiceIncrease = 1.2f;  ///< Segments overlap by this factor, which closes the bends.
    Color colorSeg = kWhite;
    Sprite spriteMarker;
    Vec2 markerSize{1, 1};
    Color colorMarker = kWhite;
    Color colorPlayerMarker = kWhite;

    /// Removes every dot and segment.
    void ResetMarkers();
    /// Draws that course. The map's extent only ever grows.
    void SetWPRoot(Object* aRoot);
    void AddMarker(Object& aTransform, bool aIsPlayer, float aPadding);
    void ShowMiniMap();
    /// Turns each point of the course toward the next.
    void RotateWps();
    Image& CreateImage(Vec2 aPosition, std::string aName, const Sprite& aSprite, Color aColor);
    /// From the map's lower left corner.
    Vec2 GetMiniMapPos(const Object& aTransform, bool aUsePadding, float aPadding) const;
    /// Anticlockwise from the x axis, in 0..360.
    static float GetAngleFromVectorFloat(Vec2 aDirection);

    void Update() override;

private:
    void CalculeMap();
    void DrawMap();
    void CreateConnection(Vec2 aFrom, Vec2 aTo);
    void CentreOn(const MiniMapmark& mark);

    Vec2 _smaller{kInfinity}, _larger{-kInfinity};  ///< The bounds of the courses so far, in x and z.
    Vec2 _mapScale;
    std::vector<MiniMapmark> _markers;
    float _lastTimeUpdate = 0;  ///< Seconds until the dots move.
};

}  // namespace Kestrune
