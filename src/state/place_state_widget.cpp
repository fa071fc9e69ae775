#include "state/place_state_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "cubit/dialogs.h"
#include "state/place_state_cubit.h"

using contents::Dest;
using contents::Place;

namespace {

// A checkable button drawn as an on/off switch: the knob is a dot that sits on the left when off
// and on the right when on.
QPushButton* onOffSwitch(const QString& name, const QString& accessibleName, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8("●"), parent);
  button->setObjectName(name);
  button->setAccessibleName(accessibleName);
  button->setCheckable(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFixedSize(52, 28);
  button->setProperty("look", "switch");
  return button;
}

}  // namespace

PlaceStateWidget::PlaceStateWidget(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : FormScreen(mainCubit, dialogs, parent) {
  auto* box = new QFrame(this);
  box->setObjectName("destBox");
  box->setFrameShape(QFrame::StyledPanel);
  auto* boxLayout = new QVBoxLayout(box);

  auto* row = new QHBoxLayout;
  // The same size as the captions of the fields above.
  auto* caption = new QLabel("목적지 페이지: ", box);
  QFont font = caption->font();
  font.setPixelSize(20);
  destStatus_ = new QLabel(box);
  destStatus_->setObjectName("destStatus");
  destStatus_->setFont(font);
  // Room for the longer word, so that the switch stays put when it flips.
  destStatus_->setMinimumWidth(QFontMetrics(font).horizontalAdvance("사용 안함"));
  font.setBold(true);
  caption->setFont(font);
  destSwitch_ = onOffSwitch("destSwitch", "목적지 페이지 사용", box);
  row->addWidget(caption);
  row->addWidget(destStatus_);
  row->addSpacing(12);
  row->addWidget(destSwitch_);
  row->addStretch();
  boxLayout->addLayout(row);

  destCard_ = new QPushButton(box);
  destCard_->setObjectName("destCard");
  destCard_->setCursor(Qt::PointingHandCursor);
  destCard_->setMinimumHeight(48);
  destCard_->setProperty("look", "card");
  boxLayout->addWidget(destCard_);
  addPart(box);

  // Every way of flipping it (a click, Space, a screen reader's toggle) goes through the same
  // question; the switch then shows what the document holds.
  connect(destSwitch_, &QPushButton::toggled, this, &PlaceStateWidget::switchDest);
  // The card calls the controller of the moment; a rebuild replaces it.
  connect(destCard_, &QPushButton::clicked, this, [this] { std::shared_ptr(cubit_)->goDest(); });
}

void PlaceStateWidget::switchDest(bool on) {
  // Keeps this controller alive through the publication, which replaces cubit_.
  const auto cubit = cubit_;
  {
    // The switch shows the document: while the page's title is asked, and after a cancel, the
    // page is not there yet.
    const QSignalBlocker quiet(destSwitch_);
    destSwitch_->setChecked(cubit->place->dest != nullptr);
  }
  cubit->switchDest(on);
}

void PlaceStateWidget::rebuild(const StatePtr& state) {
  cubit_ = std::make_shared<PlaceStateCubit>(mainCubit_,
                                             std::static_pointer_cast<const PlaceState>(state));
  const auto cubit = cubit_;
  const auto& place = *cubit->place;

  buildFrame("위치", "동행안내 컨텐츠", [cubit] { cubit->goPrev(); });
  const std::function update = [cubit](Place::Changes c) { cubit->updatePlace(std::move(c)); };
  auto fields =
      form::fields(place, update, [cubit](const std::string& text) { cubit->updateStaySec(text); });
  // The name's caption inside the field is the stored name.
  fields.front().hint = place.name;
  buildFields(fields, cubit->state->path);

  const bool hasDest = place.dest != nullptr;
  destStatus_->setText(hasDest ? "사용" : "사용 안함");
  {
    const QSignalBlocker quiet(destSwitch_);
    destSwitch_->setChecked(hasDest);
  }
  destCard_->setVisible(hasDest);
  if (hasDest) {
    const QString label = QString::fromStdString(form::quoted(place.dest->title));
    destCard_->setText(label);
    destCard_->setAccessibleName("목적지 페이지: " + QString::fromStdString(place.dest->title));
  }
}
