#include "contents/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace utf8 {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t sequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  const std::ptrdiff_t left = end - p;
  if (c >= 0xC2 && c <= 0xDF) return left >= 2 && continuation(p[1]) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3 || !continuation(p[1]) || !continuation(p[2])) return 0;
    // E0 would be overlong below A0; ED would be a surrogate from A0.
    if (c == 0xE0 && p[1] < 0xA0) return 0;
    if (c == 0xED && p[1] > 0x9F) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4 || !continuation(p[1]) || !continuation(p[2]) || !continuation(p[3])) return 0;
    // F0 would be overlong below 90; F4 would pass U+10FFFF from 90.
    if (c == 0xF0 && p[1] < 0x90) return 0;
    if (c == 0xF4 && p[1] > 0x8F) return 0;
    return 4;
  }
  return 0;
}

bool valid(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while (p != end) {
    // Most of a content file is ASCII: eight bytes at a time while no high bit is set.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if (word & 0x8080808080808080u) break;
      p += 8;
    }
    if (p == end) break;
    const std::size_t length = sequenceLength(p, end);
    if (length == 0) return false;
    p += length;
  }
  return true;
}

namespace {

// The code point of the well-formed sequence of `length` bytes at `p`.
char32_t decode(const unsigned char* p, std::size_t length) {
  if (length == 1) return p[0];
  char32_t point = p[0] & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (p[i] & 0x3F);
  return point;
}

bool hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Calls `each(p, length, code point)` for every character; an invalid byte has length 1 and the
// code point U+FFFFFFFF.
template <typename Each>
void forEachCharacter(std::string_view text, Each each) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  while (p != end) {
    const std::size_t length = sequenceLength(p, end);
    if (length == 0) {
      each(p, 1, char32_t(0xFFFFFFFF));
      ++p;
    } else {
      each(p, length, decode(p, length));
      p += length;
    }
  }
}

}  // namespace

bool hasHiddenCharacters(std::string_view text) {
  bool found = false;
  forEachCharacter(
      text, [&](const unsigned char*, std::size_t, char32_t c) { found = found || hidden(c); });
  return found;
}

std::string shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  forEachCharacter(text, [&](const unsigned char* p, std::size_t length, char32_t c) {
    char escape[16];
    if (c == 0xFFFFFFFF) {
      std::snprintf(escape, sizeof escape, "<0x%02X>", static_cast<unsigned>(*p));
    } else if (c == '\n') {
      std::strcpy(escape, "\\n");
    } else if (c == '\r') {
      std::strcpy(escape, "\\r");
    } else if (c == '\t') {
      std::strcpy(escape, "\\t");
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
    } else if (hidden(c)) {
      std::snprintf(escape, sizeof escape, "<U+%04X>", static_cast<unsigned>(c));
    } else {
      out.append(reinterpret_cast<const char*>(p), length);
      return;
    }
    out += escape;
  });
  return out;
}

}  // namespace utf8
