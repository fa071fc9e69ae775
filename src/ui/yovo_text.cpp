#include "ui/yovo_text.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>
#include <utility>

#include "ui/accessible_roles.h"
#include "ui/file_picking.h"
#include "ui/media_preview.h"

namespace {
QToolButton* iconButton(const char* name, const QIcon& icon, const QString& tooltip) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(icon);
  button->setIconSize(QSize(24, 24));
  button->setAutoRaise(true);
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip);
  return button;
}

// Shows `w` by its changed properties: style sheets read them when polishing, and a polish alone
// leaves the old look painted until something else repaints the widget.
void restyle(QWidget* w) {
  w->style()->unpolish(w);
  w->style()->polish(w);
  w->update();
}

// Focus that moves because the window was deactivated or a popup opened stays with the field
// in the user's eyes: it is no end of the editing.
bool isUserFocusChange(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}
}  // namespace

YovoTextWidget::YovoTextWidget(Dialogs& dialogs, QWidget* parent)
    : QFrame(parent), dialogs_(dialogs) {
  setFrameShape(QFrame::StyledPanel);
  setFixedHeight(80);

  caption_ = new QLabel;
  caption_->setObjectName("caption");
  QFont captionFont = caption_->font();
  captionFont.setPixelSize(20);
  captionFont.setBold(true);
  caption_->setFont(captionFont);
  // The fields of a screen start at one line; longer captions push theirs along.
  caption_->setMinimumWidth(170);

  auto* separator = new QFrame;
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);

  // The outlined field, with room above it for the floating hint that sits over its border.
  auto* fieldBox = new QWidget;
  auto* boxLayout = new QVBoxLayout(fieldBox);
  boxLayout->setContentsMargins(0, 8, 0, 0);
  outline_ = new QFrame;
  outline_->setObjectName("outline");
  // A file field whose file the device cannot use (missing, or outside the folder) turns red
  // ("missing" property).
  auto* outlineLayout = new QHBoxLayout(outline_);
  outlineLayout->setContentsMargins(8, 6, 8, 6);
  field_ = new QLineEdit;
  field_->setObjectName("field");
  field_->setFrame(false);
  field_->installEventFilter(this);
  // A file dropped here opens as a document, like anywhere else in the window.
  field_->setAcceptDrops(false);
  // Texts of any length are kept whole (the default cuts at 32,767 characters).
  field_->setMaxLength(std::numeric_limits<int>::max());
  outlineLayout->addWidget(field_);
  missingIcon_ = new QLabel;
  missingIcon_->setObjectName("missingIcon");
  missingIcon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(18, 18));
  missingIcon_->hide();
  outlineLayout->addWidget(missingIcon_);
  // Clicks on the panel's buttons then leave the focus in the field instead of passing it on
  // to a focusable parent: clearing or picking is no end of the editing.
  setFocusProxy(field_);
  boxLayout->addWidget(outline_);

  floatingHint_ = new QLabel(fieldBox);
  floatingHint_->setObjectName("floatingHint");
  QFont hintFont = floatingHint_->font();
  hintFont.setPixelSize(11);
  floatingHint_->setFont(hintFont);
  floatingHint_->setAutoFillBackground(true);
  floatingHint_->setContentsMargins(3, 0, 3, 0);
  floatingHint_->move(8, 0);

  clearButton_ = iconButton(
      "clearButton",
      QIcon::fromTheme("edit-clear", style()->standardIcon(QStyle::SP_LineEditClearButton)),
      "지우기");
  findButton_ = iconButton(
      "findButton",
      QIcon::fromTheme("edit-find", style()->standardIcon(QStyle::SP_FileDialogContentsView)),
      "찾기");
  // The style's plain file icon is drawn pale, as if the button were disabled.
  openButton_ = iconButton(
      "openButton",
      QIcon::fromTheme("document-open", style()->standardIcon(QStyle::SP_DialogOpenButton)),
      QString());

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 8, 16, 8);
  layout->setSpacing(12);
  layout->addWidget(caption_);
  layout->addWidget(separator);
  layout->addWidget(fieldBox, 1);
  layout->addWidget(clearButton_);
  layout->addWidget(findButton_);
  layout->addWidget(openButton_);

  connect(field_, &QLineEdit::textChanged, this, &YovoTextWidget::updateHint);
  connect(field_, &QLineEdit::textEdited, this, &YovoTextWidget::typing);
  // Enter ends the editing: the window itself takes the focus, so the field hands back its text.
  connect(field_, &QLineEdit::returnPressed, this,
          [this] { window()->setFocus(Qt::OtherFocusReason); });
  // Handed back at once: the field may never have had the focus that would hand it back later.
  connect(clearButton_, &QToolButton::clicked, this, [this] {
    field_->clear();
    handBack();
  });
  connect(findButton_, &QToolButton::clicked, this, &YovoTextWidget::pickFile);
  connect(openButton_, &QToolButton::clicked, this, [this] {
    if (const auto path = params_.path) openNamedFile(*path, field_->text().toStdString());
  });
  updateHint();
}

