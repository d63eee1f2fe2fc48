/*
 * Reads typed fields from JSON for the animation parsers and reports problems as exceptions naming
 * the source and the field. An optional field falls back only when it is absent; a present value
 * of the wrong type, null included, throws. Callers should run RequireObject first, because a
 * lookup in a non-object finds nothing and would pass for a missing field.
 */
#include "engine/anim/AnimationJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Engine::AnimationJson {
namespace {
// Never returns, so the readers can go straight on to convert the value after their check.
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
    double v = it->get<double>();
    // Checked as a double before narrowing, since converting an out-of-range value to float is
    // undefined: 1e39 is refused. Writing the test as a negated "<=" also refuses NaN, for which
    // every comparison is false.
    if (!(std::fabs(v) <= double(std::numeric_limits<float>::max())))
        Wrong(source, field, "a number in range");
    return float(v);
}

int OptionalInt(const nlohmann::json& j, const char* field, int fallback, const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    // A number written with a fraction, such as 2.0, is stored as floating point and refused here.
    if (!it->is_number_integer()) Wrong(source, field, "an integer");
    // Unsigned values are compared as unsigned, because a huge one read as int64_t could turn
    // negative and slip past the upper limit. 3000000000 fails in the first branch, -3000000000
    // against the lower limit in the second.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                 : (it->get<int64_t>() > std::numeric_limits<int>::max() ||
                                    it->get<int64_t>() < std::numeric_limits<int>::min()))
        Wrong(source, field, "an integer in range");
    return it->get<int>();
}

bool OptionalBool(const nlohmann::json& j, const char* field, bool fallback, const std::string& source) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    // Numbers are not converted: 0 or 1 in place of false or true is an error.
    if (!it->is_boolean()) Wrong(source, field, "true or false");
    return it->get<bool>();
}

}  // namespace Engine::AnimationJson
