#pragma once

#include <functional>

#include "engine/math/color.h"
#include "scenes/scenery/terrain.h"

namespace Kestrune {

class GroundPaint;
class Object;
class Scenery;

/// Draws the terrain in square chunks.
void AddGround(Scenery& scenery, const Terrain& terrain, const GroundPaint& paint,
               const std::function<Color(Vec2)>& grassAt);
/// Makes `object` the terrain's collider.
void AddGroundCollider(Object& object, const Terrain& terrain);
/// Fields, woods and hills from the terrain's edge to the skyline, to be looked at only.
void AddHorizon(Scenery& scenery, const Terrain& terrain, int seed);
void AddWater(Scenery& scenery, const Terrain& terrain, const Path& outline, float level);

}  // namespace Kestrune
