/*
 * Controls one point of a docent: each edit rebuilds the point's path from the state's three
 * indexes and stores a changed copy of the point, and going back publishes the docent screen.
 */
#include "state/point_state_cubit.h"

#include "cubit/stay_time.h"

using namespace contents;

namespace {
RecordPath<Point> pathOf(const PointState& state) {
  return slotPath<DocentContents>(state.slotIndex)
      .item(&DocentContents::docentList, state.docentIndex)
      .item(&Docent::pointList, state.pointIndex);
}
}  // namespace

PointStateCubit::PointStateCubit(MainCubit& mainCubit, std::shared_ptr<const PointState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      point(pathOf(*this->state).find(mainCubit.contents())) {}

StatePtr PointStateCubit::sameScreen() const { return state->refresh(mainCubit); }

void PointStateCubit::updatePoint(Point::Changes changes) {
  update(pathOf(*state), [&](const Point& record) { return record.copyWith(std::move(changes)); });
}

void PointStateCubit::updateStaySec(const std::string& text) {
  update(pathOf(*state), [&](const Point& record) {
    return record.copyWith({.staySec = typedStaySec(text, record.staySec)});
  });
}

void PointStateCubit::goPrev() {
  updateCubit(std::make_shared<DocentState>(state->slotIndex, state->docentIndex));
}
