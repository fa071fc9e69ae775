#include "screens/form_screen.h"

#include <QVBoxLayout>

#include "cubit/main_cubit.h"
#include "ui/divider.h"
#include "ui/yovo_list_widget.h"
#include "ui/yovo_text.h"

FormScreen::FormScreen(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent)
    : ScreenWidget(parent), mainCubit_(mainCubit), dialogs_(dialogs) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  frame_ = new StateFrame(this);
  layout->addWidget(frame_);
  fieldsLayout_ = new QVBoxLayout;
  fieldsLayout_->setContentsMargins(0, 0, 0, 0);
  frame_->bodyLayout()->addLayout(fieldsLayout_);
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
  const bool first = fields_.empty();
  for (std::size_t i = 0; i < specs.size(); ++i) {
    if (i == fields_.size()) {
      if (i > 0) fieldsLayout_->addWidget(divider(this));
      auto* widget = new YovoTextWidget(dialogs_, this);
      widget->setObjectName(specs[i].shown->control);
      fieldsLayout_->addWidget(widget);
      fields_.push_back(widget);
    }
    const FieldSpec& field = specs[i];
    const ShownField& shown = *field.shown;
    fields_[i]->build(
        {.label = std::string(shown.label) + ":",
         .value = field.value,
         .hint = shown.valueAsHint ? field.value : shown.hint,
         .onCommit = field.onCommit,
         .path = shown.extensions ? std::optional(path) : std::nullopt,
         .fileExtensionList = shown.extensions ? *shown.extensions : std::vector<std::string>{},
         .labelTooltip = shown.tooltip});
  }
  if (first) putFieldsFirstInTabOrder();
}

void FormScreen::putFieldsFirstInTabOrder() {
  // The fields are made after the parts below them, so Tab would reach them last; the keyboard
  // follows the screen from top to bottom instead. The parts below move behind the fields, not
  // the fields up: a field is a stop of its own that hands the focus to its text, and Qt would
  // move the text without it, so that Tab and Shift+Tab would part ways.
  QWidget* top = frame_->findChild<QWidget*>("backButton");
  if (fields_.empty() || top == nullptr) return;
  QWidgetList below;
  for (QWidget* w = top->nextInFocusChain(); w != fields_.front(); w = w->nextInFocusChain()) {
    if (w == top) return;  // the fields are not behind the top bar: nothing to mend
    if ((w->focusPolicy() & Qt::TabFocus) && isAncestorOf(w)) below.append(w);
  }
  QWidget* previous = nullptr;
  for (QWidget* w = fields_.back()->nextInFocusChain(); fields_.back()->isAncestorOf(w);
       w = w->nextInFocusChain()) {
    if (w->focusPolicy() != Qt::NoFocus) previous = w;
  }
  if (previous == nullptr) return;
  for (QWidget* w : below) {
    QWidget::setTabOrder(previous, w);
    previous = w;
  }
}
