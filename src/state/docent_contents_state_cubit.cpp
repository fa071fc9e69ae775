/*
 * Controller of a docent slot. It finds the slot's DocentContents once from the slot index, writes
 * edits back through update on the same path, and moves either to the root or to one docent.
 */
#include "state/docent_contents_state_cubit.h"

using namespace contents;

namespace {
RecordPath<DocentContents> pathOf(const DocentContentsState& state) {
  return slotPath<DocentContents>(state.slotIndex);
}
}  // namespace

DocentContentsStateCubit::DocentContentsStateCubit(MainCubit& mainCubit,
                                                   std::shared_ptr<const DocentContentsState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      docentContents(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr DocentContentsStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void DocentContentsStateCubit::updateDocentContents(DocentContents::Changes changes) {
  update(pathOf(*state),
         [&](const DocentContents& slot) { return slot.copyWith(std::move(changes)); });
}

void DocentContentsStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

void DocentContentsStateCubit::goDocent(std::int64_t index) {
  // Unlike the other states created in these cubits, DocentState is built without the document
  // path.
  updateCubit(std::make_shared<DocentState>(state->slotIndex, index));
}

ListEditing<DocentPtr> DocentContentsStateCubit::docentList() {
  return namedRecords<Docent>(mainCubit.dialogs(), docentContents->docentList,
                              {.title = "전시안내 새로 추가", .hint = "이름 입력"},
                              [this](std::vector<DocentPtr> list) {
                                updateDocentContents({.docentList = std::move(list)});
                              });
}
