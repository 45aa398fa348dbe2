#pragma once

#include "toolkit/handler.h"

#include <QStringView>

class QAction;
class QMenu;

namespace toolkit {

class Form;

/// A menu of the form's menu bar.
class Menu {
public:
    Menu(Form* form, QStringView caption);

private:
    friend class MenuEntry;
    friend class MenuSeparator;

    QMenu* menu_;
};

class MenuEntry {
public:
    MenuEntry(Menu& menu, QStringView caption, Qt::Key shortcut = {});
    Q_DISABLE_COPY_MOVE(MenuEntry)

    Handler onClick;

protected:
    QAction* action_;
};

/// An entry with a tick. Choosing it turns the tick over and then raises its click.
class MenuOption final : public MenuEntry {
public:
    MenuOption(Menu& menu, QStringView caption, Qt::Key shortcut = {});

    bool isTicked() const;
    void setTicked(bool ticked);
};

class MenuSeparator {
public:
    explicit MenuSeparator(Menu& menu);
};

} // namespace toolkit
