/*
 * One-line text dialog on a ModalPanel, with file buttons when the request has a content file
 * path. exec answers, in this order, a picked file, then the field's text if the panel was
 * accepted, else nullopt. Picking a file ends the panel at once as accepted. The open button's
 * tooltip follows the field's text.
 */
#include "ui/input_text_dialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/file_picking.h"

namespace {

// The answer that counts as accepting: exec compares the panel's result with it, and pickFile ends
// the panel with it.
constexpr int kAccept = 0;

QToolButton* iconButton(const QString& name, const QIcon& icon, const QString& tooltip) {
  auto* button = new QToolButton;
  button->setObjectName(name);
  button->setIcon(icon);
  button->setAutoRaise(true);
  button->setToolTip(tooltip);
  button->setAccessibleName(tooltip);
  return button;
}

}  // namespace

InputTextDialog::InputTextDialog(Dialogs& dialogs, QWidget* host, Dialogs::InputRequest request)
    : dialogs_(dialogs),
      request_(std::move(request)),
      panel_(host, QString::fromStdString(request_.title), {"네", "아니요"}) {
  auto* row = new QHBoxLayout;
  field_ = panel_.addField(row, QString::fromStdString(request_.hint),
                           QString::fromStdString(request_.text));
  // Without a path neither button exists, and pickFile, which dereferences the path, is never
  // reached.
  if (request_.path) {
    QStyle* style = panel_.panel()->style();
    auto* find = iconButton(
        "findButton",
        QIcon::fromTheme("edit-find", style->standardIcon(QStyle::SP_FileDialogContentsView)),
        "찾기");
    QObject::connect(find, &QToolButton::clicked, &panel_, [this] { pickFile(); });
    auto* open = iconButton(
        "openButton", QIcon::fromTheme("document-open", style->standardIcon(QStyle::SP_FileIcon)),
        QString::fromStdString(openTooltip(*request_.path, request_.text)));
    QObject::connect(open, &QToolButton::clicked, &panel_,
                     [this] { openNamedFile(*request_.path, field_->text().toStdString()); });
    // The tooltip names the file that a click opens, so it follows the text.
    QObject::connect(field_, &QLineEdit::textChanged, open, [this, open](const QString& text) {
      const QString tooltip =
          QString::fromStdString(openTooltip(*request_.path, text.toStdString()));
      open->setToolTip(tooltip);
      open->setAccessibleName(tooltip);
    });
    row->addWidget(find, 0, Qt::AlignBottom);
    row->addWidget(open, 0, Qt::AlignBottom);
  }
  panel_.body()->addLayout(row);
}

std::optional<std::string> InputTextDialog::exec() {
  const auto answer = panel_.exec();
  // A picked file wins over the panel's answer and over the field's text.
  if (picked_) return picked_;
  // field_ is a QPointer, so a field that is already destroyed gives nullopt instead of a dangling
  // read.
  if (answer != kAccept || !field_) return std::nullopt;
  return field_->text().toStdString();
}

void InputTextDialog::pickFile() {
  auto picked = buildPickFile(dialogs_, *request_.path, request_.fileExtensionList);
  // A cancelled or refused pick leaves the dialog open with its text unchanged.
  if (!picked) return;
  picked_ = std::move(picked);
  panel_.done(kAccept);
}

std::optional<std::string> buildInputTextDialog(Dialogs& dialogs, QWidget* host,
                                                const Dialogs::InputRequest& request) {
  // The temporary dialog lives until exec returns, which covers the whole modal wait.
  return InputTextDialog(dialogs, host, request).exec();
}
