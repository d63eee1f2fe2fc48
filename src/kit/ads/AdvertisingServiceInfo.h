#pragma once
// A started mediation and its module of one ad type.
#include <memory>

#include "kit/ads/IAdvertisingService.h"

namespace OrvantSDK {

template <class T>
struct AdvertisingServiceInfo {
    std::shared_ptr<IAdvertisingService> advertisingService;
    std::shared_ptr<T> controlledElement;
};

}  // namespace OrvantSDK
