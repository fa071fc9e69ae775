#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class DocentStateCubit;

// The docent screen ("전시안내"): one docent's name and its points.
class DocentStateWidget final : public FormScreen {
 public:
  DocentStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<DocentStateCubit> cubit_;
  YovoListWidget* pointList_;
};
