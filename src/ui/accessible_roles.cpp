/*
 * Installs an accessibility factory that Qt asks for the interface of each object. editorRoles
 * picks a role from the class name and object name and falls back to the list interfaces. It
 * answers nullptr for anything else, so Qt uses its own interface there. servingName builds names
 * for helper controls from their caption.
 */
#include "ui/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "ui/list_accessible.h"

namespace {

// A modal dialog drawn inside the window: while it is up, nothing else in the window reacts.
class PanelAccessible : public QAccessibleWidget {
 public:
  explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Dialog) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = true;
    return state;
  }
};

QAccessibleInterface* editorRoles(const QString& className, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  // Objects that are not widgets keep Qt's default interface.
  if (widget == nullptr) return nullptr;
  if (className == QLatin1String("MainWidget"))
    return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == QLatin1String("QFrame") &&
      object->objectName() == QLatin1String("dialogPanel")) {
    return new PanelAccessible(widget);
  }
  // Lists are checked before the toolbar name, so a list named "listToolbar" would still read as a
  // list.
  if (QAccessibleInterface* list = listAccessible(className, object)) return list;
  if (object->objectName() == QLatin1String("listToolbar"))
    return new QAccessibleWidget(widget, QAccessible::ToolBar);
  return nullptr;
}

}  // namespace

QString servingName(const QString& caption, const QString& role) {
  const QString name = caption.trimmed();
  // Only one trailing colon is dropped after trimming: " 이름 " with "지우기" also gives "이름 지우기".
  return (name.endsWith(':') ? name.chopped(1) : name) + ' ' + role;
}

void installAccessibleRoles() {
  // A static local is set up only once, on the first call, so the factory is never installed
  // twice.
  static const bool installed = [] {
    QAccessible::installFactory(editorRoles);
    return true;
  }();
  (void)installed;
}