void YovoTextWidget::build(const YovoTextParams& params) {
  QScopedValueRollback quiet(quiet_, true);
  params_ = params;

  const QString label = QString::fromStdString(params.label);
  caption_->setText(label);
  caption_->setToolTip(QString::fromStdString(params.labelTooltip));
  field_->setAccessibleName(label);
  // A screen has several fields: each button says whose it is.
  clearButton_->setAccessibleName(servingName(label, "지우기"));
  findButton_->setAccessibleName(servingName(label, "찾기"));
  floatingHint_->setText(QString::fromStdString(params.hint));
  floatingHint_->adjustSize();

  const QString value = QString::fromStdString(params.value);
  // Setting the same text again would move the cursor of the field being edited.
  if (field_->text() != value) field_->setText(value);
  clearButton_->setEnabled(!params.value.empty());

  const bool fileField = params.path.has_value();
  findButton_->setVisible(fileField);
  openButton_->setVisible(fileField);
  if (fileField) {
    const QString tooltip = QString::fromStdString(openTooltip(*params.path, params.value));
    openButton_->setToolTip(tooltip);
    openButton_->setAccessibleName(tooltip);
  }
  showMedia();
  updateHint();
}

void YovoTextWidget::recheckMedia() { showMedia(); }

void YovoTextWidget::focusText(int start, int length) {
  field_->setFocus(Qt::OtherFocusReason);
  if (start >= 0) {
    field_->setSelection(start, length);
  } else {
    field_->end(false);
  }
}

void YovoTextWidget::showMedia() {
  // One stat per build; the file itself is read only for a preview.
  const MediaFile file = params_.path ? findMedia(*params_.path, params_.value) : MediaFile{};
  MediaPreview::attach(field_, file);
  const bool missing = file.unusable();
  missingIcon_->setVisible(missing);
  missingIcon_->setToolTip(file.faultText());
  field_->setAccessibleDescription(file.faultText());
  if (outline_->property("missing").toBool() == missing) return;
  for (QWidget* w : {static_cast<QWidget*>(outline_), static_cast<QWidget*>(field_)}) {
    w->setProperty("missing", missing);
    restyle(w);
  }
}

bool YovoTextWidget::commitFocused(const QWidget* window) {
  QWidget* focused = window ? window->focusWidget() : nullptr;
  if (!focused) return false;
  for (QWidget* w = focused->parentWidget(); w; w = w->parentWidget()) {
    auto* text = qobject_cast<YovoTextWidget*>(w);
    if (text && text->field_ == focused) {
      text->handBack();
      return true;
    }
  }
  return false;
}

bool YovoTextWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::ShortcutOverride) {
    // Without typing of its own to undo or redo, the field leaves these keys to the document.
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->matches(QKeySequence::Undo) && !field_->isUndoAvailable()) ||
        (key->matches(QKeySequence::Redo) && !field_->isRedoAvailable())) {
      event->ignore();
      return true;
    }
  }
  if (watched == field_ &&
      (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    updateHint();
    // A field that leaves the screen hands nothing back: the screen that replaced it may
    // belong to another state, which a late commit would overwrite.
    if (!quiet_ && field_->isVisible() && isUserFocusChange(static_cast<QFocusEvent*>(event))) {
      handBack();
    }
  }
  return QFrame::eventFilter(watched, event);
}

void YovoTextWidget::handBack() {
  // The unchanged value would publish the screen again, which empties the redo history.
  const std::string typed = field_->text().toStdString();
  if (typed != params_.value) commit(typed);
}

void YovoTextWidget::commit(const std::string& text) {
  // A copy: onCommit usually rebuilds this widget, which replaces params_ while it runs.
  const auto onCommit = params_.onCommit;
  if (!onCommit) return;
  QPointer<YovoTextWidget> alive(this);
  const bool wasQuiet = std::exchange(quiet_, true);
  onCommit(text);
  if (alive) quiet_ = wasQuiet;
}

void YovoTextWidget::pickFile() {
  if (!params_.path) return;
  const std::string path = *params_.path;
  const auto extensions = params_.fileExtensionList;
  QPointer<YovoTextWidget> alive(this);
  const auto picked = buildPickFile(dialogs_, path, extensions);
  if (alive && picked) commit(*picked);
}

void YovoTextWidget::updateHint() {
  // The outline shows where the keyboard is.
  if (const bool focused = field_->hasFocus(); outline_->property("focused").toBool() != focused) {
    outline_->setProperty("focused", focused);
    restyle(outline_);
  }
  // The hint floats over the border while there is text or a cursor, else it is the placeholder.
  const bool floating =
      !floatingHint_->text().isEmpty() && (field_->hasFocus() || !field_->text().isEmpty());
  floatingHint_->setVisible(floating);
  if (floating) floatingHint_->raise();
  field_->setPlaceholderText(floating ? QString() : floatingHint_->text());
}
