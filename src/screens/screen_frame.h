#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "contents/media_ext.h"

class ElidedLabel;
class QLabel;
class QPushButton;
class QVBoxLayout;

struct FrameParams {
  std::string prevTitle;  // the parent screen's title, shown in the back button
  std::string title;
  std::function<void()> onPrev;  // empty: no back button
  std::string path;              // the content file path (MainCubit's path)
};

// The common frame of every editing screen: the top bar, a divider and a scrolling body.
//
// The frame is persistent like the screen that holds it: the screen fills bodyLayout() once and
// calls buildFrame() on every rebuild, which keeps the body's widgets and its scroll position.
class StateFrame : public QWidget {
  Q_OBJECT

 public:
  explicit StateFrame(QWidget* parent = nullptr);

  // Shows the titles, back button and path of `params` (the top bar; the body stays).
  void buildFrame(const FrameParams& params);
  void buildTopBar(const FrameParams& params);

  // The scrolling column for the screen's body parts, top to bottom.
  QVBoxLayout* bodyLayout() const { return column_; }

 private:
  QWidget* createTopBar();

  std::function<void()> onPrev_;
  QLabel* title_ = nullptr;
  QPushButton* backButton_ = nullptr;
  ElidedLabel* shortPath_ = nullptr;
  QVBoxLayout* column_ = nullptr;
};
