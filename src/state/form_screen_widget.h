#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contents/record.h"
#include "state/screen.h"
#include "state/state_widget.h"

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
class FormScreen : public Screen {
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

// Field specs and list labels shared by the screens of the five kinds.
namespace form {
// "'" + name + "'".
inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

// "nameField" for "name", "ttsNameField" for "tts_name".
std::string objectNameOf(std::string_view key);

// The field of a record's text member, named by the copyWith argument that replaces it: it shows
// the member, is named after its JSON key and hands a change back through `update`. `look` gives
// the label and the rest.
template <class R>
FieldSpec field(const R& record, std::optional<std::string> R::Changes::*change,
                const std::function<void(typename R::Changes)>& update, FieldSpec look) {
  const auto [key, value] = contents::record::fieldOf(record, change);
  look.objectName = objectNameOf(key);
  look.value = *value;
  look.onCommit = [update, change](const std::string& text) {
    typename R::Changes changes;
    changes.*change = text;
    update(std::move(changes));
  };
  return look;
}

// The stay time field: what is typed goes to the controller's stay-time rule as it stands.
FieldSpec staySecField(std::int64_t staySec, std::function<void(const std::string&)> onCommit,
                       FieldSpec look);
}  // namespace form
