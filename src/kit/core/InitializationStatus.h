/*
 * Defines the start-up outcomes and their display names; None means there is no result yet, and a
 * number outside the four values gives "Unknown" instead of failing.
 */
#pragma once
// A service's (or a services initialiser's) start-up result.
namespace OrvantSDK {

enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3 };

inline const char* InitializationStatusName(InitializationStatus status) {
    switch (status) {
        case InitializationStatus::None:
            return "None";
        case InitializationStatus::Success:
            return "Success";
        case InitializationStatus::Failed:
            return "Failed";
        case InitializationStatus::Warning:
            return "Warning";
    }
    return "Unknown";
}

}  // namespace OrvantSDK
