#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/ref.h"

namespace Kestrune {

class Object;

/// The nodes below an object that clips move, and the pose being mixed for them.
class Rig {
public:
    explicit Rig(Object& root) : _root(root) {}

    /// Mixes a clip in at `phase` (0..1). The weights of one pose add up to 1.
    void Add(const Clip& clip, float phase, float weight);
    /// Gives the nodes the mixed pose and begins the next. A node that a clip leaves alone tends to its rest pose.
    void Apply();

private:
    /// A weighted sum of values of one property.
    template <class Value>
    struct Mix {
        Value rest;
        Value sum = rest * 0.f;
        float weight = 0;

        void Add(const Keys<Value>& keys, float time, float share);
        Value Take();
    };

    struct Node {
        Ref<Object> object;
        Mix<Vec3> position;
        Mix<Quat> rotation;
        Mix<Vec3> scale;
    };

    /// For each track, the index of its node or -1.
    const std::vector<int>& Bind(const Clip& clip);

    Object& _root;
    std::vector<Node> _nodes;
    std::unordered_map<const Clip*, std::vector<int>> _bindings;
};

}  // namespace Kestrune
