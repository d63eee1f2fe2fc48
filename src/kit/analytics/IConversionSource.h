#pragma once
// Something that delivers attribution conversion data (the AppsFlyer listener).
#include <string>

#include "engine/core/Event.h"
#include "kit/analytics/PropertyMap.h"

namespace OrvantSDK {

class IConversionSource {
public:
    virtual ~IConversionSource() = default;
    virtual Engine::Event<IConversionSource*, const PropertyMap&>& OnConversionDataReceived() = 0;
    virtual std::string ServiceName() const = 0;
};

}  // namespace OrvantSDK
