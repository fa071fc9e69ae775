/*
 * Controller of an external app slot. It finds the slot's ExternalAppContents once from the slot
 * index, sends edits back through update at that path, and moves either to the root or to one app
 * of the slot.
 */
#include "state/external_app_contents_state_cubit.h"

using namespace contents;

namespace {
RecordPath<ExternalAppContents> pathOf(const ExternalAppContentsState& state) {
  return slotPath<ExternalAppContents>(state.slotIndex);
}
}  // namespace

ExternalAppContentsStateCubit::ExternalAppContentsStateCubit(
    MainCubit& mainCubit, std::shared_ptr<const ExternalAppContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      externalAppContents(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr ExternalAppContentsStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void ExternalAppContentsStateCubit::updateExternalAppContents(
    ExternalAppContents::Changes changes) {
  update(pathOf(*state),
         [&](const ExternalAppContents& slot) { return slot.copyWith(std::move(changes)); });
}

void ExternalAppContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void ExternalAppContentsStateCubit::goExternalApp(std::int64_t index) {
  updateCubit(std::make_shared<ExternalAppState>(mainCubit.path(), state->slotIndex, index));
}

ListEditing<ExternalAppPtr> ExternalAppContentsStateCubit::externalAppList() {
  return namedRecords<ExternalApp>(
      mainCubit.dialogs(), externalAppContents->externalAppList,
      {.title = "외부앱 새로 추가", .hint = "이름 입력"}, [this](std::vector<ExternalAppPtr> list) {
        updateExternalAppContents({.externalAppList = std::move(list)});
      });
}
