/*
 * Logs a forced crash, runs the installed handler if there is one, and aborts when that handler
 * returns.
 */
#include "engine/core/Diagnostics.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace Engine {
namespace {
// Built on first use, so static initializers may use it too.
Diagnostics::CrashHandler& Handler() {
    static Diagnostics::CrashHandler handler;
    return handler;
}
}  // namespace

void Diagnostics::ForceCrash(ForcedCrashCategory category) {
    Log::Errorf("Forced crash ({})", int(category));
    if (Handler()) Handler()(category);
    std::abort();
}

void Diagnostics::SetCrashHandler(CrashHandler handler) {
    Handler() = std::move(handler);
}

}  // namespace Engine
