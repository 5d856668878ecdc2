#pragma once

#include <vector>

namespace Kestrune {

/// The running components of one kind, in the order in which they were enabled, for the system that serves them.
/// A component adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class ActiveList {
public:
    static void Add(T* component) { _all.push_back(component); }
    static void Remove(T* component) { std::erase(_all, component); }
    /// Copy it before a loop that calls into the game.
    static const std::vector<T*>& all() { return _all; }

private:
    static inline std::vector<T*> _all;
};

}  // namespace Kestrune
