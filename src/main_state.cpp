#include "main_state.h"

#include "cubit/main_cubit.h"

StatePtr InitState::refresh(const MainCubit&) const { return std::make_shared<InitState>(); }

const std::shared_ptr<const ClearingState>& ClearingState::instance() {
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

StatePtr RootState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<RootState>(mainCubit.path(), mainCubit.contents());
}

StatePtr PromoteState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<PromoteState>(mainCubit.path(), promoteContents);
}

StatePtr StandByState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<StandByState>(mainCubit.path(), standByContents);
}

StatePtr AccompanyContentsState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<AccompanyContentsState>(mainCubit.path(), slotIndex);
}

StatePtr DocentContentsState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<DocentContentsState>(mainCubit.path(), slotIndex);
}

StatePtr ExternalAppContentsState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<ExternalAppContentsState>(mainCubit.path(), slotIndex);
}

StatePtr IconInfoContentsState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<IconInfoContentsState>(mainCubit.path(), slotIndex);
}

StatePtr MenuInfoContentsState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<MenuInfoContentsState>(mainCubit.path(), slotIndex);
}

StatePtr PlaceState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<PlaceState>(mainCubit.path(), slotIndex, placeIndex);
}

StatePtr DestState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<DestState>(mainCubit.path(), slotIndex, placeIndex);
}

StatePtr ExternalAppState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<ExternalAppState>(mainCubit.path(), slotIndex, appIndex);
}

StatePtr IconInfoState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<IconInfoState>(mainCubit.path(), slotIndex, iconInfoIndex);
}

StatePtr DocentState::refresh(const MainCubit&) const {
  return std::make_shared<DocentState>(slotIndex, docentIndex);
}

StatePtr MenuInfoState::refresh(const MainCubit&) const {
  return std::make_shared<MenuInfoState>(slotIndex, menuInfoIndex);
}

StatePtr PointState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<PointState>(mainCubit.path(), slotIndex, docentIndex, pointIndex);
}
