/*
 * Rebuilds each state after a save: states that carry a path take the controller's current path,
 * the edit state keeps its location, and the clearing state returns its single shared instance.
 */
#include "main_state.h"

#include "cubit/main_cubit.h"

StatePtr InitState::refresh(const MainCubit&) const { return std::make_shared<InitState>(); }

const std::shared_ptr<const ClearingState>& ClearingState::instance() {
  // Built once, on the first call, and returned to every later caller.
  static const std::shared_ptr<const ClearingState> the = std::make_shared<ClearingState>();
  return the;
}

StatePtr ClearingState::refresh(const MainCubit&) const { return instance(); }

StatePtr LoadingState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<LoadingState>(mainCubit.path());
}

StatePtr SavingState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<SavingState>(mainCubit.path());
}

StatePtr EditState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<EditState>(mainCubit.path(), at);
}
