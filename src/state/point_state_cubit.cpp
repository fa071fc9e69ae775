#include "state/point_state_cubit.h"

#include "cubit/main_cubit.h"
#include "cubit/slot_edit.h"
#include "cubit/stay_time.h"

using namespace contents;

PointStateCubit::PointStateCubit(MainCubit& mainCubit, std::shared_ptr<const PointState> state)
    : StateCubit(mainCubit),
      state(std::move(state)),
      point(slotAt<DocentContents>(mainCubit, this->state->slotIndex)
                ->docentList[this->state->docentIndex]
                ->pointList[this->state->pointIndex]) {}

void PointStateCubit::updatePoint(Point::Changes changes) {
  const auto slot = slotAt<DocentContents>(mainCubit, state->slotIndex);
  const int docentIndex = static_cast<int>(state->docentIndex);
  const auto& docent = slot->docentList[docentIndex];
  const auto pointList = list_edits::replaced(
      docent->pointList, static_cast<int>(state->pointIndex), point->copyWith(std::move(changes)));
  const auto docentList = list_edits::replaced(slot->docentList, docentIndex,
                                               docent->copyWith({.pointList = pointList}));
  updateContents(withSlot(mainCubit, state->slotIndex, slot->copyWith({.docentList = docentList})));
  updateCubit(std::make_shared<PointState>(mainCubit.path(), state->slotIndex, state->docentIndex,
                                           state->pointIndex));
}

void PointStateCubit::updateStaySec(const std::string& text) {
  updatePoint({.staySec = parseStaySec(text).value_or(point->staySec)});
}

void PointStateCubit::goPrev() {
  updateCubit(std::make_shared<DocentState>(state->slotIndex, state->docentIndex));
}
