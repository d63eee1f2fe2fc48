#pragma once
// One analytics back-end's service: it starts like any kit service and sends
// named events with an optional property map to its outside client.
#include <string>

#include "kit/analytics/PropertyMap.h"
#include "kit/core/IInitializable.h"
#include "kit/core/ServiceBases.h"

namespace OrvantSDK {

class IAnalytics : public virtual IInitializable {
public:
    using ServiceBases = ServiceBaseList<IInitializable>;
    // "Zeptrix", "Firebase", "AppsFlyer", "AppMetrica", "GameAnalytics" or "Facebook".
    virtual std::string ServiceName() const = 0;
    // properties may be null (none); back-ends treat none and empty alike unless they say otherwise.
    virtual void SendEvent(const std::string& eventName, const PropertyMap* properties = nullptr) = 0;
};

}  // namespace OrvantSDK
