#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contents/record.h"
#include "state/screen_widget.h"
#include "state/state_widget.h"
#include "tools/shown_fields.h"

class Dialogs;
class MainCubit;
class QVBoxLayout;
class YovoListWidget;
class YovoTextWidget;

// One text field of a screen, as the screen describes it on every rebuild.
struct FieldSpec {
  std::string objectName;  // "nameField"
  std::string label;
  std::string value;
  std::function<void(const std::string&)> onCommit;
  std::string hint = "";
  std::string labelTooltip = "";
  // Extensions of a file field; nullptr for a plain text field.
  const std::vector<std::string>* fileExtensionList = nullptr;
};

// The shape of every editing screen: the frame, then text fields, then lists or other parts, with
// dividers between them. The widgets are made once and built again for every state.
class FormScreen : public ScreenWidget {
 protected:
  FormScreen(MainCubit& mainCubit, Dialogs& dialogs, QWidget* parent);

  // Adds a list editor below the fields (and the parts added before it).
  YovoListWidget* addList(const char* objectName);
  // Adds any other part below the fields.
  void addPart(QWidget* part);

  void buildFrame(const std::string& title, const std::string& prevTitle,
                  std::function<void()> onPrev);
  // Shows the fields; `path` is given to the file fields. The first call makes them.
  void buildFields(const std::vector<FieldSpec>& fields, const std::string& path);

  MainCubit& mainCubit_;
  Dialogs& dialogs_;

 private:
  void putFieldsFirstInTabOrder();

  StateFrame* frame_;
  QVBoxLayout* fieldsLayout_;
  std::vector<YovoTextWidget*> fields_;
};

namespace form {
// "'" + name + "'".
inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The fields of R's screen as the shared description of shown fields lists them (its texts,
// files and stay time; the screen makes its lists itself). A text hands a change back through
// `update`, the stay time what was typed through `staySec`, to the controller's rule. Shown is
// the record that the description is of: R, or SlotContents for a kind's name and icon.
template <class R, class Shown = R>
std::vector<FieldSpec> fields(const R& record,
                              const std::function<void(typename R::Changes)>& update,
                              const std::function<void(const std::string&)>& staySec = {}) {
  std::vector<FieldSpec> made;
  for (const tools::ShownMember<Shown>& shown : tools::shownMembers<Shown>()) {
    const tools::ShownField& f = shown.field;
    if (f.list) continue;
    FieldSpec field{.objectName = f.control,
                    .label = std::string(f.label) + ":",
                    .hint = f.hint,
                    .labelTooltip = f.tooltip,
                    .fileExtensionList = f.extensions};
    if (shown.number != nullptr) {
      field.value = std::to_string(record.*shown.number);
      field.onCommit = staySec;
    } else {
      field.value = record.*shown.text;
      field.onCommit =
          [update, change = contents::record::changeOf<R>(shown.text)](const std::string& text) {
            typename R::Changes changes;
            changes.*change = text;
            update(std::move(changes));
          };
    }
    made.push_back(std::move(field));
  }
  return made;
}
}  // namespace form
