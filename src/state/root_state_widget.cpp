/*
 * Shows the home screen. The constructor makes the slot list and the standby and promotion cards
 * once. Each rebuild makes a new controller for the published state and refills the logo field and
 * the slot list from it.
 */
#include "state/root_state_widget.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "cubit/main_cubit.h"
#include "state/list_params.h"
#include "state/root_state_cubit.h"
#include "state/state_widget.h"
#include "ui/yovo_text.h"

using contents::Contents;
using contents::SlotContentsPtr;

namespace {

// A clickable card with a small coloured dot in front of its label.
QPushButton* requiredCard(const QString& label, const QString& name, const QColor& dot,
                          QWidget* parent) {
  // A 12 by 12 pixel transparent canvas; the dot is drawn at 1,1 with a 10 pixel diameter, which
  // leaves one pixel around it for the smoothed edge.
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(dot);
  painter.drawEllipse(1, 1, 10, 10);

  auto* card = new QPushButton(QIcon(pixmap), label, parent);
  card->setObjectName(name);
  card->setAccessibleName(label);
  card->setCursor(Qt::PointingHandCursor);
  card->setMinimumHeight(48);
  card->setProperty("look", "card");
  return card;
}

}  // namespace

RootStateWidget::RootStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  slots_ = addList("slotList");

  auto* required = new QFrame(this);
  required->setObjectName("requiredBox");
  required->setFrameShape(QFrame::StyledPanel);
  auto* requiredLayout = new QVBoxLayout(required);
  auto* requiredTitle = new QLabel("필수 컨텐츠 목록:", required);
  QFont titleFont = requiredTitle->font();
  titleFont.setBold(true);
  titleFont.setPointSize(titleFont.pointSize() + 4);
  requiredTitle->setFont(titleFont);
  requiredLayout->addWidget(requiredTitle);
  auto* standBy = requiredCard("대기 컨텐츠", "standByCard", QColor("#43a047"), required);
  auto* promote = requiredCard("홍보 컨텐츠", "promoteCard", QColor("#fb8c00"), required);
  requiredLayout->addWidget(standBy);
  requiredLayout->addWidget(promote);
  addPart(required);

  // The cards call the controller of the moment; a rebuild replaces it.
  connect(standBy, &QPushButton::clicked, this, [this] { std::shared_ptr(cubit_)->goStandBy(); });
  // std::shared_ptr(cubit_) makes a temporary copy that lives until the call returns, so the
  // controller survives even if the call leads to a rebuild that resets cubit_.
  connect(promote, &QPushButton::clicked, this, [this] { std::shared_ptr(cubit_)->goPromote(); });
}

void RootStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<RootStateCubit>(mainCubit_,
                                            std::static_pointer_cast<const RootState>(state));
  const auto cubit = cubit_;
  const std::function update = [cubit](Contents::Changes changes) {
    // Only the logo is read from the changes, and it is dereferenced, so any change that reaches
    // here must carry a logo value.
    cubit->updateLogoImage(*changes.logoImage);
  };

  // An empty back caption and no back action, since home has no previous screen.
  buildFrame("홈", "", {});
  buildFields(form::fields(*cubit->state->contents, update), cubit->state->path);

  slots_->build(listParams<SlotContentsPtr>(
      "메인 컨텐츠 목록:", 450,
      [](int, const SlotContentsPtr& slot) {
        std::string label = "[";
        // For a slot whose display name is Menu and whose name is Lobby, the label is "[Menu]
        // 'Lobby'  ".
        label.append(slot->getTypeDisplayName()).append("]  '").append(slot->name).append("'  ");
        return label;
      },
      cubit, cubit->slotContentsList(),
      [cubit](int index) {
        // The type is read from the state's snapshot of the list, at the clicked row's index.
        cubit->goSlotContents(index,
                              cubit->state->contents->slotContentsList[index]->getTypeName());
      }));
}
