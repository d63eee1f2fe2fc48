#pragma once
// A module that its mediation service starts once the mediation SDK is ready.
namespace OrvantSDK {

class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

}  // namespace OrvantSDK
