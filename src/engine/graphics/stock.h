#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

/// The meshes and pictures that the engine itself draws with, each made on first use.
namespace Kestrune::Stock {

/// One unit square, facing backward along z.
const MeshPtr& Card();
const MeshPtr& Cube();
/// Of radius 1, like the dome.
const MeshPtr& Ball();
const MeshPtr& SkyDome();

const TexturePtr& Clouds();
/// White, and fading from the middle outward.
const TexturePtr& Puff();

}  // namespace Kestrune::Stock
