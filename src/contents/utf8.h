#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace utf8 {

// Length of the well-formed UTF-8 sequence that starts at `p` (1 to 4), or 0 when the bytes there
// are not one: overlong forms, surrogates, code points above U+10FFFF and cut-off sequences all
// give 0. `p` must be before `end`.
std::size_t sequenceLength(const unsigned char* p, const unsigned char* end);

// True when the whole text is well-formed UTF-8.
bool valid(std::string_view text);

// True when `text` holds a character that hides or fakes what is shown around it: a control
// character (C0, DEL, C1) or a mark that turns or separates lines (bidirectional controls,
// U+2028, U+2029).
bool hasHiddenCharacters(std::string_view text);

// `text` as it may be shown or printed: C0 controls and DEL as JSON escapes ("\u0000", "\n"),
// the other characters of hasHiddenCharacters as "<U+202E>"; everything else as it is. Invalid
// bytes show as "<0xFF>". A name with a NUL is then shown whole, a line break cannot split a
// message, and a right-to-left mark cannot turn a line.
std::string shown(std::string_view text);

// Eight bytes (as loaded by memcpy) that a JSON text passes through unchanged: true when none of
// them is a quote, a backslash, a control character or part of a multi-byte sequence.
inline bool plainJsonBytes(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t highs = 0x8080808080808080u;
  // Whether any byte of `v` is zero (or, with the same trick, below `n`).
  const auto below = [](std::uint64_t v, std::uint64_t n) { return (v - ones * n) & ~v & highs; };
  return ((word & highs) | below(word, 0x20) | below(word ^ (ones * '"'), 1) |
          below(word ^ (ones * '\\'), 1)) == 0;
}

}  // namespace utf8
