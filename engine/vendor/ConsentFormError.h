#pragma once
// An error the consent platform answers with.
#include <string>

namespace Engine::Vendor {

struct ConsentFormError {
    static constexpr int Internal = 1;
    static constexpr int Network = 2;
    static constexpr int InvalidOperation = 3;

    int ErrorCode = Internal;
    std::string Message;
};

}  // namespace Engine::Vendor
