#pragma once
// The game's current-value getters per currency name, read at every heartbeat.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace OrvantSDK {

class HeartbeatCurrentValues {
public:
    using Getter = std::function<float()>;
    // Each name is taken once: a second registration keeps the first getter (false).
    bool Add(const std::string& name, Getter getter) {
        for (auto& [n, g] : _values)
            if (n == name) return false;
        _values.emplace_back(name, std::move(getter));
        return true;
    }
    // True the first time a repeated registration of this name is noted, so it is reported once.
    bool NoteRepeated(const std::string& name) { return _repeatedNames.insert(name).second; }
    const std::vector<std::pair<std::string, Getter>>& Values() const { return _values; }
    void Clear() {
        _values.clear();
        _repeatedNames.clear();
    }

private:
    std::vector<std::pair<std::string, Getter>> _values;
    std::set<std::string> _repeatedNames;
};

}  // namespace OrvantSDK
