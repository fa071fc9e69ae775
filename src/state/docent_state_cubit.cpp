#include "state/docent_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"

using namespace contents;

DocentStateCubit::DocentStateCubit(MainCubit& mainCubit, std::shared_ptr<const DocentState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      docent(slotAt<DocentContents>(mainCubit, this->state->slotIndex)
                 ->docentList[this->state->docentIndex]) {}

void DocentStateCubit::updateDocent(Docent::Changes changes) {
  const auto slot = slotAt<DocentContents>(mainCubit, state->slotIndex);
  const auto docentList = list_edits::replaced(
      slot->docentList, static_cast<int>(state->docentIndex), docent->copyWith(std::move(changes)));
  updateContents(withSlot(mainCubit, state->slotIndex, slot->copyWith({.docentList = docentList})));
  updateCubit(std::make_shared<DocentState>(state->slotIndex, state->docentIndex));
}

void DocentStateCubit::goPrev() {
  updateCubit(std::make_shared<DocentContentsState>(mainCubit.path(), state->slotIndex));
}

void DocentStateCubit::goPoint(std::int64_t index) {
  updateCubit(
      std::make_shared<PointState>(mainCubit.path(), state->slotIndex, state->docentIndex, index));
}
