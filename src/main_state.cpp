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

#define REFRESH_SLOT_STATE(Class)                                \
  StatePtr Class::refresh(const MainCubit& mainCubit) const {    \
    return std::make_shared<Class>(mainCubit.path(), slotIndex); \
  }

#define REFRESH_ITEM_STATE(Class, itemIndex)                                \
  StatePtr Class::refresh(const MainCubit& mainCubit) const {               \
    return std::make_shared<Class>(mainCubit.path(), slotIndex, itemIndex); \
  }

REFRESH_SLOT_STATE(AccompanyContentsState)
REFRESH_SLOT_STATE(DocentContentsState)
REFRESH_SLOT_STATE(ExternalAppContentsState)
REFRESH_SLOT_STATE(IconInfoContentsState)
REFRESH_SLOT_STATE(MenuInfoContentsState)
REFRESH_ITEM_STATE(PlaceState, placeIndex)
REFRESH_ITEM_STATE(DestState, placeIndex)
REFRESH_ITEM_STATE(ExternalAppState, appIndex)
REFRESH_ITEM_STATE(IconInfoState, iconInfoIndex)

#undef REFRESH_SLOT_STATE
#undef REFRESH_ITEM_STATE

StatePtr DocentState::refresh(const MainCubit&) const {
  return std::make_shared<DocentState>(slotIndex, docentIndex);
}

StatePtr MenuInfoState::refresh(const MainCubit&) const {
  return std::make_shared<MenuInfoState>(slotIndex, menuInfoIndex);
}

StatePtr PointState::refresh(const MainCubit& mainCubit) const {
  return std::make_shared<PointState>(mainCubit.path(), slotIndex, docentIndex, pointIndex);
}
