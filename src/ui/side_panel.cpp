/*
 * Lays out a titled frame: a header with the title and a close button sits above a body layout
 * that subclasses fill. Both the button and Escape go through close(), which hides the panel and
 * then emits closed().
 */
#include "ui/side_panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

SidePanel::SidePanel(const QString& objectName, QWidget* parent) : QFrame(parent) {
  setObjectName(objectName);
  setFrameShape(QFrame::StyledPanel);
  setMinimumWidth(240);
  title_ = new QLabel(this);
  title_->setObjectName("panelTitle");
  QFont font = title_->font();
  font.setPixelSize(18);
  font.setBold(true);
  title_->setFont(font);
  auto* closeButton = new QToolButton(this);
  closeButton->setObjectName("closePanel");
  closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeButton->setAutoRaise(true);
  closeButton->setToolTip("닫기");
  closeButton->setAccessibleName("닫기");
  connect(closeButton, &QToolButton::clicked, this, &SidePanel::close);
  auto* header = new QHBoxLayout;
  header->addWidget(title_, 1);
  header->addWidget(closeButton);
  body_ = new QVBoxLayout;
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(header);
  layout->addLayout(body_, 1);
}

// Only the width is set. The height still comes from the layout, and setMinimumWidth keeps
// dragging from going below 240.
QSize SidePanel::sizeHint() const {
  // The width it opens with; the splitter beside it changes that.
  return {400, QFrame::sizeHint().height()};
}

void SidePanel::close() {
  // Hidden before closed() is emitted, so receivers already see the panel hidden.
  hide();
  emit closed();
}

void SidePanel::keyPressEvent(QKeyEvent* event) {
  // This is reached from inside the panel only when the focused child leaves Escape unhandled,
  // because Qt passes an ignored key press on to the parent.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QFrame::keyPressEvent(event);
}

void SidePanel::setTitle(const QString& title) {
  title_->setText(title);
  // Screen readers read the panel by its title, count included.
  setAccessibleName(title);
}
