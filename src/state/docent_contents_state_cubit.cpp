#include "state/docent_contents_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"

using namespace contents;

DocentContentsStateCubit::DocentContentsStateCubit(MainCubit& mainCubit,
                                                   std::shared_ptr<const DocentContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      docentContents(slotAt<DocentContents>(mainCubit, this->state->slotIndex)) {}

void DocentContentsStateCubit::updateDocentContents(DocentContents::Changes changes) {
  updateContents(
      withSlot(mainCubit, state->slotIndex, docentContents->copyWith(std::move(changes))));
  updateCubit(std::make_shared<DocentContentsState>(mainCubit.path(), state->slotIndex));
}

void DocentContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void DocentContentsStateCubit::goDocent(std::int64_t index) {
  updateCubit(std::make_shared<DocentState>(state->slotIndex, index));
}
