#include "russian_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString qtBaseCatalogue = QStringLiteral("qtbase_ru");

} // namespace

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
        auto *translator = new QTranslator(&app);
        if (translator->load(qtBaseCatalogue, folder) && QCoreApplication::installTranslator(translator))
            return folder;
        delete translator;
    }
    return {};
}
