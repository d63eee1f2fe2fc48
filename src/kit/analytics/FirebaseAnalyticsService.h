#pragma once
// The Firebase back-end (priority the highest): checks Firebase's dependencies on
// the device and reports on a later frame. With the dependencies available it
// raises OnFirebaseDependenciesReady (once per process; remote configuration and
// the game's first-launch report wait for it), takes the default app, sets
// Firebase's log level from the kit's (Info -> Debug, Warning, Error), and
// reports Success through the main-thread queue, so it joins the fan-out a frame
// after the answer. Any other status logs "Could not resolve all Firebase
// dependencies: <status>" and reports Failed.
//
// Events go to Firebase Analytics with their parameters in order: 64- and 32-bit
// integers as integer parameters, 64-bit floats as floating ones, everything else
// (a 32-bit float included) as its invariant text. A blank name sends nothing.
#include <climits>
#include <memory>

#include "engine/core/Event.h"
#include "engine/vendor/FirebaseApp.h"
#include "kit/analytics/AbstractAnalyticsService.h"
#include "kit/analytics/FirebaseConstants.h"

namespace OrvantSDK {

class FirebaseAnalyticsService : public AbstractAnalyticsService {
public:
    using ServiceBases = ServiceBaseList<AbstractAnalyticsService>;

    static Engine::Event<>& OnFirebaseDependenciesReady();
    static bool FirebaseDependenciesReady();
    // Forgets the flag and the listeners (the host around a run, tests around each case).
    static void ResetStatics();

    std::string ServiceName() const override { return FirebaseConstants::ServiceName; }
    int Priority() const override { return INT_MAX; }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) override;

private:
    void OnDependenciesChecked(Engine::Vendor::FirebaseDependencyStatus status);

    // Ends the dependency answer's callback with the service.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace OrvantSDK
