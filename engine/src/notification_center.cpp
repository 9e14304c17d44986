#include "engine/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter* centre = new NotificationCenter();  // never destroyed: other statics may still use it at exit
    return *centre;
}

int NotificationCenter::addObserver(const std::string& name, std::function<void()> fn) {
    const int id = nextId_++;
    observers_.push_back({id, name, std::move(fn)});
    return id;
}

void NotificationCenter::removeObserver(int id) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), [id](const Observer& o) { return o.id == id; }),
                     observers_.end());
}

void NotificationCenter::post(const std::string& name) {
    // Observers may add or remove observers while being called: call a snapshot, and skip the
    // ones removed in the meantime.
    std::vector<Observer> due;
    for (const Observer& o : observers_)
        if (o.name == name) due.push_back(o);
    for (const Observer& o : due) {
        const bool stillThere =
            std::any_of(observers_.begin(), observers_.end(), [&](const Observer& cur) { return cur.id == o.id; });
        if (stillThere && o.fn) o.fn();
    }
}

void NotificationCenter::clear() { observers_.clear(); }

}  // namespace engine
