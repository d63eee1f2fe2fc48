#pragma once
// The one rule for addresses that name content files, and the one place that
// turns an address into a file path. An address is a relative path of
// letters, digits, spaces and "_-.()/", at most 256 characters, without "..",
// "//" or a leading or trailing "/": no address from content can reach a file
// outside its content folder.
#include <string>
#include <string_view>

namespace Engine {

class ContentAddress {
public:
    static bool IsValid(std::string_view address);
    // <content>/<folder>/<address><extension>; empty when the address breaks the rule.
    static std::string File(std::string_view folder, std::string_view address,
                            std::string_view extension = ".json");
};

}  // namespace Engine
