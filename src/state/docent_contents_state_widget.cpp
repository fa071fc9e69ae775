/*
 * The docent contents screen keeps one docent list widget, made in the constructor. Each rebuild
 * creates a cubit for the new state and rebuilds the frame, the name and icon fields, and the
 * list.
 */
#include "state/docent_contents_state_widget.h"

#include "cubit/main_cubit.h"
#include "state/docent_contents_state_cubit.h"
#include "state/list_params.h"
#include "state/slot_screen_parts.h"

using contents::Docent;
using contents::DocentPtr;

DocentContentsStateWidget::DocentContentsStateWidget(MainCubit& mainCubit, Dialogs& dialogs,
                                                     QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  docentList_ = addList("docentList");
}

void DocentContentsStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<DocentContentsStateCubit>(
      mainCubit_, std::static_pointer_cast<const DocentContentsState>(state));
  const auto cubit = cubit_;
  const auto& docentContents = *cubit->docentContents;

  buildFrame("전시안내 컨텐츠", "홈", [cubit] { cubit->goPrev(); });
  buildFields(nameAndIconFields(docentContents,
                                [cubit](contents::DocentContents::Changes changes) {
                                  cubit->updateDocentContents(std::move(changes));
                                }),
              cubit->state->path);

  // The list is refilled with the cubit of this rebuild; activating row i opens docent i.
  docentList_->build(listParams<DocentPtr>(
      "전시안내 목록:", 450,
      [](int, const DocentPtr& docent) {
        // A row shows the quoted name followed by the docent's point count; for example, a docent
        // with 3 points shows 3 in parentheses.
        return form::quoted(docent->name) +
               " (지점 갯수: " + std::to_string(docent->pointList.size()) + ")";
      },
      cubit, cubit->docentList(), [cubit](int index) { cubit->goDocent(index); }));
}
