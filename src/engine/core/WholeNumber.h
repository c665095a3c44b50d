#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace engine {

// A number that is the whole text: no leading space, '+' or base prefix, nothing after it.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace engine
