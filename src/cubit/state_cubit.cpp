/*
 * Passes a screen controller's new state or new document on to the MainCubit it refers to.
 */
#include "cubit/state_cubit.h"

#include "cubit/main_cubit.h"

void StateCubit::updateCubit(StatePtr state) { mainCubit.update(std::move(state)); }

void StateCubit::updateContents(contents::ContentsPtr contents) {
  mainCubit.setContents(std::move(contents));
}
