/*
 * Demangles a type's runtime name through the C++ ABI, falling back to the raw name on failure;
 * the short name is cut from that result.
 */
#include "kit/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace OrvantSDK {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Drop template arguments' namespaces too: keep the part after the last "::" outside angle brackets.
    int depth = 0;
    size_t start = 0;
    // "A::B<C::D>" leaves start at 3 and gives "B<C::D>"; without "::" the whole name stays.
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace OrvantSDK
