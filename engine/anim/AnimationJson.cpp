#include "engine/anim/AnimationJson.h"

#include <stdexcept>

namespace Engine::AnimationJson {
namespace {
[[noreturn]] void Wrong(const std::string& source, const char* field, const char* expected) {
    throw std::runtime_error(source + ": field '" + field + "' is not " + expected);
}
}  // namespace

void RequireObject(const nlohmann::json& j, const std::string& source, const char* what) {
    if (!j.is_object()) throw std::runtime_error(source + ": a " + what + " is not a JSON object");
}

std::string RequireString(const nlohmann::json& j, const char* field, const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) throw std::runtime_error(source + ": field '" + field + "' is missing");
    if (!it->is_string()) Wrong(source, field, "a text");
    return it->get<std::string>();
}

std::string OptionalString(const nlohmann::json& j, const char* field, const std::string& fallback,
                           const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    if (!it->is_string()) Wrong(source, field, "a text");
    return it->get<std::string>();
}

float OptionalFloat(const nlohmann::json& j, const char* field, float fallback, const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    if (!it->is_number()) Wrong(source, field, "a number");
    return it->get<float>();
}

int OptionalInt(const nlohmann::json& j, const char* field, int fallback, const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    if (!it->is_number_integer()) Wrong(source, field, "an integer");
    return it->get<int>();
}

bool OptionalBool(const nlohmann::json& j, const char* field, bool fallback, const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Wrong(source, field, "true or false");
    return it->get<bool>();
}

}  // namespace Engine::AnimationJson
