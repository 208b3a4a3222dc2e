#pragma once

// "Configurator.ini": the list of .cnf files the configurator has saved, one
// full path per line. The first line is never an object: it is kept and
// written back unchanged.

#include "common/user_message.h"

#include <QList>
#include <QString>
#include <QStringList>

class ObjectList
{
public:
    // False with a message when the file can't be read; the list is then empty.
    bool load(const QString &path, QString *error = nullptr);
    // Writes the first line and the paths back, atomically.
    bool save(const QString &path, QString *error = nullptr) const;

    // The file's content, as read and as written.
    static ObjectList fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    const QString &firstLine() const { return firstLine_; }
    // The first line is the configurator's own (it keeps "Последние файлы").
    void setFirstLine(const QString &line) { firstLine_ = line; }
    const QStringList &paths() const { return paths_; }
    void setPaths(const QStringList &paths) { paths_ = paths; }
    // A name already in the list is appended again, as the configurator always did.
    void append(const QString &path) { paths_.append(path); }

private:
    QString firstLine_;
    QStringList paths_;
};

// The message that stops a save or an object choice when the list can't be read.
UserMessage objectListUnreadableMessage();

struct KnownObject {
    QString name; // object name from the file's description
    QString path;
};

// The pass of "Выбрать объект...": every listed file that can't be opened is
// dropped from the list; a file whose first 4096 bytes can't be read is kept
// but reported and not offered; a file without a description is kept and not
// offered.
struct ObjectScan {
    QList<KnownObject> offered;
    UserMessages messages;
};
ObjectScan scanObjectList(ObjectList &list);
