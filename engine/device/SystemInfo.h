#pragma once
// The phone's hardware and system facts: what the platform reports (model,
// operating system, battery, graphics device, processor, memory, screen
// brightness, culture) and what the publisher's native "AndroidUserData" class
// reads (brand, processor names and frequencies, free memory and storage, time
// zone, carrier, root and emulator checks, headphones). They come from the
// device profile's "device" object; every key is optional:
//
//   "device": { "model": "Google Pixel 7", "operatingSystem": "Android OS 13 / API-33",
//               "batteryLevel": 0.8, "batteryStatus": "Discharging",
//               "gpuName": "Mali-G710", "gpuVendor": "ARM", "graphicsApi": "OpenGL ES 3.2",
//               "gpuMultiThreaded": true, "gpuMemory": 2048,
//               "processorType": "ARM64 FP ASIMD AES", "processorCount": 8, "systemMemory": 7680,
//               "brightness": 0.5, "culture": "en-US",
//               "brand": "google", "manufacturer": "Google", "apiVersion": "33",
//               "rooted": false, "emulator": false,
//               "cpuNameSource": "", "cpuName": "Tensor G2", "cpuVendor": "Google",
//               "cpuFrequencyMin": 300000, "cpuFrequencyMax": 2850000,
//               "ramFree": 2147483648, "storageFree": ..., "storageTotal": ...,
//               "sdFree": 0, "sdTotal": 0, "timeZone": "Europe/Berlin",
//               "carrier": "", "headphones": false }
//
// batteryLevel is 0..1, or -1 when unknown; memory sizes are megabytes (gpuMemory,
// systemMemory) or bytes (ramFree, storage*, sd*).
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class DeviceProfile;

enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

struct DeviceFacts {
    std::string model = "Google Pixel 7";
    std::string operatingSystem = "Android OS 13 / API-33";
    float batteryLevel = 0.8f;
    Engine::BatteryStatus batteryStatus = Engine::BatteryStatus::Discharging;
    std::string gpuName = "Mali-G710";
    std::string gpuVendor = "ARM";
    std::string graphicsApi = "OpenGL ES 3.2";
    bool gpuMultiThreaded = true;
    int gpuMemory = 2048;
    std::string processorType = "ARM64 FP ASIMD AES";
    int processorCount = 8;
    int systemMemory = 7680;
    float brightness = 0.5f;
    std::string culture = "en-US";

    std::string brand = "google";
    std::string manufacturer = "Google";
    std::string apiVersion = "33";
    bool rooted = false;
    bool emulator = false;
    std::string cpuNameSource;
    std::string cpuName = "Tensor G2";
    std::string cpuVendor = "Google";
    int cpuFrequencyMin = 300000;
    int cpuFrequencyMax = 2850000;
    uint64_t ramFree = 2147483648ull;
    uint64_t storageFree = 64424509440ull;
    uint64_t storageTotal = 128849018880ull;
    uint64_t sdFree = 0;
    uint64_t sdTotal = 0;
    std::string timeZone = "Europe/Berlin";
    std::string carrier;
    bool headphones = false;

    // Reads the "device" object (null: the defaults). On a fault returns nothing and sets `error` to a
    // message naming the source and the field.
    static std::optional<DeviceFacts> FromJson(const nlohmann::json* device, const std::string& source,
                                               std::string* error);
    static std::optional<DeviceFacts> FromDeviceProfile(const DeviceProfile& profile, std::string* error);
};

// The facts in use (the defaults until the host or a test sets others).
class SystemInfo {
public:
    static const DeviceFacts& Facts() { return s(); }
    static void SetFacts(DeviceFacts facts) { s() = std::move(facts); }
    static void Reset() { s() = DeviceFacts{}; }

    static const std::string& DeviceModel() { return s().model; }
    static const std::string& OperatingSystem() { return s().operatingSystem; }
    static float BatteryLevel() { return s().batteryLevel; }
    static Engine::BatteryStatus BatteryStatus() { return s().batteryStatus; }
    static const std::string& GraphicsDeviceName() { return s().gpuName; }
    static const std::string& GraphicsDeviceVendor() { return s().gpuVendor; }
    static const std::string& GraphicsDeviceVersion() { return s().graphicsApi; }
    static bool GraphicsMultiThreaded() { return s().gpuMultiThreaded; }
    static int GraphicsMemorySize() { return s().gpuMemory; }
    static const std::string& ProcessorType() { return s().processorType; }
    static int ProcessorCount() { return s().processorCount; }
    static int SystemMemorySize() { return s().systemMemory; }
    static float ScreenBrightness() { return s().brightness; }
    // The current culture's name ("en-US").
    static const std::string& CultureName() { return s().culture; }

private:
    static DeviceFacts& s() {
        static DeviceFacts facts;
        return facts;
    }
};

// "Unknown", "Charging", "Discharging", "NotCharging", "Full".
const char* BatteryStatusName(BatteryStatus status);

}  // namespace Engine
