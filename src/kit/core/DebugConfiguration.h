#pragma once
// The debug module's start-up hook (before the first scene): adds DebugInstaller.
namespace OrvantSDK {

class DebugConfiguration {
public:
    static void Configure();
};

}  // namespace OrvantSDK
