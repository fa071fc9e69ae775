#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "contents/contents.h"

// Any bytes: reading either fails with a ReadError or gives a document whose written form reads
// back to the same document and the same text. The direct reader and writer are held against the
// tree: the direct reader never takes a text that the tree refuses and gives the tree's document
// where it takes one; the direct writer gives the tree's text byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto direct = contents::readContentsDirectly(text);
  contents::ContentsPtr contents;
  try {
    contents = contents::readContentsThroughTree(text);
  } catch (const contents::ReadError&) {
    if (direct != nullptr) std::abort();
    return 0;
  }
  if (direct != nullptr &&
      contents::compactContents(*direct) != contents::compactContents(*contents)) {
    std::abort();
  }
  const contents::Json tree = contents->toJson();
  const std::string written = contents::writeContents(*contents);
  if (written != contents::indentedText(tree)) std::abort();
  if (contents::compactContents(*contents) != contents::compactText(tree)) std::abort();
  const auto again = contents::readContents(written);
  if (contents::writeContents(*again) != written) std::abort();
  if (!again->sameJson(*contents)) std::abort();
  if (contents::compactContents(*again) != contents::compactContents(*contents)) std::abort();
  return 0;
}
