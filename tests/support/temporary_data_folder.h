#pragma once

// A fresh data folder for one test: VELNAR_HOME points at a temporary
// directory, created with its subfolders, list and default image.

#include "app/data_folder.h"

#include <QTemporaryDir>

struct TemporaryDataFolder {
    TemporaryDataFolder()
    {
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        ready = ensureDataFolder();
    }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    bool ready = false;
};
