#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class IconInfoStateCubit;

// The screen of one icon info: its name, image and contents image (a picture or a movie).
class IconInfoStateWidget final : public FormScreen {
 public:
  IconInfoStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<IconInfoStateCubit> cubit_;
};
