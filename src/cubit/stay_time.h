#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A typed stay time: a whole number with blanks around it ignored, an optional sign, and
// hexadecimal after 0x. nullopt for anything else or a value beyond 64 bits; callers then keep
// the stored value.
std::optional<std::int64_t> parseStaySec(const std::string& text);

// The stay time that a typed text stores: its value, or `stored` when it is no whole number.
inline std::int64_t typedStaySec(const std::string& text, std::int64_t stored) {
  return parseStaySec(text).value_or(stored);
}
