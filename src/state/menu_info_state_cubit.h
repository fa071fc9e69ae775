#pragma once

#include <memory>

#include "contents/menu_info_contents.h"
#include "cubit/state_cubit.h"

// Controller of the menu info screen: one menu info's name, speech text and image list.
class MenuInfoStateCubit : public StateCubit {
 public:
  MenuInfoStateCubit(MainCubit& mainCubit, std::shared_ptr<const MenuInfoState> state);

  void updateMenuInfo(contents::MenuInfo::Changes changes);

  void goPrev();

  const std::shared_ptr<const MenuInfoState> state;
  const contents::MenuInfoPtr menuInfo;

 protected:
  StatePtr sameScreen() const override;
};
