#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "contents/contents.h"
#include "cubit/list_edits.h"

// Where a record lies in the document: how to find it in a document, and how to put a changed
// one back, rebuilding the records above it from that same document. Edits go through a path at
// the moment they are made, so an edit never starts from a record that an earlier edit replaced.
template <class T>
struct RecordPath {
  using Ptr = std::shared_ptr<const T>;

  std::function<Ptr(const contents::ContentsPtr&)> find;
  std::function<contents::ContentsPtr(const contents::ContentsPtr&, Ptr)> put;

  // The entry `index` of the list `list` of this record.
  template <class Item>
  RecordPath<Item> item(std::vector<std::shared_ptr<const Item>> T::*list,
                        std::int64_t index) const {
    const auto i = static_cast<std::size_t>(index);
    return {
        [*this, list, i](const contents::ContentsPtr& document) {
          return (*find(document).*list)[i];
        },
        [*this, list, i](const contents::ContentsPtr& document, std::shared_ptr<const Item> item) {
          return put(document, with(*find(document), list,
                                    list_edits::replaced(*find(document).*list, static_cast<int>(i),
                                                         std::move(item))));
        }};
  }

  // The record held in `member` of this record (a place's page).
  template <class Child>
  RecordPath<Child> member(std::shared_ptr<const Child> T::*field) const {
    return {
        [*this, field](const contents::ContentsPtr& document) { return *find(document).*field; },
        [*this, field](const contents::ContentsPtr& document, std::shared_ptr<const Child> child) {
          return put(document, with(*find(document), field, std::move(child)));
        }};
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
  return {[](const contents::ContentsPtr& document) { return document; },
          [](const contents::ContentsPtr&, contents::ContentsPtr changed) { return changed; }};
}

// The slot contents at `index`, as its kind: the states lead only to slots of their own kind.
template <class Kind>
RecordPath<Kind> slotPath(std::int64_t index) {
  const auto i = static_cast<std::size_t>(index);
  return {[i](const contents::ContentsPtr& document) {
            return std::static_pointer_cast<const Kind>(document->slotContentsList[i]);
          },
          [i](const contents::ContentsPtr& document, std::shared_ptr<const Kind> slot) {
            return document->copyWith({.slotContentsList = list_edits::replaced(
                                           document->slotContentsList, static_cast<int>(i),
                                           contents::SlotContentsPtr(std::move(slot)))});
          }};
}
