#pragma once
// The kit's resource folder and ad network service names.
namespace OrvantSDK {

class OrvantConstants {
public:
    static constexpr const char* ResourcesFolder = "Orvant";
    static constexpr const char* ResourcesPath = "Resources/Orvant";
    static constexpr const char* IronSourceServiceName = "IronSource";
    static constexpr const char* AppLovinServiceName = "AppLovin";
    static constexpr const char* EditorServiceName = "Editor";
};

}  // namespace OrvantSDK
