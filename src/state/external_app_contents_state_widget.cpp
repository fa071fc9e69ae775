/*
 * Builds the external app contents screen on a FormScreen. The constructor adds the app list once.
 * Each rebuild makes a new controller for the given state, then fills the frame, the name and icon
 * fields, and the list from it, and sends every edit and click to that controller.
 */
#include "state/external_app_contents_state_widget.h"

#include "state/external_app_contents_state_cubit.h"
#include "state/slot_screen_parts.h"

using namespace contents;

ExternalAppContentsStateWidget::ExternalAppContentsStateWidget(MainCubit& mainCubit,
                                                               Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  apps_ = addList("externalAppList");
}

void ExternalAppContentsStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<ExternalAppContentsStateCubit>(
      mainCubit_, std::static_pointer_cast<const ExternalAppContentsState>(state));
  // The callbacks capture this shared copy, so each keeps the controller it was made with even
  // after a later rebuild replaces cubit_.
  const auto cubit = cubit_;
  const auto update = [cubit](ExternalAppContents::Changes changes) {
    cubit->updateExternalAppContents(std::move(changes));
  };

  buildFrame("외부앱 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  buildFields(nameAndIconFields(*cubit->externalAppContents, update), cubit->state->path);
  apps_->build(
      namedItemListParams<ExternalApp>("외부앱 목록:", cubit, cubit->externalAppList(),
                                       [cubit](int index) { cubit->goExternalApp(index); }));
}
