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
