#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "screens/dest_page.h"
#include "screens/record_screen.h"

using contents::Contents;
using contents::Place;

namespace screen_parts {

// A clickable card with a small coloured dot in front of its label.
QPushButton* requiredCard(const QString& label, const QString& name, const QColor& dot,
                          QWidget* parent) {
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

// Home's cards of the standby and promotion contents, which every document has.
class RequiredCards final : public ScreenPart<Contents> {
 public:
  explicit RequiredCards(QWidget* parent) : ScreenPart(parent) {
    setObjectName("requiredBox");
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel("필수 컨텐츠 목록:", this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    title->setFont(titleFont);
    layout->addWidget(title);
    auto* standBy = requiredCard("대기 컨텐츠", "standByCard", QColor("#43a047"), this);
    auto* promote = requiredCard("홍보 컨텐츠", "promoteCard", QColor("#fb8c00"), this);
    layout->addWidget(standBy);
    layout->addWidget(promote);
    // The cards call the controller of the moment; a build replaces it.
    connect(standBy, &QPushButton::clicked, this,
            [this] { std::shared_ptr(cubit_)->open(Screen::StandBy); });
    connect(promote, &QPushButton::clicked, this,
            [this] { std::shared_ptr(cubit_)->open(Screen::Promote); });
  }
  void build(const std::shared_ptr<RecordCubit<Contents>>& cubit) override { cubit_ = cubit; }

 private:
  std::shared_ptr<RecordCubit<Contents>> cubit_;
};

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

// A place's destination page: the switch that adds or removes it and the card that opens it.
class DestPage final : public ScreenPart<Place> {
 public:
  explicit DestPage(QWidget* parent) : ScreenPart(parent) {
    setObjectName("destBox");
    auto* boxLayout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // The same size as the captions of the fields above.
    auto* caption = new QLabel("목적지 페이지: ", this);
    QFont font = caption->font();
    font.setPixelSize(20);
    status_ = new QLabel(this);
    status_->setObjectName("destStatus");
    status_->setFont(font);
    // Room for the longer word, so that the switch stays put when it flips.
    status_->setMinimumWidth(QFontMetrics(font).horizontalAdvance("사용 안함"));
    font.setBold(true);
    caption->setFont(font);
    switch_ = onOffSwitch("destSwitch", "목적지 페이지 사용", this);
    row->addWidget(caption);
    row->addWidget(status_);
    row->addSpacing(12);
    row->addWidget(switch_);
    row->addStretch();
    boxLayout->addLayout(row);

    card_ = new QPushButton(this);
    card_->setObjectName("destCard");
    card_->setCursor(Qt::PointingHandCursor);
    card_->setMinimumHeight(48);
    card_->setProperty("look", "card");
    boxLayout->addWidget(card_);

    // Every way of flipping it (a click, Space, a screen reader's toggle) goes through the same
    // question; the switch then shows what the document holds.
    connect(switch_, &QPushButton::toggled, this, &DestPage::flip);
    connect(card_, &QPushButton::clicked, this,
            [this] { std::shared_ptr(cubit_)->open(Screen::Dest); });
  }

  void build(const std::shared_ptr<RecordCubit<Place>>& cubit) override {
    cubit_ = cubit;
    const Place& place = *cubit->record;
    const bool hasDest = place.dest != nullptr;
    status_->setText(hasDest ? "사용" : "사용 안함");
    {
      const QSignalBlocker quiet(switch_);
      switch_->setChecked(hasDest);
    }
    card_->setVisible(hasDest);
    if (hasDest) {
      card_->setText(QString::fromStdString("'" + place.dest->title + "'"));
      card_->setAccessibleName("목적지 페이지: " + QString::fromStdString(place.dest->title));
    }
  }

 private:
  void flip(bool on) {
    // Keeps this controller alive through the publication, which replaces cubit_.
    const auto cubit = cubit_;
    {
      // The switch shows the document: while the page's title is asked, and after a cancel, the
      // page is not there yet.
      const QSignalBlocker quiet(switch_);
      switch_->setChecked(cubit->record->dest != nullptr);
    }
    switchDest(*cubit, on);
  }

  std::shared_ptr<RecordCubit<Place>> cubit_;
  QLabel* status_;
  QPushButton* switch_;
  QPushButton* card_;
};

}  // namespace screen_parts

template <>
ScreenPart<Contents>* makeScreenPart(Hook hook, QWidget* parent) {
  return hook == Hook::RequiredCards ? new screen_parts::RequiredCards(parent) : nullptr;
}

template <>
ScreenPart<Place>* makeScreenPart(Hook hook, QWidget* parent) {
  return hook == Hook::DestPage ? new screen_parts::DestPage(parent) : nullptr;
}
