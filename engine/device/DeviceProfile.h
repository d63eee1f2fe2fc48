#pragma once
// The phone the host stands in for: its Android API level, screen, safe area,
// window insets, orientation and platform preferences, read from a JSON file
// (`jolvo play --profile FILE`; content/device/default.json otherwise). The
// native classes of the bridge answer from DeviceProfile::Current().
//
//   { "apiLevel": 33,
//     "screen": { "width": 1080, "height": 2400, "dpi": 420 },
//     "safeArea": { "x": 0, "y": 63, "width": 1080, "height": 2253 },
//     "insets": { "top": 84, "right": 0, "bottom": 63, "left": 0 },
//     "orientation": "Portrait",
//     "preferences": { "IABTCF_TCString": "...", "IABTCF_gdprApplies": 1 },
//     "online": true }
//
// Every key is optional (missing keys keep the values below); keys of other
// device facilities (the simulated vendors' "ads", "analytics" and "remoteConfig") are kept for them, unread
// here (Section).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/core/Screen.h"
#include "engine/math/Rect.h"

namespace Engine {

class DeviceProfile {
public:
    int ApiLevel() const { return _apiLevel; }
    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    float Dpi() const { return _dpi; }
    // Empty: the whole screen.
    const std::optional<Rect>& SafeArea() const { return _safeArea; }
    // The window insets in pixels that the native screen utility reports.
    int InsetTop() const { return _insetTop; }
    int InsetRight() const { return _insetRight; }
    int InsetBottom() const { return _insetBottom; }
    int InsetLeft() const { return _insetLeft; }
    ScreenOrientation Orientation() const { return _orientation; }
    // The phone's platform preference store: texts and integers by key.
    const nlohmann::json& Preferences() const { return _preferences; }
    nlohmann::json& MutablePreferences() { return _preferences; }
    void SetInsets(int top, int right, int bottom, int left);
    void SetApiLevel(int level) { _apiLevel = level; }
    // Whether the phone has a network connection.
    bool Online() const { return _online; }
    void SetOnline(bool online) { _online = online; }
    // A top-level object of the file that another facility reads, or null.
    const nlohmann::json* Section(const std::string& key) const;
    void SetSection(const std::string& key, nlohmann::json value) { _sections[key] = std::move(value); }
    // The file the profile came from ("" when built in code).
    const std::string& Source() const { return _source; }

    // Reads a profile; on failure returns nothing and sets `error` to a message naming the file and the
    // field.
    static std::optional<DeviceProfile> FromJson(const nlohmann::json& json, const std::string& source,
                                                 std::string* error);
    static std::optional<DeviceProfile> LoadFile(const std::string& path, std::string* error);

    // The profile in use (the defaults until one is set).
    static DeviceProfile& Current();
    static void SetCurrent(DeviceProfile profile);
    // Sets the engine's screen (size, dpi, safe area, orientation) from the current profile.
    static void ApplyToScreen();
    // Sets the application's network reachability from the current profile.
    static void ApplyToApplication();
    static void Reset();

private:
    int _apiLevel = 33;
    int _width = 1080, _height = 1920;
    float _dpi = 420.0f;
    std::optional<Rect> _safeArea;
    int _insetTop = 0, _insetRight = 0, _insetBottom = 0, _insetLeft = 0;
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
    nlohmann::json _preferences = nlohmann::json::object();
    bool _online = true;
    nlohmann::json _sections = nlohmann::json::object();
    std::string _source;
};

}  // namespace Engine
