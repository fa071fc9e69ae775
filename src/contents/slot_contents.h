#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contents/json_text.h"

namespace contents {

// One entry of the slot list: a kind with a name, an icon and a list of its own.
class SlotContents {
 public:
  SlotContents(std::string name, std::string icon) : name(std::move(name)), icon(std::move(icon)) {}
  virtual ~SlotContents() = default;

  // The JSON key under which the kind is stored in the slot list ("accompany_contents", ...).
  virtual std::string_view getTypeName() const = 0;
  // The Korean label of the kind in lists ("동행안내", ...).
  virtual std::string_view getTypeDisplayName() const = 0;
  // The kind's own object: "name", "icon", then the list.
  virtual Json toJson() const = 0;
  // The same object, written straight into the text.
  virtual void writeTo(JsonWriter& out) const = 0;
  // True when both give the same compact text.
  virtual bool sameJson(const SlotContents& other) const = 0;

  std::string name;
  std::string icon;
};

using SlotContentsPtr = std::shared_ptr<const SlotContents>;

}  // namespace contents
