#pragma once

#include <memory>

#include "contents/menu_info_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the menu info screen: one menu info's name, speech text and image list.
class MenuInfoStateCubit : public StateCubit {
 public:
  MenuInfoStateCubit(MainCubit& mainCubit, std::shared_ptr<const MenuInfoState> state);

  void updateMenuInfo(contents::MenuInfo::Changes changes);
  // The image list: file names, picked or typed in the input dialog.
  ListEditing<std::string> imageList();

  void goPrev();

  const std::shared_ptr<const MenuInfoState> state;
  const contents::MenuInfoPtr menuInfo;

 protected:
  StatePtr sameScreen() const override;
};
