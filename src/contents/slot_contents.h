#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "contents/json_text.h"
#include "contents/record.h"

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

 protected:
  SlotContents(const SlotContents&) = default;
  SlotContents(SlotContents&&) = default;
};

using SlotContentsPtr = std::shared_ptr<const SlotContents>;

// What every kind does the same way, by its fields(), kTypeName and kDisplayName.
template <class Kind>
class SlotKind : public SlotContents {
 public:
  static std::shared_ptr<const Kind> fromJson(const Json& value, const std::string& where) {
    return record::fromTree<Kind>(value, where);
  }
  // A template, so that Kind::Changes is named only where Kind is complete.
  template <class Self = Kind>
  std::shared_ptr<const Self> copyWith(typename Self::Changes changes) const {
    return std::make_shared<const Self>(record::copied(self(), std::move(changes)));
  }

  std::string_view getTypeName() const override { return Kind::kTypeName; }
  std::string_view getTypeDisplayName() const override { return Kind::kDisplayName; }
  // Defined below, outside the class: each kind's header declares its SlotKind an extern
  // template, so these and all they call are compiled once, in contents.cpp, and not again in
  // every file that makes a slot contents.
  Json toJson() const override;
  void writeTo(JsonWriter& out) const override;
  bool sameJson(const SlotContents& other) const override;

 protected:
  SlotKind() : SlotContents({}, {}) {}
  SlotKind(std::string name, std::string icon) : SlotContents(std::move(name), std::move(icon)) {}

 private:
  const Kind& self() const { return static_cast<const Kind&>(*this); }
};

template <class Kind>
Json SlotKind<Kind>::toJson() const {
  return record::toTree(self());
}
template <class Kind>
void SlotKind<Kind>::writeTo(JsonWriter& out) const {
  record::write(self(), out);
}
template <class Kind>
bool SlotKind<Kind>::sameJson(const SlotContents& other) const {
  const auto* o = dynamic_cast<const Kind*>(&other);
  return o != nullptr && record::same(self(), *o);
}

}  // namespace contents
