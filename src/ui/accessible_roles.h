#pragma once

#include <QString>

// Tells screen readers what the editor's own kinds of widgets are, where Qt cannot tell from the
// widget class: the window reads as a window, an in-window dialog as a modal dialog named by
// its text. Installed once; later calls do nothing.
void installAccessibleRoles();

// The name of a control that serves the captioned one: "로고:" and "지우기" make "로고 지우기".
QString servingName(const QString& caption, const QString& role);
