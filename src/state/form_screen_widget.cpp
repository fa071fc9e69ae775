/*
 * Lays out every editing screen: a frame whose body holds the fields layout, the parts that
 * subclasses add, and a closing stretch. Constructors add the parts once. Each rebuild calls
 * buildFrame and buildFields, which reuse the existing field widgets.
 */
#include "state/form_screen_widget.h"

#include <QVBoxLayout>

#include "cubit/main_cubit.h"
#include "ui/divider.h"
#include "ui/yovo_list_widget.h"
#include "ui/yovo_text.h"

FormScreen::FormScreen(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : Screen(parent), mainCubit_(mainCubit), dialogs_(dialogs) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  frame_ = new StateFrame(this);
  layout->addWidget(frame_);
  fieldsLayout_ = new QVBoxLayout;
  fieldsLayout_->setContentsMargins(0, 0, 0, 0);
  frame_->bodyLayout()->addLayout(fieldsLayout_);
  // The stretch stays last so that addPart can insert before it, and the content keeps to the top.
  frame_->bodyLayout()->addStretch();
}

YovoListWidget* FormScreen::addList(const char* objectName) {
  auto* list = new YovoListWidget(dialogs_, this);
  list->setObjectName(objectName);
  addPart(list);
  return list;
}

void FormScreen::addPart(QWidget* part) {
  QVBoxLayout* body = frame_->bodyLayout();
  // Before the closing stretch.
  body->insertWidget(body->count() - 1, divider(this));
  // The index is read again after the divider goes in. With only the fields layout and the
  // stretch, count is 2, so the divider goes in at 1. Count then becomes 3, and the part goes in
  // at 2, still before the stretch.
  body->insertWidget(body->count() - 1, part);
}

void FormScreen::buildFrame(const std::string& title, const std::string& prevTitle,
                            std::function<void()> onPrev) {
  frame_->buildFrame({.prevTitle = prevTitle,
                      .title = title,
                      .onPrev = std::move(onPrev),
                      .path = mainCubit_.path()});
}

void FormScreen::buildFields(const std::vector<FieldSpec>& specs, const std::string& path) {
  // This is read before any widget is made, so only the call that creates the fields reorders Tab.
  const bool first = fields_.empty();
  for (std::size_t i = 0; i < specs.size(); ++i) {
    // Widgets are grown but never removed. A widget is made when i reaches their count, with a
    // divider before each one except the first. A later call with fewer specs leaves the extra
    // widgets as they were.
    if (i == fields_.size()) {
      if (i > 0) fieldsLayout_->addWidget(divider(this));
      auto* widget = new YovoTextWidget(dialogs_, this);
      widget->setObjectName(QString::fromStdString(specs[i].objectName));
      fieldsLayout_->addWidget(widget);
      fields_.push_back(widget);
    }
    const FieldSpec& field = specs[i];
    fields_[i]->build({.label = field.label,
                       .value = field.value,
                       .hint = field.hint,
                       .onCommit = field.onCommit,
                       .path = field.fileExtensionList ? std::optional(path) : std::nullopt,
                       .fileExtensionList = field.fileExtensionList ? *field.fileExtensionList
                                                                    : std::vector<std::string>{},
                       .labelTooltip = field.labelTooltip});
  }
  if (first) putFieldsFirstInTabOrder();
}

void FormScreen::putFieldsFirstInTabOrder() {
  // The fields are made after the parts below them, so Tab would reach them last; the keyboard
  // follows the screen from top to bottom instead.
  QWidget* previous = frame_->findChild<QWidget*>("backButton");
  for (YovoTextWidget* field : fields_) {
    for (QWidget* child : field->findChildren<QWidget*>()) {
      // Skips children that Tab cannot reach and those that hand focus to a proxy, so each focus
      // stop is chained once.
      if ((child->focusPolicy() & Qt::TabFocus) == 0 || child->focusProxy() != nullptr) continue;
      if (previous != nullptr) QWidget::setTabOrder(previous, child);
      previous = child;
    }
  }
}
