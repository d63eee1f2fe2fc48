/*
 * Gives each consent status a fixed number and a text for display.
 */
#pragma once
// The consent platform's view of the player's consent.
namespace Engine::Vendor {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

inline const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        // Leaves the switch for the final return, which also covers a value outside the enum.
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace Engine::Vendor
