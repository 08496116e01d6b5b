// Building the calculator screens' menus.
#include "shell/screen_menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace ravelle::shell {

QMenu* AddScreenMenu(QMenuBar* bar, const QString& title, const QString& objectName) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(objectName);
    menu->setSeparatorsCollapsible(false);
    return menu;
}

QMenu* AddScreenSubmenu(QMenu* parent, const QString& title, const QString& objectName) {
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(objectName);
    menu->setSeparatorsCollapsible(false);
    return menu;
}

QAction* AddMenuItem(QMenu* menu, const QString& text, const QString& objectName,
                     const QKeySequence& shortcut) {
    QAction* item = menu->addAction(text);
    item->setObjectName(objectName);
    item->setShortcut(shortcut);
    return item;
}

QAction* AddMenuSeparator(QMenu* menu, const QString& objectName) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(objectName);
    return separator;
}

bool IsMenuShortcut(const QWidget* window, const QKeyEvent* event) {
    const auto* bar = window->findChild<QMenuBar*>();
    if (bar == nullptr) {
        return false;
    }
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* item : bar->findChildren<QAction*>()) {
        if (item->isEnabled() && !item->shortcut().isEmpty() && item->shortcut() == pressed) {
            return true;
        }
    }
    return false;
}

} // namespace ravelle::shell
