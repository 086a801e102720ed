#pragma once
#include <string>
#include <typeinfo>

namespace platform {

// Readable type names for error messages ("Metrics", not "7Metrics").
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

} // namespace platform
