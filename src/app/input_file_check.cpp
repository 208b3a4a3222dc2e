#include "input_file_check.h"

#include <QFile>
#include <QFileInfo>

InputFileState checkInputFile(const QString &path)
{
    InputFileState state;
    const QFileInfo info(path);
    if (!info.exists()) {
        state.kind = InputFileState::Kind::Missing;
        return state;
    }
    if (info.isDir()) {
        state.kind = InputFileState::Kind::Directory;
        return state;
    }
    if (!info.isFile()) {
        state.kind = InputFileState::Kind::NotRegular;
        return state;
    }
    // Opening a regular file never blocks; it tells permissions the way the
    // later read will meet them.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.kind = InputFileState::Kind::Unreadable;
        state.systemError = file.errorString();
        return state;
    }
    state.kind = InputFileState::Kind::Readable;
    state.size = file.size();
    return state;
}
