#include "ui/media_preview.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QThreadPool>
#include <QToolTip>
#include <QVBoxLayout>
#include <atomic>

#include "contents/utf8.h"

namespace media_preview_detail {

// The number of the last file that a popup asked to be looked into.
std::atomic<quint64> latestRequest{0};

// The name with its hidden characters shown.
QString shownName(const MediaFile& file) {
  return QString::fromStdString(utf8::shown(QFileInfo(file.fullPath).fileName().toStdString()));
}

// "a.mp4 · 2.0 kB".
QString nameAndSize(const MediaFile& file) {
  return shownName(file) + " · " + media::sizeText(file.size);
}

// The hover help of one widget: lives as the widget's child and watches its tooltip events.
class MediaHover : public QObject {
 public:
  explicit MediaHover(QWidget* target) : QObject(target) {
    setObjectName("mediaHover");
    target->installEventFilter(this);
  }

  MediaFile file;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    return MediaPreview::showHelp(static_cast<QWidget*>(watched), file,
                                  static_cast<QHelpEvent*>(event)->globalPos());
  }
};

}  // namespace media_preview_detail

void MediaPreview::attach(QWidget* target, const MediaFile& file) {
  auto* hover = static_cast<media_preview_detail::MediaHover*>(
      target->findChild<QObject*>("mediaHover", Qt::FindDirectChildrenOnly));
  if (hover == nullptr) {
    if (file.fullPath.isEmpty()) return;
    hover = new media_preview_detail::MediaHover(target);
  }
  hover->file = file;
}

bool MediaPreview::showHelp(QWidget* target, const MediaFile& file, QPoint globalPos,
                            const QRect& area) {
  if (file.fullPath.isEmpty()) return false;
  if (file.unusable()) {
    QToolTip::showText(globalPos, file.faultText(), target, area);
  } else if (media::kindByName(file.fullPath) != media::Kind::Other) {
    MediaPreview::of(target->window())->showMedia(target, file, globalPos, area);
  } else {
    QToolTip::showText(globalPos, media_preview_detail::nameAndSize(file), target, area);
  }
  return true;
}

MediaPreview* MediaPreview::of(QWidget* window) {
  if (auto* preview = window->findChild<MediaPreview*>("mediaPreview", Qt::FindDirectChildrenOnly))
    return preview;
  return new MediaPreview(window);
}

MediaPreview::MediaPreview(QWidget* window) : QFrame(window, Qt::ToolTip) {
  setObjectName("mediaPreview");
  setFrameShape(QFrame::Box);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  image_ = new QLabel;
  image_->setObjectName("previewImage");
  image_->setAlignment(Qt::AlignCenter);
  caption_ = new QLabel;
  caption_->setObjectName("previewCaption");
  caption_->setTextFormat(Qt::PlainText);
  fault_ = new QLabel;
  fault_->setObjectName("previewFault");
  fault_->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(image_);
  layout->addWidget(caption_);
  layout->addWidget(fault_);
}

void MediaPreview::showMedia(QWidget* target, const MediaFile& file, QPoint globalPos,
                             const QRect& area) {
  if (target_ != target) {
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    target->installEventFilter(this);
  }
  QToolTip::hideText();
  at_ = globalPos;
  area_ = area;
  file_ = file;
  pendingPath_ = file.fullPath;
  if (const auto cached = media::cachedInspection(file.fullPath)) {
    showInspected(file.fullPath, *cached);
    return;
  }
  // The answer goes through qApp, which outlives the popup; the popup may be gone by then.
  QPointer<MediaPreview> self(this);
  const quint64 asked = ++media_preview_detail::latestRequest;
  QThreadPool::globalInstance()->start([self, path = file.fullPath, asked] {
    // The pointer has moved on to another file meanwhile: a hover run down a long list leaves
    // no queue of decodings behind it.
    if (asked != media_preview_detail::latestRequest) return;
    const media::Inspection inspection = media::inspect(path, true);
    QMetaObject::invokeMethod(
        qApp,
        [self, path, inspection] {
          if (self) self->showInspected(path, inspection);
        },
        Qt::QueuedConnection);
  });
}

void MediaPreview::showInspected(const QString& path, const media::Inspection& inspection) {
  // The pointer has left, or another file was asked for since.
  if (path != pendingPath_ || !target_ || !target_->isVisible()) return;
  pendingPath_.clear();
  if (inspection.thumbnail.isNull()) {
    image_->setPixmap({});
    image_->setText("미리보기 없음");
  } else {
    image_->setPixmap(QPixmap::fromImage(inspection.thumbnail));
  }
  // A movie's facts say its size; a movie that cannot be shown says why instead.
  const bool facts = inspection.movie && inspection.fault.empty();
  caption_->setText(facts ? media_preview_detail::shownName(file_) + '\n' +
                                media::factsText(*inspection.movie, file_.size)
                          : media_preview_detail::nameAndSize(file_));
  fault_->setText(QString::fromStdString(inspection.fault));
  fault_->setVisible(!inspection.fault.empty());
  adjustSize();
  // Below right of the pointer, kept on the screen.
  QPoint pos = at_ + QPoint(12, 16);
  if (const QScreen* screen = QApplication::screenAt(at_)) {
    const QRect room = screen->availableGeometry();
    pos.setX(qMin(pos.x(), room.right() - width()));
    if (pos.y() + height() > room.bottom()) pos.setY(at_.y() - height() - 8);
  }
  move(pos);
  show();
  raise();
}

void MediaPreview::dismiss() {
  pendingPath_.clear();
  hide();
  if (target_) target_->removeEventFilter(this);
  target_ = nullptr;
}

bool MediaPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    switch (event->type()) {
      case QEvent::Leave:
      case QEvent::Hide:
      case QEvent::MouseButtonPress:
      case QEvent::Wheel:
      case QEvent::KeyPress:
        dismiss();
        break;
      // The pointer left the part of the target that names the file.
      case QEvent::MouseMove:
        if (!area_.isEmpty() &&
            !area_.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
          dismiss();
        break;
      default:
        break;
    }
  }
  return QFrame::eventFilter(watched, event);
}
