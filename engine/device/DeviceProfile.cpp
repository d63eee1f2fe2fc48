/*
 * Turns a JSON profile into the single process-wide device profile and copies its screen part into
 * the engine. LoadFile opens and parses a file, then hands the value to FromJson, which fills a
 * local profile field by field through the small readers. These readers throw ProfileError, and
 * FromJson turns that into a message and an empty result, so a half-read profile never gets out.
 * Loading does not change the profile in use: the caller passes the result to SetCurrent and then
 * calls ApplyToScreen, which reads Current.
 */
#include "engine/device/DeviceProfile.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/JsonNumber.h"

namespace Engine {
namespace {
struct ProfileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Null means the key is absent, which lets callers keep their fallback. A key that holds a JSON
// null counts as present, so ObjectField refuses it.
const nlohmann::json* Member(const nlohmann::json& obj, const char* key, const std::string& path) {
    if (!obj.contains(key)) return nullptr;
    const auto& v = obj[key];
    (void)path;
    return &v;
}
int IntField(const nlohmann::json& obj, const char* key, const std::string& path, int fallback) {
    auto* v = Member(obj, key, path);
    if (!v) return fallback;
    auto value = JsonNumber::Integer<int>(*v);
    // The path is a prefix with its own dot: "insets." and "top" give 'insets.top', while
    // top-level fields pass an empty path.
    if (!value) throw ProfileError(fmt::format("field '{}{}' must be an integer in range", path, key));
    return *value;
}
float FloatField(const nlohmann::json& obj, const char* key, const std::string& path, float fallback) {
    auto* v = Member(obj, key, path);
    if (!v) return fallback;
    auto value = JsonNumber::Float(*v);
    if (!value) throw ProfileError(fmt::format("field '{}{}' must be a finite number in range", path, key));
    return *value;
}
const nlohmann::json* ObjectField(const nlohmann::json& obj, const char* key, const std::string& path) {
    auto* v = Member(obj, key, path);
    if (v && !v->is_object()) throw ProfileError(fmt::format("field '{}{}' must be an object", path, key));
    return v;
}
ScreenOrientation ParseOrientation(const std::string& name) {
    if (name == "Portrait") return ScreenOrientation::Portrait;
    if (name == "PortraitUpsideDown") return ScreenOrientation::PortraitUpsideDown;
    if (name == "LandscapeLeft" || name == "Landscape") return ScreenOrientation::LandscapeLeft;
    if (name == "LandscapeRight") return ScreenOrientation::LandscapeRight;
    if (name == "AutoRotation") return ScreenOrientation::AutoRotation;
    throw ProfileError(fmt::format("field 'orientation' has the unknown value '{}'", name));
}
}  // namespace

void DeviceProfile::SetInsets(int top, int right, int bottom, int left) {
    _insetTop = top;
    _insetRight = right;
    _insetBottom = bottom;
    _insetLeft = left;
}

std::optional<DeviceProfile> DeviceProfile::FromJson(const nlohmann::json& json, const std::string& source,
                                                     std::string* error) {
    // Starts from the member defaults, which also serve as fallbacks below, so an empty object
    // gives a valid profile.
    DeviceProfile p;
    try {
        if (!json.is_object()) throw ProfileError("the profile must be a JSON object");
        p._apiLevel = IntField(json, "apiLevel", "", p._apiLevel);
        if (auto* s = ObjectField(json, "screen", "")) {
            p._width = IntField(*s, "width", "screen.", p._width);
            p._height = IntField(*s, "height", "screen.", p._height);
            p._dpi = FloatField(*s, "dpi", "screen.", p._dpi);
            // Checked after both fields are read. The defaults are positive, so {"width": 0} fails
            // although the height is still 1920.
            if (p._width <= 0 || p._height <= 0)
                throw ProfileError("field 'screen' must have a positive size");
        }
        if (auto* a = ObjectField(json, "safeArea", "")) {
            // The screen must be read first, because its size is the fallback here: with a 1080 by
            // 2400 screen, an empty "safeArea" object gives the rectangle 0, 0, 1080, 2400.
            p._safeArea = Rect(FloatField(*a, "x", "safeArea.", 0), FloatField(*a, "y", "safeArea.", 0),
                               FloatField(*a, "width", "safeArea.", float(p._width)),
                               FloatField(*a, "height", "safeArea.", float(p._height)));
        }
        if (auto* i = ObjectField(json, "insets", "")) {
            p._insetTop = IntField(*i, "top", "insets.", 0);
            p._insetRight = IntField(*i, "right", "insets.", 0);
            p._insetBottom = IntField(*i, "bottom", "insets.", 0);
            p._insetLeft = IntField(*i, "left", "insets.", 0);
        }
        if (json.contains("orientation")) {
            if (!json["orientation"].is_string()) throw ProfileError("field 'orientation' must be a text");
            p._orientation = ParseOrientation(json["orientation"].get<std::string>());
        }
        if (auto* prefs = ObjectField(json, "preferences", "")) {
            for (auto& [key, value] : prefs->items()) {
                // Booleans, fractions, nulls and nested values are refused, so readers of the
                // preferences meet only texts and integers from a file.
                if (!value.is_string() && !value.is_number_integer())
                    throw ProfileError(
                        fmt::format("field 'preferences.{}' must be a text or an integer", key));
            }
            p._preferences = *prefs;
        }
    } catch (const ProfileError& e) {
        if (error) *error = fmt::format("device profile {}: {}", source, e.what());
        return std::nullopt;
    }
    return p;
}

std::optional<DeviceProfile> DeviceProfile::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = fmt::format("device profile {}: cannot open the file", path);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a throw,
    // which the next check turns into an error message.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        if (error) *error = fmt::format("device profile {}: not valid JSON", path);
        return std::nullopt;
    }
    return FromJson(json, path, error);
}

DeviceProfile& DeviceProfile::Current() {
    static DeviceProfile current;
    return current;
}

void DeviceProfile::SetCurrent(DeviceProfile profile) {
    // Assigns into the existing object, so references obtained earlier from Current stay valid and
    // see the new values.
    Current() = std::move(profile);
}

void DeviceProfile::ApplyToScreen() {
    const auto& p = Current();
    Screen::SetResolution(p._width, p._height);
    Screen::SetDpi(p._dpi);
    if (p._safeArea) Screen::SetSafeArea(*p._safeArea);
    Screen::SetOrientation(p._orientation);
}

void DeviceProfile::Reset() {
    // Preferences live in the same object, so they are dropped too, and the screen returns to 1080
    // by 1920 until another profile is set.
    Current() = DeviceProfile();
}

}  // namespace Engine
