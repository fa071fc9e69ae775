#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class IconInfoContentsStateCubit;

// The screen of an icon info contents slot: its name, icon and icon info list.
class IconInfoContentsStateWidget final : public FormScreen {
 public:
  IconInfoContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<IconInfoContentsStateCubit> cubit_;
  YovoListWidget* iconInfos_;
};
