/*
 * Implements the platform interface with empty bodies, so code that holds an IZeptrixPlatform can
 * make the same calls in any order without touching Java. It stores nothing, so earlier calls have
 * no effect on later ones.
 */
#pragma once
// The Zeptrix platform for a device without the native plugin: every operation does
// nothing; the library version is fixed.
#include "kit/analytics/IZeptrixPlatform.h"

namespace ZeptrixSDK {

class ZeptrixDummy : public IZeptrixPlatform {
public:
    static constexpr const char* LibraryVersion = "dummy";

    void Init(const std::string&, const std::string&, const std::string&) override {}
    void EnableLog(const std::string&, bool) override {}
    void SetTrackingOptions(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    // All three overloads are declared because declaring just one would hide the base's others
    // from callers that use this type directly.
    void LogEvent(const std::string&, const std::string&, const std::string&, bool) override {}
    void SetAbProperties(const std::string&, const std::string&, const std::string&) override {}
    void ClearAbProperties(const std::string&) override {}
    void SetServer(const std::string&, const std::string&) override {}
    void SetMinTimeBetweenSessionsMillis(const std::string&, int64_t) override {}
    void SetLibraryName(const std::string&, const std::string&) override {}
    // The instance name is ignored: each client gets "dummy", which also shows up in a version log
    // line.
    std::string GetLibraryVersion(const std::string&) override { return LibraryVersion; }
    void SetCoppaEnabled(const std::string&, bool) override {}
};

}  // namespace ZeptrixSDK
