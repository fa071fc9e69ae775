/*
 * Controller of one docent in a docent slot, found by slot and docent index. Edits to its name and
 * points go back through update, and navigation leads up to the slot or down to a point.
 */
#include "state/docent_state_cubit.h"

using namespace contents;

namespace {
RecordPath<Docent> pathOf(const DocentState& state) {
  return slotPath<DocentContents>(state.slotIndex)
      .item(&DocentContents::docentList, state.docentIndex);
}
}  // namespace

DocentStateCubit::DocentStateCubit(MainCubit& mainCubit, std::shared_ptr<const DocentState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      docent(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr DocentStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void DocentStateCubit::updateDocent(Docent::Changes changes) {
  update(pathOf(*state), [&](const Docent& record) { return record.copyWith(std::move(changes)); });
}

void DocentStateCubit::goPrev() {
  // Going back keeps the slot index, so the slot screen shows the same slot.
  updateCubit(std::make_shared<DocentContentsState>(mainCubit.path(), state->slotIndex));
}

void DocentStateCubit::goPoint(std::int64_t index) {
  updateCubit(
      std::make_shared<PointState>(mainCubit.path(), state->slotIndex, state->docentIndex, index));
}

ListEditing<PointPtr> DocentStateCubit::pointList() {
  // New points are added by name through the dialogs, and the whole new list replaces pointList.
  return namedRecords<Point>(
      mainCubit.dialogs(), docent->pointList, {.title = "지점 추가", .hint = "이름 입력"},
      [this](std::vector<PointPtr> list) { updateDocent({.pointList = std::move(list)}); });
}
