/*
 * The destination page screen has no list: each rebuild creates a new cubit and builds the frame
 * and the fields given by form::fields.
 */
#include "state/dest_state_widget.h"

#include "state/dest_state_cubit.h"

using contents::Dest;

DestStateWidget::DestStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void DestStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<DestStateCubit>(mainCubit_,
                                            std::static_pointer_cast<const DestState>(state));
  const auto cubit = cubit_;
  const auto& dest = *cubit->dest;

  buildFrame("목적지 페이지", "위치", [cubit] { cubit->goPrev(); });
  // CTAD makes this a std::function that takes Dest::Changes, which is the form handed to
  // form::fields.
  const std::function update = [cubit](Dest::Changes c) { cubit->updateDest(std::move(c)); };
  buildFields(form::fields(dest, update), cubit->state->path);
}
