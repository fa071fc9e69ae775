#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What screen readers read of the list editor's list view and its rows. Qt's own item-view
// reading offers no way to give the list the focus (an assistive tool's "grab focus" does
// nothing) and reads the current row as focused while another control has the focus; this one
// reads a row as focused only while the list has the focus. Nullptr for any other object.
QAccessibleInterface* listAccessible(const QString& className, QObject* object);
