#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class AccompanyContentsStateCubit;

// One accompany contents: its name, its icon and its places.
class AccompanyContentsStateWidget final : public FormScreen {
 public:
  AccompanyContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<AccompanyContentsStateCubit> cubit_;
  YovoListWidget* places_;
};
