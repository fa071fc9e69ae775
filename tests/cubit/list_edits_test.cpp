/*
 * Checks the pure list helpers and the stay-time parser with table-driven cases. The list_edits
 * helpers return new vectors: inserted and replaced at an index, moved to a target index, and
 * without a set of indexes given in any order. parseStaySec accepts a signed decimal or 0x
 * hexadecimal integer with surrounding whitespace. It returns nothing for fractions, blank text,
 * overflow, doubled signs, inner spaces, exponents and non-ASCII digits.
 */
#include "cubit/list_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "cubit/stay_time.h"

using Letters = std::vector<std::string>;

TEST(ListEdits, InsertReplaceMoveDelete) {
  const Letters abcd{"A", "B", "C", "D"};
  EXPECT_EQ(list_edits::inserted(Letters{}, 0, std::string("X")), Letters{"X"});
  EXPECT_EQ(list_edits::inserted(abcd, 4, std::string("X")), (Letters{"A", "B", "C", "D", "X"}));
  EXPECT_EQ(list_edits::replaced(abcd, 1, std::string("X")), (Letters{"A", "X", "C", "D"}));
  // The target index counts in the list before removal: A goes before old index 3 (D), giving B C
  // A D, and target 4 means after the last element.
  EXPECT_EQ(list_edits::moved(abcd, 0, 3), (Letters{"B", "C", "A", "D"}));
  EXPECT_EQ(list_edits::moved(abcd, 3, 0), (Letters{"D", "A", "B", "C"}));
  EXPECT_EQ(list_edits::moved(abcd, 0, 4), (Letters{"B", "C", "D", "A"}));
  EXPECT_EQ(list_edits::moved(abcd, 2, 2), abcd);
  EXPECT_EQ(list_edits::without(abcd, {0, 2}), (Letters{"B", "D"}));
  EXPECT_EQ(list_edits::without(abcd, {3, 1}), (Letters{"A", "C"}));
  EXPECT_EQ(list_edits::without(abcd, {0, 1, 2, 3}), Letters{});
}

TEST(StayTime, ReadsWholeNumbersAndRefusesTheRest) {
  const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
      {"7", 7},
      {" 7 ", 7},
      {"\t7\n", 7},
      {"-5", -5},
      {"+4", 4},
      {"-2", -2},
      {"0", 0},
      {"0x1A", 26},
      {"0X1f", 31},
      {"-0x10", -16},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"7.5", {}},
      {"1.5", {}},
      {"", {}},
      {"   ", {}},
      {"abc", {}},
      {"99999999999999999999", {}},
      {"9223372036854775808", {}},
      {"0x", {}},
      {"+-3", {}},
      {"--3", {}},
      {"3 4", {}},
      {"1e2", {}},
      {"0x-1", {}},
      {"+", {}},
      {"x1", {}},
      {"١٢", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseStaySec(text), expected) << text;
}
