#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace Kestrune {

class Object;
struct Prop;

/// One of the models in `assets/models/scenery`, with what `assets/data/props.json` says of it.
struct PropKind {
    struct Box {
        Vec3 centre;
        Vec3 size;
    };

    /// Read on first use and kept. Throws `AssetError` when there is none of that name.
    static const PropKind& Named(std::string_view name);
    static bool Exists(std::string_view name);

    std::string name;
    std::shared_ptr<const Prop> prop;
    std::vector<Box> boxes;  ///< Its colliders.
    Vec3 size;
};

/// One prop as an object of its own, without colliders, for what moves or is switched: a pole, a turning arm.
Object& CreateProp(std::string_view name, Object* parent = nullptr);

}  // namespace Kestrune
