#pragma once

// A fresh data folder for one test: VELNAR_HOME points at a temporary
// directory, created with its subfolders, list and default image; the
// program's own settings live there too.

#include "app/data_folder.h"

#include <QSettings>
#include <QTemporaryDir>

struct TemporaryDataFolder {
    TemporaryDataFolder()
    {
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("settings")));
        ready = ensureDataFolder();
    }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    bool ready = false;
};
