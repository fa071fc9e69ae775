/*
 * Parses typed stay-time text by trimming blanks, taking at most one sign and an optional 0x
 * prefix, then letting from_chars read the digits as an unsigned magnitude that is range-checked
 * against int64.
 */
#include "cubit/stay_time.h"

#include <cctype>
#include <charconv>

std::optional<std::int64_t> parseStaySec(const std::string& text) {
  auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  std::string_view literal(text.data() + begin, end - begin);

  bool negative = false;
  if (!literal.empty() && (literal.front() == '+' || literal.front() == '-')) {
    negative = literal.front() == '-';
    literal.remove_prefix(1);
  }
  int base = 10;
  // Size above 2 keeps a bare "0x" decimal: from_chars then reads only "0", and the full-length
  // check below rejects it.
  if (literal.size() > 2 && literal[0] == '0' && (literal[1] == 'x' || literal[1] == 'X')) {
    base = 16;
    literal.remove_prefix(2);
  }
  // from_chars would take a second sign; only digits may follow.
  if (literal.empty() || !std::isxdigit(static_cast<unsigned char>(literal.front())))
    return std::nullopt;

  // Parsed as unsigned so that the most negative value fits too.
  std::uint64_t magnitude = 0;
  const auto [last, error] =
      std::from_chars(literal.data(), literal.data() + literal.size(), magnitude, base);
  // Trailing characters such as "12s" and magnitudes past 64 bits both end here.
  if (error != std::errc() || last != literal.data() + literal.size()) return std::nullopt;
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(INT64_MAX);
  if (negative) {
    if (magnitude > kMax + 1) return std::nullopt;
    // "-9223372036854775808" gives kMax + 1, which has no positive int64 form, so it maps straight
    // to INT64_MIN instead of being negated.
    return magnitude == kMax + 1 ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}
