#pragma once

#include "toolkit/control.h"

namespace toolkit {

// Both lists start in the process's current folder, and show a folder that cannot be read as empty.

/// The way down from the root to a folder, and that folder's subfolders. A double click or Enter goes to one.
class FolderList final : public FocusControl {
public:
    FolderList(Form* form, const Design& design);

    const QString& path() const { return path_; }

    /// Does nothing if there is no such folder.
    void setPath(const QString& path);

    Handler onChange;

private:
    QString path_;
};

/// The files of a folder that match a pattern, in any case. Choosing one, by mouse or by key, raises its click.
class FileList final : public FocusControl {
public:
    FileList(Form* form, const Design& design, QStringView pattern);

    void setPath(const QString& path);
    QString fileName() const;

private:
    void mouseClicked() override {} // the widget reports it, along with the keys

    QString pattern_;
};

} // namespace toolkit
