#include "state/external_app_state_widget.h"

#include "state/external_app_state_cubit.h"

using contents::ExternalApp;

ExternalAppStateWidget::ExternalAppStateWidget(MainCubit& mainCubit, Dialogs& dialogs,
                                               QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {}

void ExternalAppStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<ExternalAppStateCubit>(
      mainCubit_, std::static_pointer_cast<const ExternalAppState>(state));
  const auto cubit = cubit_;
  const ExternalApp& app = *cubit->externalApp;

  buildFrame("외부앱", "외부앱 컨텐츠", [cubit] { cubit->goPrev(); });
  buildFields(
      {{.objectName = "nameField",
        .label = "이름:",
        .value = app.name,
        .onCommit = [cubit](const std::string& text) { cubit->updateExternalApp({.name = text}); }},
       {.objectName = "imageField",
        .label = "이미지:",
        .value = app.image,
        .onCommit = [cubit](const std::string& text) { cubit->updateExternalApp({.image = text}); },
        .fileExtensionList = &imageExt},
       {.objectName = "packageNameField",
        .label = "패키지 이름:",
        .value = app.packageName,
        .onCommit =
            [cubit](const std::string& text) { cubit->updateExternalApp({.packageName = text}); }}},
      cubit->state->path);
}
