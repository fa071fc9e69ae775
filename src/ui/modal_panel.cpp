#include "ui/modal_panel.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ui/accessible_roles.h"

namespace {

const QString kScrimName = "dialogScrim";

// Open panels, the top one last: only the top one reacts to input.
std::vector<const ModalPanel*>& openPanels() {
  static std::vector<const ModalPanel*> panels;
  return panels;
}

void forget(const ModalPanel* panel) {
  auto& panels = openPanels();
  panels.erase(std::remove(panels.begin(), panels.end(), panel), panels.end());
}

bool isPointerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

}  // namespace

ModalPanel::ModalPanel(QWidget* host, const QString& title, const QStringList& buttons)
    : window_(host->window()) {
  installAccessibleRoles();
  scrim_ = new QWidget(window_);
  scrim_->setObjectName(kScrimName);
  scrim_->setAttribute(Qt::WA_StyledBackground);
  scrim_->hide();

  panel_ = new QFrame(scrim_);
  panel_->setObjectName("dialogPanel");
  panel_->setAccessibleName(title);
  panel_->setFrameShape(QFrame::StyledPanel);
  panel_->setAutoFillBackground(true);
  panel_->setFocusPolicy(Qt::StrongFocus);
  auto* scrimLayout = new QGridLayout(scrim_);
  scrimLayout->addWidget(panel_, 0, 0, Qt::AlignCenter);

  auto* layout = new QVBoxLayout(panel_);
  layout->setContentsMargins(24, 20, 24, 16);
  layout->setSpacing(16);
  if (!title.isEmpty()) {
    auto* titleLabel = new QLabel(title);
    titleLabel->setObjectName("dialogTitle");
    titleLabel->setTextFormat(Qt::PlainText);
    QFont font = titleLabel->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    titleLabel->setFont(font);
    layout->addWidget(titleLabel);
  }
  body_ = new QVBoxLayout;
  layout->addLayout(body_);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  for (int i = 0; i < buttons.size(); ++i) {
    auto* button = new QPushButton(buttons[i]);
    button->setObjectName(QString("dialogButton%1").arg(i));
    button->setAccessibleName(buttons[i]);
    // Enter is ours: the panel decides which button it answers.
    button->setAutoDefault(false);
    if (i == 0) {
      QFont font = button->font();
      font.setBold(true);
      button->setFont(font);
    }
    connect(button, &QPushButton::clicked, this, [this, i] { done(i); });
    buttonRow->addWidget(button);
    buttons_.append(button);
  }
  layout->addLayout(buttonRow);

  connect(window_, &QObject::destroyed, this, [this] { done(std::nullopt); });
  connect(scrim_, &QObject::destroyed, this, [this] { done(std::nullopt); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { done(std::nullopt); });
  qApp->installEventFilter(this);
}

ModalPanel::~ModalPanel() {
  forget(this);
  delete scrim_.data();
  if (previousFocus_ && previousFocus_->isVisible()) previousFocus_->setFocus(Qt::OtherFocusReason);
}

std::optional<int> ModalPanel::exec() {
  if (finished_ || !scrim_) return answer_;
  // Nobody could answer over a hidden window.
  if (!window_->isVisible()) return std::nullopt;
  previousFocus_ = window_->focusWidget();
  fitToWindow();
  scrim_->raise();
  scrim_->show();
  followVisualOrder();
  // Typing at once lands in the field; without one the panel takes the focus, where Enter
  // answers at once, as it does in the field.
  QWidget* field = panel_->findChild<QLineEdit*>();
  (field ? field : panel_.data())->setFocus(Qt::OtherFocusReason);
  openPanels().push_back(this);
  loop_.exec(QEventLoop::DialogExec);
  forget(this);
  return answer_;
}

void ModalPanel::followVisualOrder() {
  // The buttons were made before the body that stands above them.
  QWidgetList controls;
  for (QWidget* w = panel_->nextInFocusChain(); w != panel_; w = w->nextInFocusChain()) {
    if (inPanel(w) && !buttons_.contains(w)) controls.append(w);
  }
  QWidget* previous = panel_;
  for (QWidget* w : controls + buttons_) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
  // Screen readers list a panel's children in their order.
  for (QWidget* button : buttons_) button->raise();
}

void ModalPanel::done(std::optional<int> answer) {
  if (finished_) return;
  finished_ = true;
  answer_ = answer;
  loop_.exit();
}

QLineEdit* ModalPanel::addField(QBoxLayout* layout, const QString& hint, const QString& text) {
  auto* box = new QWidget;
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->setContentsMargins(0, 0, 0, 0);
  boxLayout->setSpacing(2);
  auto* floatingHint = new QLabel;
  floatingHint->setObjectName("dialogFieldHint");
  floatingHint->setTextFormat(Qt::PlainText);
  QFont small = floatingHint->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  floatingHint->setFont(small);
  // Keeps its height while empty, so the field does not jump when the hint floats up.
  floatingHint->setFixedHeight(QFontMetrics(small).height());
  auto* field = new QLineEdit(text);
  field->setObjectName("dialogField");
  field->setAccessibleName(hint);
  field->setPlaceholderText(hint);
  const auto showHint = [floatingHint, hint](const QString& current) {
    floatingHint->setText(current.isEmpty() ? QString() : hint);
  };
  showHint(text);
  connect(field, &QLineEdit::textChanged, floatingHint, showHint);
  boxLayout->addWidget(floatingHint);
  boxLayout->addWidget(field);
  layout->addWidget(box, 1);
  return field;
}

void ModalPanel::fitToWindow() {
  scrim_->setGeometry(window_->rect());
  constexpr int kMargin = 16;
  const QSize room = window_->size() - QSize(2 * kMargin, 2 * kMargin);
  panel_->setMinimumWidth(std::min(360, room.width()));
  panel_->setMaximumSize(std::min(600, room.width()), room.height());
}

// A screen built or a button raised while a dialog is open must not cover it.
void ModalPanel::raiseScrims() {
  for (const ModalPanel* open : openPanels()) {
    if (open->scrim_) open->scrim_->raise();
  }
}

bool ModalPanel::isOpen(const QWidget* window) {
  const auto& panels = openPanels();
  return std::any_of(panels.begin(), panels.end(),
                     [window](const ModalPanel* panel) { return panel->window_ == window; });
}

bool ModalPanel::isTop() const { return !openPanels().empty() && openPanels().back() == this; }

bool ModalPanel::inPanel(const QObject* object) const {
  for (; object; object = object->parent()) {
    if (object == panel_) return true;
  }
  return false;
}

bool ModalPanel::eventFilter(QObject* watched, QEvent* event) {
  if (!scrim_ || !window_) return false;
  const QEvent::Type type = event->type();
  if (watched == window_) {
    if (type == QEvent::Resize) fitToWindow();
    // A window that is closed (not just minimised) ends every dialog over it.
    if (type == QEvent::Hide && !window_->isVisible()) done(std::nullopt);
    if (type == QEvent::ChildAdded && isTop()) raiseScrims();
    return false;
  }
  if (!isTop()) return false;
  if (type == QEvent::ZOrderChange && watched->parent() == window_ &&
      watched->objectName() != kScrimName) {
    raiseScrims();
  }
  if (type == QEvent::Shortcut) {
    // The receiver is a QAction or QShortcut; its nearest widget tells where it belongs.
    const QObject* owner = watched;
    while (owner && !owner->isWidgetType()) owner = owner->parent();
    return owner && static_cast<const QWidget*>(owner)->window() == window_ && !inPanel(watched);
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  if (isPointerInput(type)) {
    if (watched == scrim_) {
      // Dismissed on the release, so that it cannot reach a widget under the scrim as half of a
      // click once the scrim is gone.
      const auto* mouse = dynamic_cast<QMouseEvent*>(event);
      const bool outside = mouse && !panel_->geometry().contains(mouse->position().toPoint());
      if (type == QEvent::MouseButtonPress) pressedOutside_ = outside;
      if (type == QEvent::MouseButtonRelease && pressedOutside_ && outside) done(std::nullopt);
      return true;
    }
    return !inPanel(watched);
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
    return filterKey(watched, event);
  }
  return type == QEvent::InputMethod && !inPanel(watched);
}

bool ModalPanel::filterKey(QObject* watched, QEvent* event) {
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Accepted: the key goes to the focused widget as a key press and no shortcut fires.
    event->accept();
    return true;
  }
  const bool press = event->type() == QEvent::KeyPress;
  switch (key->key()) {
    case Qt::Key_Return:
      if (press && !key->isAutoRepeat()) {
        // The button that the keyboard stands on is the one meant; anywhere else, the default.
        auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
        if (button && inPanel(button)) {
          button->click();
        } else {
          done(0);
        }
      }
      return true;
    case Qt::Key_Escape:
      if (press) done(std::nullopt);
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (press) moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    default:
      return !inPanel(watched);
  }
}

void ModalPanel::moveFocus(bool forward) {
  QWidget* current = window_->focusWidget();
  if (!current || !inPanel(current)) current = panel_;
  QWidget* next = current;
  do {
    next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
    // The panel holds the focus only until the first Tab: it shows no focus of its own.
  } while (next != current && !(inPanel(next) && next != panel_ && next->isVisible() &&
                                next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)));
  next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
