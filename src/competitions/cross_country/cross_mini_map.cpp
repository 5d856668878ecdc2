/*
 * Turns world positions into places on a flat map. SetWPRoot measures the course and draws its
 * segments, AddMarker then puts dots above them, and Update moves the dots and shifts the map
 * under the player's. All of them share the bounds and the scale set in CalculeMap, so a course
 * must be set before dots are added. SetWPRoot leaves older segments in place; ResetMarkers is
 * what removes them.
 */
#include "competitions/cross_country/cross_mini_map.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace Kestrune {
namespace {

// Added once to the whole extent, not to each side. It also keeps the division in CalculeMap from
// meeting zero when a course runs straight along an axis.
constexpr float kMargin = 100;  // world units
constexpr float kUpdateSeconds = 0.1f;

Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

void CrossMiniMap::ResetMarkers() {
    // Each list is emptied before its objects are destroyed, so no member still refers to them.
    // The course and its bounds stay.
    for (const MiniMapmark& mark : std::exchange(_markers, {})) {
        if (mark.image) mark.image->object().Destroy();
    }
    for (Object* segment : std::exchange(connectors, {})) {
        if (segment) segment->Destroy();
    }
}

void CrossMiniMap::SetWPRoot(Object* aRoot) {
    wpRoot = aRoot;
    if (!wpRoot) return;
    CalculeMap();
    DrawMap();
}

void CrossMiniMap::CalculeMap() {
    if (miniMapParent) miniMapParent->object().SetLocalRotation({}).SetLocalScale(Vec3(1));
    for (const Object* point : wpRoot->children()) {
        _smaller = glm::min(_smaller, FromAbove(point->position()));
        _larger = glm::max(_larger, FromAbove(point->position()));
    }
    const Vec2 extent = _larger - _smaller + kMargin;
    // Each axis has its own scale, so the course is stretched to the map's shape. With x from 0 to
    // 300, a map 200 wide and a factor of 0.5, the scale is 200 / 400 * 0.5 = 0.25, and x = 300
    // lands at 75.
    _mapScale = miniMap->size() / extent * mapScaleMultiplayer;
    Log::Info(" map size {}:{} small z{} large z:{}", extent.x, extent.y, _smaller.y, _larger.y);
}

Vec2 CrossMiniMap::GetMiniMapPos(const Object& aTransform, bool aUsePadding, float aPadding) const {
    const Vec3 place = aTransform.position() + aTransform.right() * (aUsePadding ? paddingMultiplayer * aPadding : 0);
    const Vec2 scaled = (FromAbove(place) - _smaller) * _mapScale;
    // Flipped so that z runs downward: at height 200, a scaled z of 25 gives 175.
    return {scaled.x, miniMap->height() - scaled.y};
}

float CrossMiniMap::GetAngleFromVectorFloat(Vec2 aDirection) {
    // atan2 gives -180 to 180 degrees, and Repeat wraps the negative half: straight down is -90
    // and becomes 270.
    return Repeat(Degrees(std::atan2(aDirection.y, aDirection.x)), 360);
}

Image& CrossMiniMap::CreateImage(Vec2 aPosition, std::string aName, const Sprite& aSprite, Color aColor) {
    auto& image = miniMap->object().AddChild(std::move(aName)).Add<Image>();
    image.sprite = aSprite;
    image.color = aColor;
    image.raycastTarget = false;
    RectTransform& rect = image.rectTransform();
    // Anchored to the lower left corner, from which GetMiniMapPos measures.
    rect.anchorMin = rect.anchorMax = {};
    rect.anchoredPosition = aPosition;
    rect.sizeDelta = {1, 1};
    return image;
}

void CrossMiniMap::DrawMap() {
    const std::vector<Object*>& points = wpRoot->children();
    for (std::size_t i = 1; i < points.size(); ++i) {
        CreateConnection(GetMiniMapPos(*points[i - 1], false, 0), GetMiniMapPos(*points[i], false, 0));
    }
}

void CrossMiniMap::CreateConnection(Vec2 aFrom, Vec2 aTo) {
    Image& segment = CreateImage((aFrom + aTo) / 2.f, "imgCon", spriteSeg, colorSeg);
    // Placed by its middle, a segment between points 40 apart is 48 long and reaches 4 past either
    // end.
    segSice.x = Length(aTo - aFrom) * segSiceIncrease;
    segment.rectTransform().sizeDelta = segSice;
    segment.object().SetLocalRotation(AngleAxis(GetAngleFromVectorFloat(aTo - aFrom), kForward));
    connectors.push_back(segment.object());
}

void CrossMiniMap::AddMarker(Object& aTransform, bool aIsPlayer, float aPadding) {
    if (!wpRoot) return;
    const Vec2 position = GetMiniMapPos(aTransform, true, aPadding);
    Log::Info(" mark pos: ({}, {})", position.x, position.y);
    Image& dot = CreateImage(position, "marker", spriteMarker, aIsPlayer ? colorPlayerMarker : colorMarker);
    dot.rectTransform().sizeDelta = markerSize;
    // Rivals go under the dots that are there, so that none hides the player's.
    if (!aIsPlayer)
        dot.object().SetSiblingIndex(int(std::ssize(miniMap->object().children()) - std::ssize(_markers)) - 1);
    // Stored only now, because the index above must count just the earlier dots. With 20 segments
    // and 3 dots, the new one makes 24 children, and 24 - 3 - 1 = 20 puts it right after the
    // segments, under the other dots.
    _markers.push_back({aTransform, aPadding, aIsPlayer, dot, dot.rectTransform()});
}

void CrossMiniMap::Update() {
    _lastTimeUpdate -= Time::deltaTime();
    if (_lastTimeUpdate > 0) return;
    _lastTimeUpdate = kUpdateSeconds;
    for (const MiniMapmark& mark : _markers) {
        if (!mark.image || !mark.transform) continue;
        mark.rect->anchoredPosition = GetMiniMapPos(*mark.transform, true, mark.padding);
        if (mark.isPlayer) CentreOn(mark);
    }
}

void CrossMiniMap::CentreOn(const MiniMapmark& mark) {
    // With a map 200 wide and the dot at 75, the map shifts by 25, which brings the dot to 100.
    miniMap->anchoredPosition = miniMap->size() / 2.f - mark.rect->anchoredPosition;
    if (!rotateAsPLayer || !miniMapParent) return;
    // With z downward the map shows the course from below, so it is turned over first.
    const float heading = GetAngleFromVectorFloat(FromAbove(mark.transform->forward()) * _mapScale);
    // The heading was taken with the map's scale, so it fits the stretched drawing. Facing +z
    // gives 90 and no turn; facing +x gives 0, and the map turns by 90 to bring right to up.
    miniMapParent->object().SetLocalScale({1, -1, 1}).SetLocalRotation(AngleAxis(90 - heading, kForward));
}

void CrossMiniMap::ShowMiniMap() {
    showing = true;
    for (const auto* list : {&planes, &markers}) {
        for (Object* shown : *list) SetActive(shown, true);
    }
}

void CrossMiniMap::RotateWps() {
    if (!wpRoot) return;
    const std::vector<Object*>& points = wpRoot->children();
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Quat toNext = LookRotation(points[i + 1]->position() - points[i]->position());
        // One call turns a point by one radian at most, about 57 degrees, so a point facing far
        // away needs several. The last point has no next one and keeps its rotation.
        points[i]->SetRotation(RotateTowards(points[i]->rotation(), toNext, Degrees(1)));
    }
}

}  // namespace Kestrune
