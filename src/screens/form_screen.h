#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screens/screen_frame.h"
#include "screens/screen_widget.h"
#include "screens/shown_fields.h"

class Dialogs;
class MainCubit;
class QVBoxLayout;
class YovoListWidget;
class YovoTextWidget;

// One text field of a screen as one build shows it.
struct FieldSpec {
  const ShownField* shown;
  std::string value;
  std::function<void(const std::string&)> onCommit;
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
