#include "state/external_app_contents_state_cubit.h"

#include "cubit/main_cubit.h"
#include "state/slot_screen_steps.h"

using namespace contents;

ExternalAppContentsStateCubit::ExternalAppContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const ExternalAppContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      externalAppContents(slotAt<ExternalAppContents>(mainCubit, this->state->slotIndex)) {}

void ExternalAppContentsStateCubit::updateExternalAppContents(
    ExternalAppContents::Changes changes) {
  // From the current document: a callback may outlive the rebuild that its own commit caused.
  const auto slot = slotAt<ExternalAppContents>(mainCubit, state->slotIndex);
  storeSlot<ExternalAppContentsState>(*this, state->slotIndex, slot->copyWith(std::move(changes)));
}

void ExternalAppContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void ExternalAppContentsStateCubit::goExternalApp(std::int64_t index) {
  updateCubit(std::make_shared<ExternalAppState>(mainCubit.path(), state->slotIndex, index));
}
