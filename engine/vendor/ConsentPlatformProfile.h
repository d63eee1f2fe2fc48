#pragma once
// How the consent platform stand-in answers: the "consent" object of the device
// profile (`jolvo play --profile FILE`). Every key is optional:
//
//   "consent": { "required": true, "updateFails": false, "formLoadFails": false,
//                "answer": "none" }
//
// required: the phone is in a region where consent is asked (else the status is
// NotRequired after an update). updateFails / formLoadFails: the information
// update / the form load answer with an error (both also fail offline). answer:
// how the player answers every consent form shown: "accept", "refuse", "close"
// (the form is closed without a choice) or "none" (the form waits until the
// input script or a test answers it).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace Engine {
class DeviceProfile;
}

namespace Engine::Vendor {

enum class ConsentAnswer { None, Accept, Refuse, Close };

// "none", "accept", "refuse", "close"; nothing for another text.
std::optional<ConsentAnswer> ConsentAnswerFromName(std::string_view name);
const char* ConsentAnswerName(ConsentAnswer answer);

struct ConsentPlatformProfile {
    bool required = true;
    bool updateFails = false;
    bool formLoadFails = false;
    ConsentAnswer answer = ConsentAnswer::None;

    // Reads the "consent" object (null: the defaults). On a fault returns nothing and sets `error` to a
    // message naming the source and the field.
    static std::optional<ConsentPlatformProfile> FromJson(const nlohmann::json* consent,
                                                          const std::string& source, std::string* error);
    static std::optional<ConsentPlatformProfile> FromDeviceProfile(const DeviceProfile& profile,
                                                                   std::string* error);
};

}  // namespace Engine::Vendor
