// The menu bars of the calculator screens: menus whose separators all show (the opening and the
// closing ones included), items with object names and shortcuts, and the rule that a menu's
// shortcut wins over the focused control's own use of the same keys.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace ravelle::shell {

// A menu of `bar` (or a submenu of `parent`), its separators never collapsed.
QMenu* AddScreenMenu(QMenuBar* bar, const QString& title, const QString& objectName);
QMenu* AddScreenSubmenu(QMenu* parent, const QString& title, const QString& objectName);

// An item of `menu` with its object name and shortcut (none by default).
QAction* AddMenuItem(QMenu* menu, const QString& text, const QString& objectName,
                     const QKeySequence& shortcut = {});
// A separator line; an object name where the menu's items are numbered through its separators.
QAction* AddMenuSeparator(QMenu* menu, const QString& objectName = {});

// True when the keys of `event` are the shortcut of an enabled item of `window`'s menus: the
// screen's menu then gets the keys, not the text box that has the focus (Ctrl+X is Exit, not Cut).
bool IsMenuShortcut(const QWidget* window, const QKeyEvent* event);

} // namespace ravelle::shell
