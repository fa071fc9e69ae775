#pragma once

#include <cstdint>
#include <memory>

#include "contents/contents.h"
#include "cubit/list_edits.h"
#include "cubit/main_cubit.h"

// The steps of an edit that every slot contents screen shares: look up its slot, and put a
// changed slot back into a copy of the slot list of the current document.

// The slot at `slotIndex` of the current document, as its kind. The states lead only to slots of
// their own kind, so the cast always fits.
template <class Kind>
std::shared_ptr<const Kind> slotAt(const MainCubit& mainCubit, std::int64_t slotIndex) {
  return std::static_pointer_cast<const Kind>(mainCubit.contents()->slotContentsList[slotIndex]);
}

// The current document with `slot` in place of the entry at `slotIndex`.
inline contents::ContentsPtr withSlot(const MainCubit& mainCubit, std::int64_t slotIndex,
                                      contents::SlotContentsPtr slot) {
  const auto& contents = mainCubit.contents();
  return contents->copyWith({.slotContentsList = list_edits::replaced(
                                 contents->slotContentsList, static_cast<int>(slotIndex), std::move(slot))});
}
