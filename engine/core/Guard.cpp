#include "engine/core/Guard.h"

#include <exception>

#include "engine/core/Log.h"

namespace Engine {

void Guard::Report(const char* callback, std::string_view who) noexcept {
    try {
        std::string what;
        try {
            throw;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "unknown error";
        }
        if (who.empty())
            Log::Errorf("{} failed: {}", callback, what);
        else
            Log::Errorf("{} of {} failed: {}", callback, who, what);
    } catch (...) {
        // A failing log must not take the frame down either.
    }
}

}  // namespace Engine
