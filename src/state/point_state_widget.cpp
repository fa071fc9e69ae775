/*
 * Shows the point form, with a new controller made for each published state.
 */
#include "state/point_state_widget.h"

#include "cubit/main_cubit.h"
#include "state/point_state_cubit.h"

using contents::Point;

PointStateWidget::PointStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void PointStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<PointStateCubit>(mainCubit_,
                                             std::static_pointer_cast<const PointState>(state));
  // The lambdas hold this copy, so they keep calling the controller they were built with after the
  // next rebuild replaces cubit_.
  const auto cubit = cubit_;
  const auto& point = *cubit->point;

  buildFrame("지점", "전시안내", [cubit] { cubit->goPrev(); });
  const std::function update = [cubit](Point::Changes c) { cubit->updatePoint(std::move(c)); };
  buildFields(
      form::fields(point, update, [cubit](const std::string& text) { cubit->updateStaySec(text); }),
      cubit->state->path);
}
