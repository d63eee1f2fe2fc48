#pragma once
// Readable names of C++ types for the kit's log lines: the full name
// ("OrvantSDK::Logger") and the short one without namespaces ("Logger").
#include <string>
#include <typeinfo>

namespace OrvantSDK {

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

}  // namespace OrvantSDK
