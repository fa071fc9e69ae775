#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contents/contents.h"
#include "contents/record.h"
#include "cubit/list_edits.h"
#include "screens/location.h"

// Where a screen's record lies in the document, for any location of that screen: how to find it,
// how to put a changed one back (rebuilding the records above it from that same document), and
// its place in the file. A path is made once; a location gives it its indexes at each use, so an
// edit never starts from a record that an earlier edit replaced.
template <class T>
struct RecordPath {
  using Ptr = std::shared_ptr<const T>;

  // The record at `at`; nullptr where the document has none (an index past its list, a slot of
  // another kind, a place without a page).
  std::function<const T*(const contents::Contents&, const Location&)> find;
  // `document` with `record` at `at`, which must exist.
  std::function<contents::ContentsPtr(const contents::ContentsPtr&, const Location&, Ptr)> put;
  // The record's place in the file: "slot_list[2].accompany_contents.place_list[0]".
  std::function<std::string(const Location&)> json;
  // The same record found in the record above it (`parent`, of the type of the path it was made
  // from; the document for a slot), so that a walk over the whole document takes one step a
  // record instead of starting from the top each time. Empty for the document itself.
  std::function<const T*(const void* parent, const Location&)> fromParent;
  // For an entry of a list: the index of the location that picks it, and the length of its list
  // in `parent`.
  int Location::*index = nullptr;
  std::function<std::size_t(const void* parent)> count;

  // The entries of `list` of this record, picked by `index`.
  template <class Item>
  RecordPath<Item> item(std::vector<std::shared_ptr<const Item>> T::*list,
                        int Location::*index) const {
    const auto entry = [list, index](const void* parent, const Location& at) -> const Item* {
      const auto& all = static_cast<const T*>(parent)->*list;
      const int i = at.*index;
      return i < 0 || static_cast<std::size_t>(i) >= all.size() ? nullptr : all[i].get();
    };
    const std::string key(contents::record::keyOf<T>(list));
    return {
        .find = [*this, entry](const contents::Contents& document,
                               const Location& at) -> const Item* {
          const T* parent = find(document, at);
          return parent == nullptr ? nullptr : entry(parent, at);
        },
        .put =
            [*this, list, index](const contents::ContentsPtr& document, const Location& at,
                                 std::shared_ptr<const Item> item) {
              const T& parent = *find(*document, at);
              return put(document, at,
                         with(parent, list,
                              list_edits::replaced(parent.*list, at.*index, std::move(item))));
            },
        .json =
            [*this, key, index](const Location& at) {
              return json(at) + "." + key + "[" + std::to_string(at.*index) + "]";
            },
        .fromParent = entry,
        .index = index,
        .count =
            [list](const void* parent) { return (static_cast<const T*>(parent)->*list).size(); }};
  }

  // The record held in `field` of this record (a place's page, the standby contents).
  template <class Child>
  RecordPath<Child> member(std::shared_ptr<const Child> T::*field) const {
    const auto held = [field](const void* parent, const Location&) -> const Child* {
      return (static_cast<const T*>(parent)->*field).get();
    };
    const std::string key(contents::record::keyOf<T>(field));
    return {.find = [*this, held](const contents::Contents& document,
                                  const Location& at) -> const Child* {
              const T* parent = find(document, at);
              return parent == nullptr ? nullptr : held(parent, at);
            },
            .put =
                [*this, field](const contents::ContentsPtr& document, const Location& at,
                               std::shared_ptr<const Child> child) {
                  return put(document, at, with(*find(*document, at), field, std::move(child)));
                },
            .json =
                [*this, key](const Location& at) {
                  const std::string above = json(at);
                  return above.empty() ? key : above + "." + key;
                },
            .fromParent = held,
            .index = nullptr,
            .count = {}};
  }

  // A copy of `record` with `value` in `field`.
  template <class Field>
  static Ptr with(const T& record, Field T::*field, Field value) {
    auto copy = std::make_shared<T>(record);
    copy.get()->*field = std::move(value);
    return copy;
  }
};

// The document itself.
inline RecordPath<contents::Contents> documentPath() {
  return {.find = [](const contents::Contents& document, const Location&) { return &document; },
          .put = [](const contents::ContentsPtr&, const Location&,
                    contents::ContentsPtr changed) { return changed; },
          .json = [](const Location&) { return std::string(); },
          .fromParent = {},
          .index = nullptr,
          .count = {}};
}

// The slot contents picked by the location's slot, as its kind: the slot of another kind is none.
template <class Kind>
RecordPath<Kind> slotPath() {
  // The kind is told by its name: cheaper than a cast, and a walk asks it of every slot.
  const auto slotIn = [](const void* document, const Location& at) -> const Kind* {
    const auto& all = static_cast<const contents::Contents*>(document)->slotContentsList;
    if (at.slot < 0 || static_cast<std::size_t>(at.slot) >= all.size()) return nullptr;
    const contents::SlotContents* slot = all[at.slot].get();
    return slot->getTypeName() == Kind::kTypeName ? static_cast<const Kind*>(slot) : nullptr;
  };
  return {.find = [slotIn](const contents::Contents& document,
                           const Location& at) { return slotIn(&document, at); },
          .put =
              [](const contents::ContentsPtr& document, const Location& at,
                 std::shared_ptr<const Kind> slot) {
                return document->copyWith({.slotContentsList = list_edits::replaced(
                                               document->slotContentsList, at.slot,
                                               contents::SlotContentsPtr(std::move(slot)))});
              },
          .json =
              [](const Location& at) {
                return "slot_list[" + std::to_string(at.slot) + "]." + std::string(Kind::kTypeName);
              },
          .fromParent = slotIn,
          .index = &Location::slot,
          .count =
              [](const void* document) {
                return static_cast<const contents::Contents*>(document)->slotContentsList.size();
              }};
}
