/*
 * The docent screen builds its point list once; on each rebuild it creates a cubit, the fields
 * given by form::fields and the list rows.
 */
#include "state/docent_state_widget.h"

#include "cubit/main_cubit.h"
#include "state/docent_state_cubit.h"
#include "state/list_params.h"

using contents::Docent;
using contents::Point;
using contents::PointPtr;

DocentStateWidget::DocentStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  pointList_ = addList("pointList");
}

void DocentStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<DocentStateCubit>(mainCubit_,
                                              std::static_pointer_cast<const DocentState>(state));
  // The closures take this copy, so they keep the cubit of this rebuild after cubit_ changes.
  const auto cubit = cubit_;
  const auto& docent = *cubit->docent;

  buildFrame("전시안내", "전시안내 컨텐츠", [cubit] { cubit->goPrev(); });
  // DocentState carries no path; the document's current one stands in.
  const std::function update = [cubit](Docent::Changes c) { cubit->updateDocent(std::move(c)); };
  buildFields(form::fields(docent, update), mainCubit_.path());

  pointList_->build(listParams<PointPtr>(
      "지점 목록:", 450,
      [](int, const PointPtr& point) {
        // A row shows the quoted name and the quoted POI; activating row i opens point i of this
        // docent.
        return form::quoted(point->name) + "  poi: " + form::quoted(point->poi);
      },
      cubit, cubit->pointList(), [cubit](int index) { cubit->goPoint(index); }));
}
