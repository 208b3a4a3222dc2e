#pragma once

// Comparing the configuration in the window with another one: a .cnf file
// ("Сравнить с файлом..."), or what the memory module holds before
// "Запись конфигурации". Both sides are images decoded aside, so the
// decoder's repairs apply alike and only real differences remain.

#include "app/configuration_diff.h"
#include "app/workspace.h"
#include "common/prompter.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// An image decoded into a model and tree of its own, away from the workspace.
std::unique_ptr<LoadedConfiguration> decodeConfiguration(const ConfigurationImage &image);

// Differences from the configuration of one image to that of another.
QList<ConfigurationDifference> compareImages(const ConfigurationImage &before, const ConfigurationImage &after);

// How many settings a write of `written` changes in the module, when this
// run knows what the module holds; nullopt otherwise.
std::optional<int> settingsChangedByWrite(const Workspace &workspace, const QByteArray &written);

// "Сравнить с файлом...": the current configuration (its edits encoded) is
// "before", the file "after".
FileDialogRequest compareFileDialog();

struct FileComparison {
    QString path;
    QList<ConfigurationDifference> differences;
};

// Asks for the .cnf file, reads it as "Открыть файл..." does (a file that
// can't be read is told with the same messages) and compares. nullopt when
// the dialog was cancelled, the file unreadable or the configuration could
// not be encoded. The workspace keeps its configuration and file name.
std::optional<FileComparison> compareWithFile(Workspace &workspace, Prompter &prompter);
// The same for a file chosen elsewhere.
std::optional<FileComparison> compareWithFilePath(Workspace &workspace, Prompter &prompter, const QString &path);

// The comparison dialog's title, naming which side is which, and its count line.
QString comparisonTitle(const QString &path);
QString comparisonCountText(int differences);
