#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace engine {

// The argument a named call carries: nothing, an int, a float or a string.
using MethodArg = std::variant<std::monostate, int, float, std::string>;

// Reads the argument as the type a bound method takes; a missing or mismatched argument gives
// that type's empty value (ints and floats convert into each other).
template <class A>
std::decay_t<A> ArgAs(const MethodArg& arg) {
  using T = std::decay_t<A>;
  if (auto* v = std::get_if<T>(&arg)) return *v;
  if constexpr (std::is_arithmetic_v<T>) {
    if (auto* i = std::get_if<int>(&arg)) return static_cast<T>(*i);
    if (auto* f = std::get_if<float>(&arg)) return static_cast<T>(*f);
  }
  return T{};
}

}  // namespace engine
