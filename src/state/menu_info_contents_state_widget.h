#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class MenuInfoContentsStateCubit;

// The menu info contents of a slot: its name, icon and the list of menu infos.
class MenuInfoContentsStateWidget final : public FormScreen {
 public:
  MenuInfoContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<MenuInfoContentsStateCubit> cubit_;
  YovoListWidget* menuInfos_;
};
