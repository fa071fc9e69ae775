#include "screens/status_screens.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A 50 by 50 arc that turns while the window waits for a file.
class BusyIndicator : public QWidget {
 public:
  explicit BusyIndicator(QWidget* parent) : QWidget(parent) {
    setFixedSize(50, 50);
    setObjectName("busyIndicator");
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
    painter.drawArc(rect().adjusted(5, 5, -5, -5), -angle_ * 16, 270 * 16);
  }

 private:
  int angle_ = 0;
};

}  // namespace

StatusStateWidget::StatusStateWidget(bool busy, QWidget* parent) : ScreenWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  text_ = new QLabel(this);
  text_->setObjectName("statusText");
  text_->setAlignment(Qt::AlignCenter);
  text_->setWordWrap(true);
  QFont font = text_->font();
  font.setPointSize(16);
  text_->setFont(font);
  layout->addWidget(text_);
  if (busy) layout->addWidget(new BusyIndicator(this), 0, Qt::AlignHCenter);
  layout->addStretch();
}

void StatusStateWidget::setText(const QString& text) {
  text_->setText(text);
  text_->setAccessibleName(text);
}

InitStateWidget::InitStateWidget(QWidget* parent) : StatusStateWidget(false, parent) {}
void InitStateWidget::rebuild(const StatePtr&) { setText("새로 만들기나 불러오기를 하십시오"); }

ClearingStateWidget::ClearingStateWidget(QWidget* parent) : StatusStateWidget(true, parent) {}
void ClearingStateWidget::rebuild(const StatePtr&) { setText("clearing..."); }

LoadingStateWidget::LoadingStateWidget(QWidget* parent) : StatusStateWidget(true, parent) {}
void LoadingStateWidget::rebuild(const StatePtr& state) {
  const auto& path = static_cast<const LoadingState&>(*state).path;
  setText("'" + QString::fromStdString(path) + "' is loading...");
}

SavingStateWidget::SavingStateWidget(QWidget* parent) : StatusStateWidget(true, parent) {}
void SavingStateWidget::rebuild(const StatePtr& state) {
  const auto& path = static_cast<const SavingState&>(*state).path;
  setText("'" + QString::fromStdString(path) + "' is saving...");
}
