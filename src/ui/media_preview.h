#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>
#include <string>

#include "media/media_check.h"
#include "platform/media_file.h"

class QLabel;

// The hover help of widgets that name a media file: the missing-file text; for an image its
// thumbnail, for a movie a frame from near its start and its facts (at most 256 pixels either way,
// decoded off the window's thread and cached: media::inspect), or why the device cannot show it;
// the name and size of any other file. One popup per window serves all its widgets.
class MediaPreview : public QFrame {
  Q_OBJECT

 public:
  // Gives `target` the hover help of `file`, replacing what an earlier call gave; an empty
  // `file` takes it away.
  static void attach(QWidget* target, const MediaFile& file);
  // Shows the hover help of `file` at once, for the pointer at `globalPos` over `area` of `target`
  // (in its coordinates; an empty area stands for all of it), as a widget given attach() does on
  // a tooltip event. For widgets that paint several files, such as the rows of a list view.
  // False when `file` names nothing.
  static bool showHelp(QWidget* target, const MediaFile& file, QPoint globalPos,
                       const QRect& area = {});

  // The popup of `window`, made when first asked for.
  static MediaPreview* of(QWidget* window);

  // Shows the thumbnail and facts of the image or movie `file` by `globalPos` as soon as it is
  // looked into (at once when it was before), while the pointer stays on `area` of `target`
  // (empty: anywhere on it).
  void showMedia(QWidget* target, const MediaFile& file, QPoint globalPos, const QRect& area = {});
  // The widget whose image is shown or being decoded; nullptr when none.
  QWidget* target() const { return target_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit MediaPreview(QWidget* window);
  void showInspected(const QString& path, const media::Inspection& inspection);
  void dismiss();

  QPointer<QWidget> target_;
  QString pendingPath_;  // the file that the popup waits for
  MediaFile file_;
  QPoint at_;
  QRect area_;
  QLabel* image_;
  QLabel* caption_;
  QLabel* fault_;
};
