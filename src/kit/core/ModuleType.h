/*
 * Numbers the modules and gives the names that labels such as "AttModule" are built from. The
 * numbers matter: a std::map keyed by this type, like the observer's records, iterates in their
 * order.
 */
#pragma once
// The kit's modules, in start-up order.
#include <string>

namespace OrvantSDK {

enum class ModuleType { PrivacyPolicy = 0, Att = 1, Analytics = 2, Advertising = 3, WebPresenter = 4 };

inline const char* ModuleTypeName(ModuleType type) {
    switch (type) {
        case ModuleType::PrivacyPolicy:
            return "PrivacyPolicy";
        case ModuleType::Att:
            return "Att";
        case ModuleType::Analytics:
            return "Analytics";
        case ModuleType::Advertising:
            return "Advertising";
        case ModuleType::WebPresenter:
            return "WebPresenter";
    }
    return "Unknown";
}

}  // namespace OrvantSDK
