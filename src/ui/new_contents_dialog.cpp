/*
 * Builds the dialog that asks for a new slot contents on top of a ModalPanel: one radio button per
 * slot kind, a divider and a name field, all placed in the panel's body. The list of kinds is
 * built once and shared, and a radio button's id is its index in that list. exec() runs the panel,
 * and only the first button turns the checked kind and the typed name into a new empty contents.
 */
#include "ui/new_contents_dialog.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "contents/slot_kinds.h"

namespace new_contents {

// What the dialog offers: each kind's choice and how to make an empty one, in the kinds' order;
// a choice's index is its radio button's id.
struct Choice {
  QString label;
  contents::SlotContentsPtr (*make)(const std::string& name);
};

const std::vector<Choice>& choices() {
  // Filled on the first call and kept after that. Each kind's make function creates a shared
  // instance of that kind with only its name set.
  static const std::vector<Choice> all = [] {
    std::vector<Choice> made;
    contents::forEachSlotKind([&]<class Kind>(std::type_identity<Kind>) {
      made.push_back({QString::fromUtf8(Kind::kChoiceName.data(), Kind::kChoiceName.size()),
                      [](const std::string& name) -> contents::SlotContentsPtr {
                        auto kind = std::make_shared<Kind>();
                        kind->name = name;
                        return kind;
                      }});
    });
    return made;
  }();
  return all;
}

}  // namespace new_contents

NewContentsDialog::NewContentsDialog(QWidget* host)
    : panel_(host, "컨텐츠 새로 추가", {"네", "아니요"}) {
  kinds_ = new QButtonGroup(panel_.panel());
  // The group's title is read with each of its choices.
  auto* group = new QGroupBox("컨텐츠 종류");
  group->setObjectName("kinds");
  group->setFlat(true);
  auto* choices = new QVBoxLayout(group);
  choices->setSpacing(4);
  const auto& offered = new_contents::choices();
  for (int i = 0; i < static_cast<int>(offered.size()); ++i) {
    auto* radio = new QRadioButton(offered[i].label);
    radio->setObjectName(QString("kind%1").arg(i));
    radio->setAccessibleName(radio->text());
    // The first kind starts checked, so checkedId() names a choice by the time exec() reads it.
    radio->setChecked(i == 0);
    kinds_->addButton(radio, i);
    choices->addWidget(radio);
  }
  panel_.body()->addWidget(group);
  auto* divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setFrameShadow(QFrame::Sunken);
  panel_.body()->addWidget(divider);
  name_ = panel_.addField(panel_.body(), "이름 입력", QString());
}

contents::SlotContentsPtr NewContentsDialog::exec() {
  // Any answer but 0 returns nullptr. For example, Escape gives nullopt and "아니요" gives 1. The
  // QPointers are null once the panel's widgets are destroyed together with the window.
  if (panel_.exec() != 0 || !kinds_ || !name_) return nullptr;
  return new_contents::choices().at(kinds_->checkedId()).make(name_->text().toStdString());
}
