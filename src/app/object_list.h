#pragma once

// "Configurator.ini": the list of .cnf files the configurator has saved, one
// full path per line. The first line is never an object: it is kept and
// written back byte for byte as the file had it (its encoding and line
// break included), since older installations may share the file.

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

    // The first line's text, read only: the program never changes it.
    const QString &firstLine() const { return firstLine_; }
    const QStringList &paths() const { return paths_; }
    void setPaths(const QStringList &paths) { paths_ = paths; }
    // A name already in the list is appended again, as the configurator always did.
    void append(const QString &path) { paths_.append(path); }

private:
    QString firstLine_;
    // The first line as read: a leading UTF-8 mark, the text and its line
    // break, if the file had them. Empty for a list not read from a file.
    QByteArray firstLineBytes_;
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

// What "Выбор объекта" shows for the offered objects, in their order: the
// object's name, and where several share a name, a second line with the
// file's name (its whole path when that is shared too) and the date it was
// last written, so an installer can tell them apart.
QStringList objectChoiceLabels(const QList<KnownObject> &objects);
