#pragma once
// Field readers for the animation assets: a missing optional field keeps its
// fallback, a wrong type throws std::runtime_error naming the file and the field.
#include <string>

#include <nlohmann/json.hpp>

namespace Engine::AnimationJson {

void RequireObject(const nlohmann::json& j, const std::string& source, const char* what);
std::string RequireString(const nlohmann::json& j, const char* field, const std::string& source);
std::string OptionalString(const nlohmann::json& j, const char* field, const std::string& fallback,
                           const std::string& source);
float OptionalFloat(const nlohmann::json& j, const char* field, float fallback, const std::string& source);
int OptionalInt(const nlohmann::json& j, const char* field, int fallback, const std::string& source);
bool OptionalBool(const nlohmann::json& j, const char* field, bool fallback, const std::string& source);

}  // namespace Engine::AnimationJson
