#pragma once

// The window speaks Russian throughout: Qt's own texts (file dialogs, print
// preview, standard buttons, the context menus of text fields) come from
// Qt's Russian translations, and dates and numbers follow the Russian locale.
// The command line does not use this and stays as it is.

#include <QString>
#include <QStringList>

class QCoreApplication;

// Call before the application object exists. Qt's file dialog dates its
// files ("Дата изменения") by the system locale, which on Linux follows the
// environment: unless that already asks for Russian, or LC_ALL fixes every
// category, the dates of the window's process become Russian (LC_TIME).
// Windows takes the user's regional settings as they are.
void preferRussianSystemDates();

// Where Qt's translations are looked for, in order: Qt's own translations
// folder (the distribution's package), then "translations" beside the
// program, where the Windows build ships them.
QStringList qtTranslationFolders();

// Sets the Russian locale as the default for everything made afterwards and
// installs Qt's Russian translations from the first of `folders` that holds
// them. Returns that folder, or an empty string when none did (Qt's texts
// then stay as they are; the window's own texts are Russian regardless).
QString installRussianLanguage(QCoreApplication &app, const QStringList &folders = qtTranslationFolders());
