/*
 * Words the kind of a JSON value for messages such as "expected an array, got a string".
 */
#include "engine/assets/SettingsContext.h"

namespace Engine {

std::string SettingsContext::Describe(const SettingsJson& j) {
    switch (j.type()) {
        case SettingsJson::value_t::null:
            return "null";
        case SettingsJson::value_t::object:
            return "an object";
        case SettingsJson::value_t::array:
            return "an array";
        case SettingsJson::value_t::string:
            return "a string";
        case SettingsJson::value_t::boolean:
            return "a boolean";
        // The parser stores non-negative integers as unsigned and negative ones as signed; a
        // message has no use for the difference.
        case SettingsJson::value_t::number_integer:
        case SettingsJson::value_t::number_unsigned:
            return "an integer";
        case SettingsJson::value_t::number_float:
            return "a number with a fraction";
        // Reached by binary and discarded values.
        default:
            return "an unsupported value";
    }
}

}  // namespace Engine
