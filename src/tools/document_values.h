#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contents/contents.h"
#include "screens/location.h"
#include "screens/shown_fields.h"

// Every value of a document with the place where the editor shows it: what the problems list and
// find walk, and where a chosen result leads.
namespace tools {

// Where one value is: the location of its screen, and its field with the row of a list.
struct Spot : Location {
  const ShownField* field = nullptr;
  int row = -1;

  bool operator==(const Spot&) const = default;
};

struct Value {
  Spot spot;
  const std::string* text = nullptr;  // nullptr for a stay time
  std::int64_t number = 0;
};

// Calls `visit` for every value of `document`, in the order of the screens: home, standby,
// promotion, then each slot with its items. A false answer stops the walk. False when stopped.
bool forEachValue(const contents::Contents& document,
                  const std::function<bool(const Value&)>& visit);

// The value's place in the file: "slot_list[2].accompany_contents.place_list[0].poi".
std::string jsonPath(const Spot& spot);

// The value's place as the operator reads it, from the kind of slot down to the field:
// "전시안내 › 전시 해설 › 상설 전시 › 백자 달항아리 › TTS". Records without a name are
// counted: "지점 2".
std::string trail(const contents::Contents& document, const Spot& spot);

// True when the records that `spot` names are in `document`.
bool exists(const contents::Contents& document, const Spot& spot);

// The text at `spot` (a field's, or a list's entry); nullptr for a stay time and for a place that
// `document` does not have.
const std::string* textAt(const contents::Contents& document, const Spot& spot);

}  // namespace tools
