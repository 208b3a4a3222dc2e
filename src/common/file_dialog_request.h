#pragma once

// A file dialog as the window shows it: title, Qt filter strings with one
// preselected, default extension, initial folder; always an empty file name.

#include <QString>
#include <QStringList>

struct FileDialogRequest {
    QString title;
    QStringList filters;
    int selectedFilter = 0;
    QString defaultSuffix; // empty: none added
    QString folder;

    friend bool operator==(const FileDialogRequest &, const FileDialogRequest &) = default;
};
