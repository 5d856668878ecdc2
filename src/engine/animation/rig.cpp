/*
 * Mixes weighted clip samples into one sum per node and property, then writes the results to the
 * scene. Adding a clip binds its tracks to nodes on first use and accumulates their samples;
 * applying takes the sums, sets the local transforms and empties the sums. So all clips of a pose
 * must be added before it is applied.
 */
#include "engine/animation/rig.h"

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Kestrune {
namespace {

/// A rotation has two signs; sums need the one on the side of the other term.
Quat Beside(Quat rotation, Quat other) {
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}
Vec3 Beside(Vec3 value, Vec3) {
    return value;
}

// Times outside the keys give the first or last value, so there must be at least one key;
// `Mix::Add` sees to that. With times 0, 1, 2 and time 1, `next` is 2 and the segment runs from
// key 1 to key 2.
template <class Value>
Value Sample(const Keys<Value>& keys, float time) {
    const std::size_t next = std::ranges::upper_bound(keys.times, time) - keys.times.begin();
    if (next == 0) return keys.values.front();
    if (next == keys.times.size()) return keys.values.back();
    const float t = InverseLerp(keys.times[next - 1], keys.times[next], time);
    const Value& from = keys.values[next - 1];
    return from * (1 - t) + Beside(keys.values[next], from) * t;
}

/// What lies below another animator is that one's to move.
Object* FindNode(const Object& parent, const std::string& name) {
    for (Object* child : parent.children()) {
        if (child->name == name) return child;
        if (Object* found = child->Get<Animator>() ? nullptr : FindNode(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

template <class Value>
void Rig::Mix<Value>::Add(const Keys<Value>& keys, float time, float share) {
    if (keys.times.empty()) return;
    sum += Beside(Sample(keys, time), sum) * share;
    weight += share;
}

template <class Value>
Value Rig::Mix<Value>::Take() {
    // The share that no clip claimed goes to the rest value: at weight 0.25 this is the sum plus
    // 0.75 of rest.
    const Value mixed = sum + Beside(rest, sum) * (1 - weight);
    *this = {rest};
    return mixed;
}

void Rig::Add(const Clip& clip, float phase, float weight) {
    const std::vector<int>& indices = Bind(clip);
    const float time = phase * clip.seconds;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0) continue;
        Node& node = _nodes[indices[i]];
        node.position.Add(clip.tracks[i].position, time, weight);
        node.rotation.Add(clip.tracks[i].rotation, time, weight);
        node.scale.Add(clip.tracks[i].scale, time, weight);
    }
}

void Rig::Apply() {
    for (Node& node : _nodes) {
        Object* object = node.object;
        if (!object) continue;
        object->SetLocalPosition(node.position.Take());
        // A weighted sum of unit quaternions is generally shorter than 1, so it needs normalising
        // before it is a rotation again.
        object->SetLocalRotation(glm::normalize(node.rotation.Take()));
        object->SetLocalScale(node.scale.Take());
    }
}

const std::vector<int>& Rig::Bind(const Clip& clip) {
    const auto [binding, isNew] = _bindings.try_emplace(&clip);
    std::vector<int>& indices = binding->second;
    if (!isNew) return indices;

    for (const Clip::Track& track : clip.tracks) {
        Object* object = FindNode(_root, track.node);
        const auto known = std::ranges::find_if(_nodes, [object](const Node& node) { return node.object == object; });
        indices.push_back(object ? int(known - _nodes.begin()) : -1);
        if (object && known == _nodes.end()) {
            // The transform at first binding becomes the rest pose. Later clips that move the same
            // node find this entry and add to the same sums.
            _nodes.push_back({object, {object->localPosition()}, {object->localRotation()}, {object->localScale()}});
        }
    }
    return indices;
}

}  // namespace Kestrune
