#include "ui/new_contents_dialog.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "contents/accompany_contents.h"
#include "contents/docent_contents.h"
#include "contents/external_app_contents.h"
#include "contents/icon_info_contents.h"
#include "contents/menu_info_contents.h"

namespace {

// The kinds in the order the dialog lists them; the values are the radio buttons' ids.
enum class ContentsType { menuInfo, docent, accompany, iconInfo, externalApp };

constexpr const char* kLabels[] = {"메뉴정보", "전시", "동행", "아이콘", "외부앱"};

contents::SlotContentsPtr newRecord(ContentsType type, const std::string& name) {
  using namespace contents;
  switch (type) {
    case ContentsType::menuInfo:
      return std::make_shared<const MenuInfoContents>(name, "", std::vector<MenuInfoPtr>{});
    case ContentsType::docent:
      return std::make_shared<const DocentContents>(name, "", std::vector<DocentPtr>{});
    case ContentsType::accompany:
      return std::make_shared<const AccompanyContents>(name, "", std::vector<PlacePtr>{});
    case ContentsType::iconInfo:
      return std::make_shared<const IconInfoContents>(name, "", std::vector<IconInfoPtr>{});
    case ContentsType::externalApp:
      return std::make_shared<const ExternalAppContents>(name, "", std::vector<ExternalAppPtr>{});
  }
  return nullptr;
}

}  // namespace

NewContentsDialog::NewContentsDialog(QWidget* host)
    : panel_(host, "컨텐츠 새로 추가", {"네", "아니요"}) {
  kinds_ = new QButtonGroup(panel_.panel());
  // The group's title is read with each of its choices.
  auto* group = new QGroupBox("컨텐츠 종류");
  group->setObjectName("kinds");
  group->setFlat(true);
  auto* choices = new QVBoxLayout(group);
  choices->setSpacing(4);
  for (int i = 0; i < static_cast<int>(std::size(kLabels)); ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(kLabels[i]));
    radio->setObjectName(QString("kind%1").arg(i));
    radio->setAccessibleName(radio->text());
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
  if (panel_.exec() != 0 || !kinds_ || !name_) return nullptr;
  return newRecord(static_cast<ContentsType>(kinds_->checkedId()), name_->text().toStdString());
}
