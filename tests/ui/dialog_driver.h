#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Drives the panel dialogs from tests. A dialog runs its own event loop, so the steps are
// scheduled before it opens and run once it waits.
inline void whenOpen(std::function<void()> steps) { QTimer::singleShot(0, std::move(steps)); }

// The top dialog's scrim over the window of `host`; nullptr when none is open.
inline QWidget* topScrim(QWidget* host) {
  const auto scrims =
      host->window()->findChildren<QWidget*>("dialogScrim", Qt::FindDirectChildrenOnly);
  return scrims.isEmpty() ? nullptr : scrims.back();
}

// A control of the top dialog, by objectName.
template <class T = QWidget>
T* dialogChild(QWidget* host, const char* name) {
  QWidget* scrim = topScrim(host);
  return scrim ? scrim->findChild<T*>(name) : nullptr;
}

inline void clickDialogButton(QWidget* host, int index) {
  auto* button = dialogChild(host, QString("dialogButton%1").arg(index).toUtf8().constData());
  ASSERT_NE(button, nullptr) << "no dialog button " << index;
  QTest::mouseClick(button, Qt::LeftButton);
}

// A click on the scrim beside the panel.
inline void clickOutside(QWidget* host) {
  QWidget* scrim = topScrim(host);
  ASSERT_NE(scrim, nullptr);
  QTest::mouseClick(scrim, Qt::LeftButton, {}, QPoint(3, 3));
}

// Enter on whatever holds the keyboard focus.
inline void pressEnter(QWidget* host) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    ADD_FAILURE() << "nothing has the focus";
    clickOutside(host);  // closes the dialog all the same, so that the test ends
    return;
  }
  QTest::keyClick(focus, Qt::Key_Return);
}

// Clicks into the dialog's field and types `text` (Korean included) at its end.
inline void typeIntoField(QWidget* host, const QString& text) {
  auto* field = dialogChild<QLineEdit>(host, "dialogField");
  ASSERT_NE(field, nullptr);
  QTest::mouseClick(field, Qt::LeftButton);
  field->end(false);
  QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, text, Qt::NoModifier);
}

// A shown and active window for the dialogs to open over.
class DialogHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(640, 480);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
  }

  QWidget host;
};
