/*
 * Turns the consent object of a device profile into a ConsentPlatformProfile. Reading starts from
 * the defaults and overwrites the fields that are present; the first fault ends it with a message,
 * so a caller gets a whole profile or nothing.
 */
#include "engine/vendor/ConsentPlatformProfile.h"

#include <fmt/format.h>

#include "engine/device/DeviceProfile.h"

namespace Engine::Vendor {

std::optional<ConsentAnswer> ConsentAnswerFromName(std::string_view name) {
    // Compares against ConsentAnswerName, so the spellings live in one place. A new answer must be
    // added to this list too, or its name is not recognised. The match is exact: "Accept" gives
    // nothing.
    for (ConsentAnswer a :
         {ConsentAnswer::None, ConsentAnswer::Accept, ConsentAnswer::Refuse, ConsentAnswer::Close})
        if (name == ConsentAnswerName(a)) return a;
    return std::nullopt;
}

const char* ConsentAnswerName(ConsentAnswer answer) {
    switch (answer) {
        case ConsentAnswer::Accept:
            return "accept";
        case ConsentAnswer::Refuse:
            return "refuse";
        case ConsentAnswer::Close:
            return "close";
        case ConsentAnswer::None:
            break;
    }
    return "none";
}

std::optional<ConsentPlatformProfile> ConsentPlatformProfile::FromJson(const nlohmann::json* consent,
                                                                       const std::string& source,
                                                                       std::string* error) {
    ConsentPlatformProfile p;
    if (!consent) return p;
    auto fail = [&](const std::string& what) -> std::optional<ConsentPlatformProfile> {
        if (error) *error = fmt::format("device profile {}: {}", source, what);
        return std::nullopt;
    };
    if (!consent->is_object()) return fail("field 'consent' must be an object");
    // Each key is paired with a pointer into p, so the loop writes straight into the result. A key
    // that is present with a JSON null is not a boolean and counts as a fault; unknown keys are
    // ignored.
    for (auto [key, field] : {std::pair{"required", &p.required}, std::pair{"updateFails", &p.updateFails},
                              std::pair{"formLoadFails", &p.formLoadFails}}) {
        if (!consent->contains(key)) continue;
        if (!(*consent)[key].is_boolean())
            return fail(fmt::format("field 'consent.{}' must be true or false", key));
        *field = (*consent)[key].get<bool>();
    }
    if (consent->contains("answer")) {
        const auto& v = (*consent)["answer"];
        // The type is tested first because get<std::string> throws on a non-string. A number
        // therefore ends in the same message as an unknown name.
        auto answer = v.is_string() ? ConsentAnswerFromName(v.get<std::string>()) : std::nullopt;
        if (!answer)
            return fail("field 'consent.answer' must be \"none\", \"accept\", \"refuse\" or \"close\"");
        p.answer = *answer;
    }
    return p;
}

std::optional<ConsentPlatformProfile> ConsentPlatformProfile::FromDeviceProfile(const DeviceProfile& profile,
                                                                                std::string* error) {
    return FromJson(profile.Section("consent"), profile.Source(), error);
}

}  // namespace Engine::Vendor
