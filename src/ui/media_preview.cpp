#include "ui/media_preview.h"

#include <QApplication>
#include <QCache>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScreen>
#include <QThreadPool>
#include <QToolTip>
#include <QVBoxLayout>

#include "contents/utf8.h"

namespace {

constexpr int kThumbnailSide = 256;

QString sizeText(qint64 bytes) {
  return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Decodes no more than the thumbnail needs: formats that can scale while decoding (JPEG) do.
QImage decodeThumbnail(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.width() > kThumbnailSide || size.height() > kThumbnailSide) {
    reader.setScaledSize(size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio));
  }
  QImage image = reader.read();
  // Formats that cannot scale while decoding give the full image.
  if (image.width() > kThumbnailSide || image.height() > kThumbnailSide) {
    image =
        image.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return image;
}

// Thumbnails of the files hovered lately; a file that changed gets a new key.
QCache<QString, QImage>& thumbnails() {
  static QCache<QString, QImage> cache(8 * 1024 * 1024);
  return cache;
}

// "a.mp4 · 2.0 KB", the name with its hidden characters shown.
QString nameAndSize(const MediaFile& file) {
  const std::string name = QFileInfo(file.fullPath).fileName().toStdString();
  return QString::fromStdString(utf8::shown(name)) + " · " + sizeText(file.size);
}

QString cacheKey(const MediaFile& file) {
  const QFileInfo info(file.fullPath);
  return file.fullPath + '|' + QString::number(info.size()) + '|' +
         QString::number(info.lastModified().toMSecsSinceEpoch());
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

}  // namespace

void MediaPreview::attach(QWidget* target, const MediaFile& file) {
  auto* hover = static_cast<MediaHover*>(
      target->findChild<QObject*>("mediaHover", Qt::FindDirectChildrenOnly));
  if (hover == nullptr) {
    if (file.fullPath.isEmpty()) return;
    hover = new MediaHover(target);
  }
  hover->file = file;
}

bool MediaPreview::showHelp(QWidget* target, const MediaFile& file, QPoint globalPos,
                            const QRect& area) {
  if (file.fullPath.isEmpty()) return false;
  if (file.unusable()) {
    QToolTip::showText(globalPos, file.faultText(), target, area);
  } else if (file.isImage()) {
    MediaPreview::of(target->window())->showImage(target, file, globalPos, area);
  } else {
    QToolTip::showText(globalPos, nameAndSize(file), target, area);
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
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(image_);
  layout->addWidget(caption_);
}

void MediaPreview::showImage(QWidget* target, const MediaFile& file, QPoint globalPos,
                             const QRect& area) {
  if (target_ != target) {
    if (target_) target_->removeEventFilter(this);
    target_ = target;
    target->installEventFilter(this);
  }
  QToolTip::hideText();
  at_ = globalPos;
  area_ = area;
  captionText_ = nameAndSize(file);
  const QString key = cacheKey(file);
  pendingKey_ = key;
  if (const QImage* cached = thumbnails().object(key)) {
    showDecoded(key, *cached);
    return;
  }
  // The answer goes through qApp, which outlives the popup; the popup may be gone by then.
  QPointer<MediaPreview> self(this);
  QThreadPool::globalInstance()->start([self, key, path = file.fullPath] {
    const QImage image = decodeThumbnail(path);
    QMetaObject::invokeMethod(
        qApp,
        [self, key, image] {
          thumbnails().insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
          if (self) self->showDecoded(key, image);
        },
        Qt::QueuedConnection);
  });
}

void MediaPreview::showDecoded(const QString& key, const QImage& image) {
  // The pointer has left, or another file was asked for since.
  if (key != pendingKey_ || !target_ || !target_->isVisible()) return;
  pendingKey_.clear();
  if (image.isNull()) {
    image_->setPixmap({});
    image_->setText("미리보기 없음");
  } else {
    image_->setPixmap(QPixmap::fromImage(image));
  }
  caption_->setText(captionText_);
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
  pendingKey_.clear();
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
