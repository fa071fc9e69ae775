#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class MenuInfoStateCubit;

// One menu info: its name, its speech text and its list of image and movie file names.
class MenuInfoStateWidget final : public FormScreen {
 public:
  MenuInfoStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<MenuInfoStateCubit> cubit_;
  YovoListWidget* images_;
};
