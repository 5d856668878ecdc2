#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Kestrune {

/// Calls its handlers in the order in which they were added.
///
/// A handler may add and remove handlers, or destroy the event, while it runs: one added waits for the next raise,
/// one removed is not called any more.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler ends with `owner`, so it may capture it.
    void Add(const Tracked* owner, Handler handler) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->live(); });
        _entries.push_back(std::make_shared<Entry>(
            Entry{owner, owner ? owner->life() : std::weak_ptr<const void>(), std::move(handler)}));
    }
    /// `onClick.Add(this, &Shop::Buy)`
    template <class Owner, class Base, class Result, class... Params>
    void Add(Owner* owner, Result (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// A handler that lasts as long as the event.
    void Add(Handler handler) { Add(nullptr, std::move(handler)); }

    /// Removes every handler of `owner`.
    void Remove(const Tracked* owner) {
        std::erase_if(_entries,
                      [owner](const auto& entry) { return entry->owner == owner && (entry->removed = true); });
    }
    void Clear() {
        for (const auto& entry : _entries) entry->removed = true;
        _entries.clear();
    }

    bool empty() const {
        for (const auto& entry : _entries) {
            if (entry->live()) return false;
        }
        return true;
    }

    void Raise(Args... args) const {
        const auto entries = _entries;
        for (const auto& entry : entries) {
            if (entry->live()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        const Tracked* owner;
        std::weak_ptr<const void> life;
        Handler handler;
        bool removed = false;

        bool live() const { return !removed && (!owner || !life.expired()); }
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Kestrune
