#pragma once
// Writes property maps as compact JSON text, the form in which analytics
// clients receive them:
// - an object per map, keys in map order, no white space;
// - texts in double quotes; the quote, the backslash, backspace, form feed, line
//   feed, carriage return and tab escaped by a backslash; every other character
//   outside 32..126 (controls, DEL, every non-ASCII character) as \u and four
//   lower-case hex digits, characters beyond U+FFFF as a surrogate pair; a byte
//   that is not part of valid UTF-8 as \ufffd;
// - integers in decimal; floats in the shortest text that reads back to the same
//   value of their width (32 or 64 bits), with a point; non-finite floats and
//   absent values (and an absent map) as null; booleans as true and false;
//   nested maps as objects.
#include <string>
#include <string_view>

#include "kit/analytics/PropertyMap.h"

namespace OrvantSDK {

class JsonWriter {
public:
    static std::string Write(const PropertyMap& map);
    // An absent map is null.
    static std::string Write(const PropertyMap* map);
    static std::string Write(const PropertyMap::Value& value);

    static void AppendMap(std::string& out, const PropertyMap& map);
    static void AppendValue(std::string& out, const PropertyMap::Value& value);
    static void AppendString(std::string& out, std::string_view text);
    // The shortest round-trip text of a finite float ("0.1", "1", "1e+20"); non-finite ones give "".
    static std::string FloatText(float value);
    static std::string FloatText(double value);
};

}  // namespace OrvantSDK
