#pragma once
// Where a settings read is: the report it writes to and the path of the field
// being read ("_list[2].pan"). Codecs report their problems through it.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/SettingsReport.h"

namespace Engine {

// Settings documents keep their keys in file order.
using SettingsJson = nlohmann::ordered_json;

class SettingsContext {
public:
    explicit SettingsContext(SettingsReport& report) : _report(report) {}

    void Error(std::string message) { _report.Error(_path, std::move(message)); }
    void Warning(std::string message) { _report.Warning(_path, std::move(message)); }
    const std::string& Path() const { return _path; }
    SettingsReport& Report() { return _report; }

    // Enters a member or an element for the scope's lifetime.
    class Scope {
    public:
        Scope(SettingsContext& c, size_t keep) : _c(c), _keep(keep) { ++_c._depth; }
        ~Scope() {
            _c._path.resize(_keep);
            --_c._depth;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SettingsContext& _c;
        size_t _keep;
    };
    [[nodiscard]] Scope Member(std::string_view name) {
        size_t keep = _path.size();
        if (!_path.empty()) _path += '.';
        _path += name;
        return Scope(*this, keep);
    }
    [[nodiscard]] Scope Index(size_t index) {
        size_t keep = _path.size();
        _path += '[';
        _path += std::to_string(index);
        _path += ']';
        return Scope(*this, keep);
    }

    // How many members and elements deep the read is; records nested deeper
    // than MAX_DEPTH are refused (a record type may contain lists of itself).
    static constexpr int MAX_DEPTH = 64;
    int Depth() const { return _depth; }

    // "a string", "an array", ... for messages.
    static std::string Describe(const SettingsJson& j);

private:
    SettingsReport& _report;
    std::string _path;
    int _depth = 0;
};

}  // namespace Engine
