#pragma once
// Forced crashes for testers' debug tools. ForceCrash writes one error line and
// ends the process (std::abort) unless a test installed a handler in its place.
#include <functional>

namespace Engine {

enum class ForcedCrashCategory { AccessViolation = 0, FatalError = 1, Abort = 2, PureVirtualFunction = 3 };

class Diagnostics {
public:
    using CrashHandler = std::function<void(ForcedCrashCategory)>;

    [[noreturn]] static void ForceCrash(ForcedCrashCategory category);
    // Tests: a handler that is called instead of ending the process (it must throw to leave ForceCrash).
    static void SetCrashHandler(CrashHandler handler);
};

}  // namespace Engine
