#pragma once
// Readable names of C++ types, for composition errors.
#include <string>
#include <typeinfo>

namespace engine {

std::string ReadableName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return ReadableName(typeid(T));
}

}  // namespace engine
