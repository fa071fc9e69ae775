/*
 * Tests NewContentsDialog on a DialogHostTest host. Five radio buttons choose the kind of contents
 * and the field gives the name; exec then returns a new record of that kind with an empty list and
 * an empty icon. It returns nullptr when the dialog is declined or closed by a click outside. The
 * panel's accessible children are checked for the order and names a screen reader meets.
 */
#include "ui/new_contents_dialog.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"
#include "ui/dialog_driver.h"

namespace {

using NewContentsDialogTest = DialogHostTest;

// A click on the radio button's circle (a radio button reacts to its circle and label only).
void clickKind(QWidget* host, int kind) {
  // The radios are named kind0 to kind4; x = 8 at half height lands on the circle.
  auto* radio = dialogChild(host, QString("kind%1").arg(kind).toUtf8().constData());
  ASSERT_NE(radio, nullptr);
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

TEST_F(NewContentsDialogTest, EnterAtOnceGivesAnEmptyMenuInfo) {
  whenOpen([&] {
    EXPECT_EQ(dialogChild<QLabel>(&host, "dialogTitle")->text(), "컨텐츠 새로 추가");
    const char* labels[] = {"메뉴정보", "전시", "동행", "아이콘", "외부앱"};
    for (int i = 0; i < 5; ++i) {
      auto* radio = dialogChild<QRadioButton>(&host, QString("kind%1").arg(i).toUtf8().constData());
      ASSERT_NE(radio, nullptr);
      EXPECT_EQ(radio->text(), QString::fromUtf8(labels[i]));
      // The first kind, 메뉴정보, is checked when the dialog opens.
      EXPECT_EQ(radio->isChecked(), i == 0);
    }
    EXPECT_EQ(dialogChild<QLineEdit>(&host, "dialogField")->placeholderText(), "이름 입력");
    EXPECT_EQ(QApplication::focusWidget(), dialogChild(&host, "dialogField"));
    pressEnter(&host);
  });
  // Enter at once accepts the default kind with an empty name.
  const auto record =
      std::dynamic_pointer_cast<const contents::MenuInfoContents>(NewContentsDialog(&host).exec());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->name, "");
  EXPECT_EQ(record->icon, "");
  EXPECT_TRUE(record->menuInfoList.empty());
}

TEST_F(NewContentsDialogTest, ScreenReadersFollowTheDialogDownAndNameTheKinds) {
  whenOpen([&] {
    // Walks the panel's accessible children in order. A grouping is read with its name and child
    // count, the field as "field", and anything else by its name; unnamed children are skipped.
    QAccessibleInterface* panel =
        QAccessible::queryAccessibleInterface(dialogChild(&host, "dialogPanel"));
    ASSERT_NE(panel, nullptr);
    QStringList read;
    for (int i = 0; i < panel->childCount(); ++i) {
      QAccessibleInterface* child = panel->child(i);
      if (child->role() == QAccessible::Grouping) {
        read << child->text(QAccessible::Name) + "(" + QString::number(child->childCount()) + ")";
      } else if (child->role() == QAccessible::EditableText ||
                 child->role() == QAccessible::Client) {
        read << "field";
      } else if (!child->text(QAccessible::Name).isEmpty()) {
        read << child->text(QAccessible::Name);
      }
    }
    // The title, a group holding all five kinds, the field and the two buttons, in that order.
    EXPECT_EQ(read, (QStringList{"컨텐츠 새로 추가", "컨텐츠 종류(5)", "field", "네", "아니요"}));
    clickOutside(&host);
  });
  NewContentsDialog(&host).exec();
}

// True for an empty record of kind T.
template <class T, class List>
std::function<bool(const contents::SlotContents&)> emptyOf(List T::*list) {
  // The dynamic_cast checks the kind first: a record of another kind gives false without looking
  // at any list.
  return [list](const contents::SlotContents& record) {
    const auto* kind = dynamic_cast<const T*>(&record);
    return kind && (kind->*list).empty();
  };
}

TEST_F(NewContentsDialogTest, GivesAnEmptyRecordOfTheChosenKindWithTheTypedName) {
  using namespace contents;
  struct Case {
    int kind;
    const char* name;
    std::function<bool(const SlotContents&)> isEmptyOfKind;
  };
  // Each kind index is paired with the list member that must be empty in a record of that kind.
  const Case cases[] = {
      {0, "메뉴", emptyOf(&MenuInfoContents::menuInfoList)},
      {1, "전시 A", emptyOf(&DocentContents::docentList)},
      {2, "1층 안내", emptyOf(&AccompanyContents::placeList)},
      {3, "아이콘", emptyOf(&IconInfoContents::iconInfoList)},
      {4, "앱", emptyOf(&ExternalAppContents::externalAppList)},
  };
  for (const auto& c : cases) {
    whenOpen([&] {
      clickKind(&host, c.kind);
      typeIntoField(&host, QString::fromUtf8(c.name));
      clickDialogButton(&host, 0);
    });
    const auto record = NewContentsDialog(&host).exec();
    ASSERT_NE(record, nullptr) << c.name;
    EXPECT_TRUE(c.isEmptyOfKind(*record)) << c.name;
    EXPECT_EQ(record->name, c.name);
    EXPECT_EQ(record->icon, "");
  }
}

TEST_F(NewContentsDialogTest, NoOrAClickOutsideGivesNothing) {
  for (const auto close :
       {+[](QWidget* h) { clickDialogButton(h, 1); }, +[](QWidget* h) { clickOutside(h); }}) {
    whenOpen([&] {
      clickKind(&host, 2);
      typeIntoField(&host, "1층 안내");
      close(&host);
    });
    // Nothing is returned, even though a kind was picked and a name typed.
    EXPECT_EQ(NewContentsDialog(&host).exec(), nullptr);
  }
}

}  // namespace
