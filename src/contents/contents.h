#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "contents/json_text.h"
#include "contents/promote_contents.h"
#include "contents/slot_contents.h"
#include "contents/stand_by_contents.h"

namespace contents {

struct Contents;
using ContentsPtr = std::shared_ptr<const Contents>;

// The document: a logo, the slot list, the standby part and the promotion part. Its fields give
// copyWith and the comparison; reading and writing are its own, for the slot list's kinds, the
// parts that a missing key gives by default and "version".
struct Contents : Record<Contents> {
  std::string logoImage;
  std::vector<SlotContentsPtr> slotContentsList;
  StandByContentsPtr standByContents;
  PromoteContentsPtr promoteContents;

  struct Changes {
    std::optional<std::string> logoImage;
    std::optional<std::vector<SlotContentsPtr>> slotContentsList;
    std::optional<StandByContentsPtr> standByContents;
    std::optional<PromoteContentsPtr> promoteContents;
  };
  static constexpr auto fields() {
    return std::tuple{
        field("logo_image", &Contents::logoImage, &Changes::logoImage),
        field("slot_list", &Contents::slotContentsList, &Changes::slotContentsList),
        field("standby_contents", &Contents::standByContents, &Changes::standByContents),
        field("promote_contents", &Contents::promoteContents, &Changes::promoteContents),
    };
  }

  // Throws ReadError at the first fault.
  static ContentsPtr fromJson(const Json& value);
  // The slot list of a top-level object.
  static std::vector<SlotContentsPtr> fromSlotContents(const Json& value);
  Json toJson() const;
  // The same object, written straight into the text.
  void writeTo(JsonWriter& out) const;
};

// The constant empty document.
const ContentsPtr& defaultContents();

// Reads a whole content file's text: JSON syntax, top-level object, every record. Throws ReadError
// at the first fault.
ContentsPtr readContents(std::string_view text);
// The two ways that readContents takes. Straight from the text into the records, keeping no tree:
// nullptr for a text with any fault (it never takes one that the tree reader refuses) and for the
// rare texts that need the tree's rules. Through a whole JSON tree, slower, with the fault's place
// and kind in the ReadError.
ContentsPtr readContentsDirectly(std::string_view text);
ContentsPtr readContentsThroughTree(std::string_view text);
// One element of the slot list, `{"accompany_contents": {...}}`, read as the file's reader reads
// it; `where` names its place in the faults.
SlotContentsPtr readSlotContents(const Json& element, const std::string& where);
// The slot list's array as the file writes it: each slot contents as {"kind": {...}}.
void writeSlotList(const std::vector<SlotContentsPtr>& slots, JsonWriter& out);
// The file's text of a document.
std::string writeContents(const Contents& contents);
// The compact text of a document, for comparison only.
std::string compactContents(const Contents& contents);

}  // namespace contents
