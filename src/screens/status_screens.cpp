/*
 * Builds the screens shown while no record is being edited: a centered, wrapping label and, for
 * work in progress, a spinning arc. makeStatusScreen picks the look by the state's exact class
 * from a small table, and rebuild then asks the stored text function for the label's text.
 */
#include "screens/status_screens.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <typeindex>

namespace status_screens {

// A 50 by 50 arc that turns while the window waits for a file.
class BusyIndicator : public QWidget {
 public:
  explicit BusyIndicator(QWidget* parent) : QWidget(parent) {
    setFixedSize(50, 50);
    setObjectName("busyIndicator");
    // The timer is a child of the indicator, so it is deleted with it. Each 80 ms tick adds 30
    // degrees, so a full turn takes 12 ticks, or 960 ms.
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] {
      angle_ = (angle_ + 30) % 360;
      update();
    });
    timer->start(80);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().highlight().color(), 5, Qt::SolidLine, Qt::RoundCap));
    // Qt measures arc angles counterclockwise in sixteenths of a degree, so negating the angle
    // turns the 270 degree arc clockwise; the 5 pixel inset keeps the 5 pixel pen inside the 50 by
    // 50 widget.
    painter.drawArc(rect().adjusted(5, 5, -5, -5), -angle_ * 16, 270 * 16);
  }

 private:
  int angle_ = 0;
};

// "'/path/file.txt'" of a state with a path.
QString quotedPath(const MainState& state) {
  // The cast requires `state` to be a PathState.
  return "'" + QString::fromStdString(static_cast<const PathState&>(state).path) + "'";
}

}  // namespace status_screens

using status_screens::quotedPath;

StatusScreen::StatusScreen(bool busy, Text text, QWidget* parent)
    : ScreenWidget(parent), text_(text) {
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  label_ = new QLabel(this);
  label_->setObjectName("statusText");
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  QFont font = label_->font();
  font.setPointSize(16);
  label_->setFont(font);
  layout->addWidget(label_);
  if (busy) layout->addWidget(new status_screens::BusyIndicator(this), 0, Qt::AlignHCenter);
  layout->addStretch();
}

void StatusScreen::rebuild(const StatePtr& state) {
  const QString text = text_(*state);
  label_->setText(text);
  label_->setAccessibleName(text);
}

StatusScreen* makeStatusScreen(const MainState& state, QWidget* parent) {
  const struct {
    std::type_index type;
    bool busy;
    StatusScreen::Text text;
  } looks[] = {
      {typeid(InitState), false,
       [](const MainState&) { return QString("새로 만들기나 불러오기를 하십시오"); }},
      {typeid(ClearingState), true, [](const MainState&) { return QString("clearing..."); }},
      {typeid(LoadingState), true,
       [](const MainState& s) { return quotedPath(s) + " is loading..."; }},
      {typeid(SavingState), true,
       [](const MainState& s) { return quotedPath(s) + " is saving..."; }},
  };
  for (const auto& look : looks) {
    // Types are compared exactly, so a class derived from one listed here gets nullptr.
    if (look.type == typeid(state)) return new StatusScreen(look.busy, look.text, parent);
  }
  return nullptr;
}
