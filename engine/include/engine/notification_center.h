#pragma once
// Named notifications posted by the engine and observed by anyone.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();
    /// Returns an id for removeObserver.
    int addObserver(const std::string& name, std::function<void()> fn);
    void removeObserver(int id);
    /// Calls every observer of `name`, in order of adding.
    void post(const std::string& name);
    void clear();

private:
    struct Observer {
        int id;
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Observer> observers_;
    int nextId_ = 1;
};

}  // namespace engine
