#include "screens/screen_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "contents/utf8.h"
#include "platform/paths.h"
#include "ui/elided_label.h"
#include "ui/yovo_text.h"

namespace {
QFont sizedFont(const QFont& base, int pixelSize, bool bold) {
  QFont font = base;
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}
}  // namespace

StateFrame::StateFrame(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(createTopBar());

  auto* divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  layout->addWidget(divider);

  auto* body = new QFrame;
  body->setObjectName("body");
  body->setFrameShape(QFrame::StyledPanel);
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("bodyScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // No tab stop of its own, where nothing would show the focus: it scrolls to the focused control.
  scroll->setFocusPolicy(Qt::NoFocus);
  auto* column = new QWidget;
  column->setObjectName("bodyColumn");
  // A click on the body's free space takes the focus, so it ends the editing of a field.
  column->setFocusPolicy(Qt::ClickFocus);
  column_ = new QVBoxLayout(column);
  column_->setAlignment(Qt::AlignTop);
  scroll->setWidget(column);
  bodyLayout->addWidget(scroll);
  layout->addWidget(body, 1);
}

QWidget* StateFrame::createTopBar() {
  auto* bar = new QFrame;
  bar->setObjectName("topBar");
  bar->setFixedHeight(55);

  // The back button and the path share what the title leaves, half each, so the title stays
  // centred; a back button wider than its half pushes the title aside rather than under it.
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(12, 0, 12, 0);
  layout->setSpacing(12);

  title_ = new QLabel;
  title_->setObjectName("title");
  title_->setFont(sizedFont(font(), 30, true));

  backButton_ = new QPushButton;
  backButton_->setObjectName("backButton");
  backButton_->setMinimumHeight(36);
  // The home screen has none; its place stays, so the title stands where it does elsewhere.
  QSizePolicy keepPlace = backButton_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  backButton_->setSizePolicy(keepPlace);
  connect(backButton_, &QPushButton::clicked, this, [this] {
    // The action usually publishes a new screen; keep it alive while it runs.
    const auto onPrev = onPrev_;
    if (onPrev) onPrev();
  });

  // The desktop's Back key (Alt+Left) does what the button does. A click takes the focus, which
  // hands the typed text back first; the key takes nothing, so it hands it back itself. The
  // shortcut lives on the button: it works only while the button is shown.
  auto* backKey = new QShortcut(QKeySequence::Back, backButton_);
  backButton_->setToolTip(
      QString("이전 화면으로 (%1)").arg(backKey->key().toString(QKeySequence::NativeText)));
  connect(backKey, &QShortcut::activated, this, [this] {
    YovoTextWidget::commitFocused(window());
    const auto onPrev = onPrev_;
    if (onPrev) onPrev();
  });

  shortPath_ = new ElidedLabel;
  shortPath_->setObjectName("shortPath");
  shortPath_->setFont(sizedFont(font(), 15, false));
  shortPath_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  layout->addWidget(backButton_, 1, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(title_, 0, Qt::AlignCenter);
  layout->addWidget(shortPath_, 1);
  return bar;
}

void StateFrame::buildFrame(const FrameParams& params) { buildTopBar(params); }

void StateFrame::buildTopBar(const FrameParams& params) {
  title_->setText(QString::fromStdString(params.title));
  onPrev_ = params.onPrev;
  backButton_->setText(QString::fromStdString("이전 (" + params.prevTitle + ")"));
  backButton_->setVisible(bool(onPrev_));
  // The short form ("C:\..contents\guide.txt"), cut in the middle where even that is too long.
  shortPath_->setFullText(QString::fromStdString(utf8::shown(paths::shortPath(params.path))),
                          QString::fromStdString(utf8::shown(params.path)));
}
