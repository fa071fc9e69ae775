#include "state/external_app_state_cubit.h"

#include "cubit/main_cubit.h"
#include "state/slot_screen_steps.h"

using namespace contents;

ExternalAppStateCubit::ExternalAppStateCubit(MainCubit& mainCubit,
                                             std::shared_ptr<const ExternalAppState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      externalApp(slotAt<ExternalAppContents>(mainCubit, this->state->slotIndex)
                      ->externalAppList[this->state->appIndex]) {}

void ExternalAppStateCubit::updateExternalApp(ExternalApp::Changes changes) {
  const auto slot = slotAt<ExternalAppContents>(mainCubit, state->slotIndex);
  const auto index = static_cast<int>(state->appIndex);
  auto apps = list_edits::replaced(slot->externalAppList, index,
                                   slot->externalAppList[index]->copyWith(std::move(changes)));
  storeSlot<ExternalAppState>(*this, state->slotIndex,
                              slot->copyWith({.externalAppList = std::move(apps)}),
                              state->appIndex);
}

void ExternalAppStateCubit::goPrev() {
  updateCubit(std::make_shared<ExternalAppContentsState>(mainCubit.path(), state->slotIndex));
}
