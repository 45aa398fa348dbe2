/*
 * Two lists built on the same tree widget: one walks through folders, the other shows the files of
 * a folder that match a pattern. A new path clears the widget and fills it again from disk. The
 * folder list then fires onChange; the file list does not follow by itself, so its own setPath has
 * to be called with the new path. Choices come back as the widget's signals, which the
 * constructors connect.
 */
#include "toolkit/file_lists.h"

#include <QCollator>
#include <QDir>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeWidget>

namespace toolkit {
namespace {

// Folder rows keep their full path under this role, because their text shows only the last part of
// it.
constexpr int pathRole = Qt::UserRole;

class List final : public QTreeWidget {
public:
    List()
    {
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setUniformRowHeights(true);
        setIndentation(6);
    }

private:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        clearSelection(); // so that a click on the selected row selects it anew
        QTreeWidget::mousePressEvent(event);
    }
};

QStringList sorted(QStringList names)
{
    // Spanish rules put "ñ" between "n" and "o"; a comparison by character code would put it after
    // "z".
    std::sort(names.begin(), names.end(), QCollator(QLocale::Spanish));
    return names;
}

QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& path, const QIcon& icon)
{
    const QString name = QFileInfo(path).fileName();
    // A root such as "/" has no file name, so it is shown as the path itself.
    auto* item = new QTreeWidgetItem(parent, {name.isEmpty() ? QDir::toNativeSeparators(path) : name});
    item->setData(0, pathRole, path);
    item->setIcon(0, icon);
    return item;
}

/// Adds the folder under all of its ancestors.
QTreeWidgetItem* addWayDown(QTreeWidgetItem* top, const QString& path, const QIcon& icon)
{
    // "/usr/share" climbs to "/usr" and then to "/", which is its own parent and ends the
    // recursion. The rows are added on the way back, root first.
    const QString above = QFileInfo(path).path();
    return addFolder(above == path ? top : addWayDown(top, above, icon), path, icon);
}

} // namespace

FolderList::FolderList(Form* form, const Design& design) : FocusControl(form, design, std::make_unique<List>())
{
    // The path is copied out of the item before setPath runs, because clearing the list deletes
    // that item.
    QObject::connect(&widget<List>(), &List::itemActivated,
                     [this](const QTreeWidgetItem* item) { setPath(item->data(0, pathRole).toString()); });
    setPath(QDir::currentPath());
}

void FolderList::setPath(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return;
    const QDir folder(path);
    // An absolute path lets addWayDown climb all the way to the root.
    path_ = folder.absolutePath();

    auto& list = widget<List>();
    list.clear();
    QTreeWidgetItem* current =
        addWayDown(list.invisibleRootItem(), path_, list.style()->standardIcon(QStyle::SP_DirOpenIcon));
    const QIcon closed = list.style()->standardIcon(QStyle::SP_DirClosedIcon);
    for (const QString& name : sorted(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted)))
        addFolder(current, folder.absoluteFilePath(name), closed);
    // Rows start out collapsed, and the user cannot expand them.
    list.expandAll();
    list.setCurrentItem(current);
    list.scrollToItem(current->parent() ? current->parent() : current, QAbstractItemView::PositionAtTop);
    // Comes last, so that a handler finds the new path and rows in place.
    fire(onChange);
}

FileList::FileList(Form* form, const Design& design, QStringView pattern)
    : FocusControl(form, design, std::make_unique<List>()), pattern_(pattern.toString())
{
    QObject::connect(&widget<List>(), &List::itemSelectionChanged, [this] {
        // Clearing the selection on a mouse press also lands here; the empty name keeps it from
        // counting as a choice.
        if (!fileName().isEmpty())
            fire(onClick);
    });
    setPath(QDir::currentPath());
}

void FileList::setPath(const QString& path)
{
    auto& list = widget<List>();
    list.clear();
    for (const QString& name : sorted(QDir(path).entryList({pattern_}, QDir::Files, QDir::Unsorted)))
        list.addTopLevelItem(new QTreeWidgetItem({name}));
}

QString FileList::fileName() const
{
    const QList<QTreeWidgetItem*> selected = widget<List>().selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

} // namespace toolkit
