#pragma once

#include <memory>

#include "state/form_screen_widget.h"

class DocentContentsStateCubit;

// The docent contents screen ("전시안내 컨텐츠"): the slot's name, icon and docents.
class DocentContentsStateWidget final : public FormScreen {
 public:
  DocentContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent = nullptr);
  void rebuild(const StatePtr& state) override;

 private:
  std::shared_ptr<DocentContentsStateCubit> cubit_;
  YovoListWidget* docentList_;
};
