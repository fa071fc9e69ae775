/*
 * Controls the promotion part of the document. Edits go through one path to promoteContents. The
 * two list editors open input dialogs and store the whole new list as one change. Going back
 * publishes the home screen.
 */
#include "state/promote_state_cubit.h"

#include "cubit/stay_time.h"

using namespace contents;

namespace {
RecordPath<PromoteContents> promotePath() {
  return documentPath().member(&Contents::promoteContents);
}
}  // namespace

PromoteStateCubit::PromoteStateCubit(MainCubit& mainCubit,
                                     std::shared_ptr<const PromoteState> state)
    : StateCubit(mainCubit), state(std::move(state)) {}

StatePtr PromoteStateCubit::sameScreen() const {
  // Built from the current document, not from state, so a republished screen shows the promotion
  // as stored after the last edit.
  return std::make_shared<PromoteState>(mainCubit.path(), mainCubit.contents()->promoteContents);
}

void PromoteStateCubit::updatePromoteContents(PromoteContents::Changes changes) {
  update(promotePath(), [&](const PromoteContents& p) { return p.copyWith(std::move(changes)); });
}

void PromoteStateCubit::updateStaySec(const std::string& text) {
  update(promotePath(), [&](const PromoteContents& p) {
    return p.copyWith({.staySec = typedStaySec(text, p.staySec)});
  });
}

void PromoteStateCubit::goPrev() {
  updateCubit(std::make_shared<RootState>(mainCubit.path(), mainCubit.contents()));
}

ListEditing<std::string> PromoteStateCubit::poiList() {
  return texts(mainCubit.dialogs(), mainCubit.contents()->promoteContents->poiList,
               {.editTitle = "POI 수정", .addTitle = "POI 새로 추가", .hint = "POI 이름 입력"},
               [this](std::vector<std::string> list) {
                 // Only poiList is set, so the stay time and movies keep their values; the
                 // callback captures this controller, so it must not outlive it.
                 updatePromoteContents({.poiList = std::move(list)});
               });
}

ListEditing<std::string> PromoteStateCubit::movieList() {
  return texts(mainCubit.dialogs(), mainCubit.contents()->promoteContents->movieList,
               movieListDialogs(state->path), [this](std::vector<std::string> list) {
                 updatePromoteContents({.movieList = std::move(list)});
               });
}
