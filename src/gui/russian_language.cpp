/*
 * Sets the Russian locale and installs Qt's Russian translations. On Unix other than macOS it also
 * steers the process's time category to Russian through the environment.
 */
#include "russian_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString qtBaseCatalogue = QStringLiteral("qtbase_ru");

} // namespace

void preferRussianSystemDates()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // LC_ALL overrides LC_TIME, so setting LC_TIME would change nothing and the environment is
    // left alone.
    if (!qEnvironmentVariableIsEmpty("LC_ALL"))
        return;
    // LANG is consulted only when LC_TIME is unset or empty. For example, LANG=en_US.UTF-8 with no
    // LC_TIME leads to LC_TIME=ru_RU.UTF-8.
    const QByteArray time = qEnvironmentVariableIsEmpty("LC_TIME") ? qgetenv("LANG") : qgetenv("LC_TIME");
    if (!time.startsWith("ru"))
        qputenv("LC_TIME", "ru_RU.UTF-8");
#endif
}

QStringList qtTranslationFolders()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

QString installRussianLanguage(QCoreApplication &app, const QStringList &folders)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    for (const QString &folder : folders) {
        if (folder.isEmpty() || !QDir(folder).exists())
            continue;
        // The translator is parented to app, so one that installs lives as long as the
        // application; one that fails is deleted at once.
        auto *translator = new QTranslator(&app);
        if (translator->load(qtBaseCatalogue, folder) && QCoreApplication::installTranslator(translator))
            return folder;
        delete translator;
    }
    return {};
}
