#pragma once

// Tells screen readers what the editor's own kinds of widgets are, where Qt cannot tell from the
// widget class: the window reads as a window, an in-window dialog as a modal dialog named by
// its text. Installed once; later calls do nothing.
void installAccessibleRoles();
