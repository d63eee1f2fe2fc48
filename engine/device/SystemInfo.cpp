/*
 * Turns the "device" JSON object into a DeviceFacts, keeping the default of each field whose key
 * is absent. The small readers check one key each and throw FactsError with the field's name when
 * the value has the wrong type or range. FromJson calls them in turn on a local copy, catches the
 * first fault and adds the source's name, so a caller gets either a complete set of facts or
 * nothing. BatteryStatusName serves both directions: it prints a status and is what the parser
 * compares against.
 */
#include "engine/device/SystemInfo.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/JsonNumber.h"
#include "engine/device/DeviceProfile.h"

namespace Engine {
namespace {
// A type of its own, so that the catch in FromJson turns only the faults raised here into
// messages; other exceptions pass through to the caller.
struct FactsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Leaves `out` alone when the key is absent. A key present with a JSON null is not absent: it
// fails the type check and is a fault. Flag, Whole and Fraction treat both cases alike.
void Text(const nlohmann::json& d, const char* key, std::string& out) {
    if (!d.contains(key)) return;
    if (!d[key].is_string()) throw FactsError(fmt::format("field 'device.{}' must be a text", key));
    out = d[key].get<std::string>();
}
void Flag(const nlohmann::json& d, const char* key, bool& out) {
    if (!d.contains(key)) return;
    if (!d[key].is_boolean()) throw FactsError(fmt::format("field 'device.{}' must be true or false", key));
    out = d[key].get<bool>();
}
// `min` is the lowest value allowed and has the field's own type. With a minimum of 1 a
// processorCount of 0 is a fault, while a gpuMemory of 0 passes its minimum of 0.
template <class T>
void Whole(const nlohmann::json& d, const char* key, T& out, T min) {
    if (!d.contains(key)) return;
    auto v = JsonNumber::Integer<T>(d[key]);
    // The empty result must be tested first, since *v may be read only when there is a value.
    if (!v || *v < min)
        throw FactsError(fmt::format("field 'device.{}' must be a whole number from {}", key, min));
    out = *v;
}
// Both ends of 0 to 1 are allowed. With unknownAllowed exactly -1 passes too, but -0.5 or 1.5 is
// still a fault.
void Fraction(const nlohmann::json& d, const char* key, float& out, bool unknownAllowed) {
    if (!d.contains(key)) return;
    auto v = JsonNumber::Float(d[key]);
    if (!v || !((*v >= 0.0f && *v <= 1.0f) || (unknownAllowed && *v == -1.0f)))
        throw FactsError(fmt::format("field 'device.{}' must be a number from 0 to 1{}", key,
                                     unknownAllowed ? " (or -1)" : ""));
    out = *v;
}
// The caller must have checked that the key exists, because operator[] on a const object requires
// it. Names must match exactly, so "full" is refused, and a number such as 2 falls through to the
// error as well.
BatteryStatus ParseBatteryStatus(const nlohmann::json& d) {
    const auto& v = d["batteryStatus"];
    if (v.is_string())
        for (auto s : {BatteryStatus::Unknown, BatteryStatus::Charging, BatteryStatus::Discharging,
                       BatteryStatus::NotCharging, BatteryStatus::Full})
            if (v.get<std::string>() == BatteryStatusName(s)) return s;
    throw FactsError(
        "field 'device.batteryStatus' must be Unknown, Charging, Discharging, NotCharging or Full");
}
}  // namespace

// Returns string literals, so the pointer stays valid and nobody frees it. A new status needs a
// case here and an entry in ParseBatteryStatus's list, or it can't be read from a profile.
const char* BatteryStatusName(BatteryStatus status) {
    switch (status) {
        case BatteryStatus::Unknown:
            return "Unknown";
        case BatteryStatus::Charging:
            return "Charging";
        case BatteryStatus::Discharging:
            return "Discharging";
        case BatteryStatus::NotCharging:
            return "NotCharging";
        case BatteryStatus::Full:
            return "Full";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Unknown";
}

std::optional<DeviceFacts> DeviceFacts::FromJson(const nlohmann::json* device, const std::string& source,
                                                 std::string* error) {
    DeviceFacts f;
    // A profile without the section is not a fault; `error` stays untouched here, as on every
    // success.
    if (!device) return f;
    try {
        const auto& d = *device;
        // Must come before the readers: contains() is false for anything but an object, so an
        // array or a text would otherwise pass silently as all defaults.
        if (!d.is_object()) throw FactsError("field 'device' must be an object");
        Text(d, "model", f.model);
        Text(d, "operatingSystem", f.operatingSystem);
        // Only the battery level may be -1 for unknown; the brightness below has no such value.
        Fraction(d, "batteryLevel", f.batteryLevel, true);
        if (d.contains("batteryStatus")) f.batteryStatus = ParseBatteryStatus(d);
        Text(d, "gpuName", f.gpuName);
        Text(d, "gpuVendor", f.gpuVendor);
        Text(d, "graphicsApi", f.graphicsApi);
        Flag(d, "gpuMultiThreaded", f.gpuMultiThreaded);
        Whole(d, "gpuMemory", f.gpuMemory, 0);
        Text(d, "processorType", f.processorType);
        Whole(d, "processorCount", f.processorCount, 1);
        Whole(d, "systemMemory", f.systemMemory, 0);
        Fraction(d, "brightness", f.brightness, false);
        Text(d, "culture", f.culture);
        Text(d, "brand", f.brand);
        Text(d, "manufacturer", f.manufacturer);
        Text(d, "apiVersion", f.apiVersion);
        Flag(d, "rooted", f.rooted);
        Flag(d, "emulator", f.emulator);
        Text(d, "cpuNameSource", f.cpuNameSource);
        Text(d, "cpuName", f.cpuName);
        Text(d, "cpuVendor", f.cpuVendor);
        Whole(d, "cpuFrequencyMin", f.cpuFrequencyMin, 0);
        Whole(d, "cpuFrequencyMax", f.cpuFrequencyMax, 0);
        // The type is spelled out because the literal 0 is an int, and deducing T from both it and
        // a uint64_t field would fail to compile.
        Whole<uint64_t>(d, "ramFree", f.ramFree, 0);
        Whole<uint64_t>(d, "storageFree", f.storageFree, 0);
        Whole<uint64_t>(d, "storageTotal", f.storageTotal, 0);
        Whole<uint64_t>(d, "sdFree", f.sdFree, 0);
        Whole<uint64_t>(d, "sdTotal", f.sdTotal, 0);
        Text(d, "timeZone", f.timeZone);
        Text(d, "carrier", f.carrier);
        Flag(d, "headphones", f.headphones);
    } catch (const FactsError& e) {
        // The caller may pass a null `error` when it needs no message. A bad "rooted" in source
        // "p" gives "device profile p: field 'device.rooted' must be true or false".
        if (error) *error = fmt::format("device profile {}: {}", source, e.what());
        return std::nullopt;
    }
    return f;
}

std::optional<DeviceFacts> DeviceFacts::FromDeviceProfile(const DeviceProfile& profile, std::string* error) {
    return FromJson(profile.Section("device"), profile.Source(), error);
}

}  // namespace Engine
