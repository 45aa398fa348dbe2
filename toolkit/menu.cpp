/*
 * Wraps Qt's menus so that choosing an entry fires a Handler. A Menu must exist before its
 * entries, which add themselves to it in the order of their construction.
 */
#include "toolkit/menu.h"

#include "toolkit/form.h"

#include <QMenuBar>

namespace toolkit {

Menu::Menu(Form* form, QStringView caption) : menu_(form->menuBar().addMenu(caption.toString())) {}

MenuEntry::MenuEntry(Menu& menu, QStringView caption, Qt::Key shortcut)
    : action_(menu.menu_->addAction(caption.toString()))
{
    action_->setShortcut(shortcut);
    action_->setAutoRepeat(false);
    // Reads onClick only when triggered, so it can be assigned after construction.
    QObject::connect(action_, &QAction::triggered, [this] { fire(onClick); });
}

MenuOption::MenuOption(Menu& menu, QStringView caption, Qt::Key shortcut) : MenuEntry(menu, caption, shortcut)
{
    action_->setCheckable(true);
}

bool MenuOption::isTicked() const
{
    return action_->isChecked();
}

void MenuOption::setTicked(bool ticked)
{
    // Does not emit triggered, so onClick stays silent when code sets the tick.
    action_->setChecked(ticked);
}

MenuSeparator::MenuSeparator(Menu& menu)
{
    menu.menu_->addSeparator();
}

} // namespace toolkit
