/*
 * Makes a sprite from a resource path and checks that its file exists, so a wrong path throws here
 * and not at the first drawing.
 */
#include "engine/ui/sprite.h"

#include "engine/core/assets.h"

namespace Kestrune {

Sprite Sprite::Load(std::string path) {
    return Load(std::move(path), {});
}

Sprite Sprite::Load(std::string path, Slicing slicing) {
    const std::string file = "textures/" + path + ".png";
    if (!Assets::Exists(file)) throw AssetError(file, "is missing");
    return {std::move(path), slicing};
}

}  // namespace Kestrune
