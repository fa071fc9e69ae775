#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "cubit/slot_edit.h"
#include "cubit/state_cubit.h"

// The last step of every edit on the screens of a slot and of its items: the document gets the
// changed slot, then the same screen is published again with the same indexes.
template <class State, class... ItemIndex>
void storeSlot(StateCubit& cubit, std::int64_t slotIndex, contents::SlotContentsPtr slot,
               ItemIndex... itemIndex) {
  cubit.updateContents(withSlot(cubit.mainCubit, slotIndex, std::move(slot)));
  cubit.updateCubit(std::make_shared<State>(cubit.mainCubit.path(), slotIndex, itemIndex...));
}
