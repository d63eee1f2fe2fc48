/*
 * Checks an address against a list of allowed characters and shapes, then joins it to the content
 * path, folder and extension.
 */
#include "engine/core/ContentAddress.h"

#include "engine/core/Application.h"

namespace Engine {

bool ContentAddress::IsValid(std::string_view address) {
    // Refusing an empty address first is also what allows front() and back() below.
    if (address.empty() || address.size() > 256) return false;
    if (address.front() == '/' || address.back() == '/') return false;
    // Two dots in a row are refused anywhere, so "a..b" fails as well.
    if (address.find("..") != std::string_view::npos || address.find("//") != std::string_view::npos)
        return false;
    for (unsigned char ch : address) {
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                  ch == ' ' || ch == '_' || ch == '-' || ch == '.' || ch == '(' || ch == ')' || ch == '/';
        if (!ok) return false;
    }
    return true;
}

std::string ContentAddress::File(std::string_view folder, std::string_view address,
                                 std::string_view extension) {
    // With the content path "content", the folder "levels" and the address "forest/01" give
    // "content/levels/forest/01.json".
    if (!IsValid(address)) return {};
    std::string path = Application::ContentPath();
    path += '/';
    path += folder;
    path += '/';
    path += address;
    path += extension;
    return path;
}

}  // namespace Engine
