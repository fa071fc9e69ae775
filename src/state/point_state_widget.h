#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class PointStateCubit;

// The point screen ("지점"): the six values of one point.
class PointStateWidget final : public FormScreen {
 public:
  PointStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<PointStateCubit> cubit_;
};
