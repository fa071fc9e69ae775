#pragma once

#include <cstdint>
#include <memory>

#include "contents/menu_info_contents.h"
#include "cubit/list_editing.h"
#include "cubit/state_cubit.h"

// Controller of the menu info contents screen: the slot's name, icon and menu info list.
class MenuInfoContentsStateCubit : public StateCubit {
 public:
  MenuInfoContentsStateCubit(MainCubit& mainCubit,
                             std::shared_ptr<const MenuInfoContentsState> state);

  void updateMenuInfoContents(contents::MenuInfoContents::Changes changes);

  // The menuInfoList: an item is added by its name.
  ListEditing<contents::MenuInfoPtr> menuInfoList();

  void goPrev();
  void goMenuInfo(std::int64_t index);

  const std::shared_ptr<const MenuInfoContentsState> state;
  const contents::MenuInfoContentsPtr menuInfoContents;

 protected:
  StatePtr sameScreen() const override;
};
