#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "contents/contents.h"

// Any bytes: reading either fails with a ReadError or gives a document whose written form reads
// back to the same document and the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto contents = contents::readContents(text);
    const std::string written = contents::writeContents(*contents);
    const auto again = contents::readContents(written);
    if (contents::writeContents(*again) != written) std::abort();
    if (!again->sameJson(*contents)) std::abort();
    if (contents::compactContents(*again) != contents::compactContents(*contents)) std::abort();
  } catch (const contents::ReadError&) {
  }
  return 0;
}
