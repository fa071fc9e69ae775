#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A typed stay time: a whole number with blanks around it ignored, an optional sign, and
// hexadecimal after 0x. nullopt for anything else or a value beyond 64 bits; callers then keep
// the stored value.
std::optional<std::int64_t> parseStaySec(const std::string& text);
