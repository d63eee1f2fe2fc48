#pragma once
// The outcome an ad event carries, and what a show or hide request answers.
#include <functional>
#include <string>

namespace OrvantSDK {

enum class AdActionResultType {
    Unknown = -1,
    Error = 0,
    Success = 1,
    Skip = 2,
    NoInternet = 3,
    NotAvailable = 4
};

// The answer to a show or hide request; may be empty.
using AdActionCallback = std::function<void(AdActionResultType)>;

inline std::string ToString(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::Unknown:
            return "Unknown";
        case AdActionResultType::Error:
            return "Error";
        case AdActionResultType::Success:
            return "Success";
        case AdActionResultType::Skip:
            return "Skip";
        case AdActionResultType::NoInternet:
            return "NoInternet";
        case AdActionResultType::NotAvailable:
            return "NotAvailable";
    }
    return std::to_string(int(result));
}

}  // namespace OrvantSDK
