/*
 * Controls the screen of one external app, found by slot index and app index. The app is looked up
 * once at construction. Edits are written back with copyWith through the same path, and goPrev
 * returns to the slot's app list.
 */
#include "state/external_app_state_cubit.h"

using namespace contents;

namespace {
// Item appIndex of externalAppList, in the external app contents of slot slotIndex.
RecordPath<ExternalApp> pathOf(const ExternalAppState& state) {
  return slotPath<ExternalAppContents>(state.slotIndex)
      .item(&ExternalAppContents::externalAppList, state.appIndex);
}
}  // namespace

ExternalAppStateCubit::ExternalAppStateCubit(MainCubit& mainCubit,
                                             std::shared_ptr<const ExternalAppState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      externalApp(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr ExternalAppStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void ExternalAppStateCubit::updateExternalApp(ExternalApp::Changes changes) {
  update(pathOf(*state),
         [&](const ExternalApp& record) { return record.copyWith(std::move(changes)); });
}

void ExternalAppStateCubit::goPrev() {
  updateCubit(std::make_shared<ExternalAppContentsState>(mainCubit.path(), state->slotIndex));
}
