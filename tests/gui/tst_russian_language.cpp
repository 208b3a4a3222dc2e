// Qt's own texts in the window come out Russian once the window's language
// is installed: standard buttons, a text field's context menu, the file
// dialog (its buttons, columns and dates), the print preview's tool bar, and
// dates and numbers in the Russian locale. The translations are looked for
// in Qt's folder first, then beside the program.

#include "app/configuration_procedures.h"
#include "dialog_driver.h"
#include "main_window_fixture.h"
#include "russian_language.h"
#include "widget_prompter.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace {

bool hasCyrillic(const QString &text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

bool hasLatin(const QString &text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Latin)
            return true;
    return false;
}

// What a menu item or button says, without its mnemonic and shortcut.
QString shownText(QString text)
{
    text = text.section(u'\t', 0, 0);
    return text.remove(u'&');
}

// Russian when it has Russian letters and no Latin ones ("PDF" aside).
bool isRussian(QString text)
{
    text.remove(QStringLiteral("PDF"));
    return hasCyrillic(text) && !hasLatin(text);
}

const QString qtCatalogue = QStringLiteral("qtbase_ru.qm");

} // namespace

class RussianLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString folder = installRussianLanguage(*qApp);
        QVERIFY2(!folder.isEmpty(), "Qt's Russian translations are missing (package qt6-translations-l10n)");
        QCOMPARE(folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCOMPARE(QLocale().language(), QLocale::Russian);
    }

    void translationFolders_data()
    {
        // Folders as names: "missing" does not exist, "empty" holds no
        // catalogue, "beside" holds a copy of Qt's.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Qt's folder first") << QStringList{"qt", "beside"} << "qt";
        QTest::newRow("beside the program when Qt's has none") << QStringList{"empty", "beside"} << "beside";
        QTest::newRow("a missing folder is passed over") << QStringList{"missing", "beside"} << "beside";
        QTest::newRow("none anywhere") << QStringList{"missing", "empty", ""} << "";
    }
    void translationFolders()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const QString beside = dir.filePath(QStringLiteral("translations"));
        QVERIFY(QDir().mkpath(beside));
        QVERIFY(QFile::copy(qt + u'/' + qtCatalogue, beside + u'/' + qtCatalogue));
        const QString empty = dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(empty));
        const QMap<QString, QString> paths{{"qt", qt},
                                           {"beside", beside},
                                           {"empty", empty},
                                           {"missing", dir.filePath(QStringLiteral("missing"))},
                                           {"", QString()}};
        QStringList real;
        for (const QString &f : folders)
            real.append(paths.value(f));
        QCOMPARE(installRussianLanguage(*qApp, real), paths.value(chosen));
        QCOMPARE(QLocale().language(), QLocale::Russian); // the locale even without Qt's texts
    }

    void searchesQtFolderThenBesideTheProgram()
    {
        const QStringList folders = qtTranslationFolders();
        QCOMPARE(folders.size(), 2);
        QCOMPARE(folders.at(0), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCOMPARE(folders.at(1), QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    }

    void standardButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Отмена") << int(QDialogButtonBox::Cancel) << "Отмена";
        QTest::newRow("Сохранить") << int(QDialogButtonBox::Save) << "Сохранить";
        QTest::newRow("Закрыть") << int(QDialogButtonBox::Close) << "Закрыть";
        QTest::newRow("Да") << int(QDialogButtonBox::Yes) << "Да";
        QTest::newRow("Нет") << int(QDialogButtonBox::No) << "Нет";
        QTest::newRow("Открыть") << int(QDialogButtonBox::Open) << "Открыть";
    }
    void standardButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        MainWindowFixture f;
        auto *box = new QDialogButtonBox(QDialogButtonBox::StandardButton(button), f.window.get());
        QCOMPARE(shownText(box->button(QDialogButtonBox::StandardButton(button))->text()), text);
    }

    void lineEditContextMenu()
    {
        // A text field of the window: the log page's "По разделу:".
        MainWindowFixture f;
        f.window->runCommand(Command::EventLogView);
        auto *edit = findControl<QLineEdit>(f.window.get(), "partitionEdit");
        QVERIFY(edit);
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QStringList texts;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                texts.append(shownText(a->text()));
        QVERIFY(texts.size() >= 5);
        for (const QString &t : texts)
            QVERIFY2(isRussian(t), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(QStringLiteral("Копировать")));
        QVERIFY(texts.contains(QStringLiteral("Вставить")));
    }

    void fileDialog()
    {
        // "Открыть файл..." as the window's prompter shows it: its tool
        // buttons, the columns of the file list and a file's date.
        MainWindowFixture f;
        const QString sample = f.writeFullSample(QStringLiteral("склад.cnf"));
        WidgetPrompter prompter(f.window.get());
        QStringList headers, hints;
        QString date;
        DialogDriver driver;
        driver.on<QFileDialog>(nullptr, [&](QFileDialog *d) {
            auto *model = d->findChild<QFileSystemModel *>();
            if (model) {
                for (int c = 0; c < 4; ++c)
                    headers.append(model->headerData(c, Qt::Horizontal).toString());
                date = model->index(sample, 3).data().toString();
            }
            for (const char *name : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                                     "listModeButton", "detailModeButton"})
                if (auto *b = d->findChild<QToolButton *>(QLatin1String(name)))
                    hints.append(b->toolTip());
            d->reject();
        });
        driver.start();
        QVERIFY(!prompter.openFileName(openConfigurationDialog()));
        QVERIFY(driver.finished());
        QCOMPARE(headers, (QStringList{"Имя", "Размер", "Тип", "Дата изменения"}));
        QCOMPARE(hints.size(), 6);
        for (const QString &h : hints)
            QVERIFY2(isRussian(h), qPrintable(hints.join(u'|')));
        const QDateTime modified = QFileInfo(sample).lastModified();
#ifdef Q_OS_WIN
        // Windows dates files by the user's regional settings, as its own
        // file windows do; a Russian Windows gives Russian dates.
        QCOMPARE(date, QLocale::system().toString(modified, QLocale::ShortFormat));
#else
        // Day first, dots, as in Russia (not "Dec 13" or "12/13/26").
        QCOMPARE(date, QLocale(QLocale::Russian).toString(modified, QLocale::ShortFormat));
        QVERIFY2(date.startsWith(modified.toString(QStringLiteral("dd.MM."))), qPrintable(date));
#endif
    }

    void printPreviewToolBar()
    {
        // Qt's preview translated: every hint Russian, and the window still
        // finds its actions by name.
        MainWindowFixture f;
        WidgetPrompter prompter(f.window.get());
        QStringList hints, names;
        DialogDriver driver;
        driver.on<QPrintPreviewDialog>("printPreviewDialog", [&](QPrintPreviewDialog *d) {
            if (auto *bar = d->findChild<QToolBar *>(QStringLiteral("previewToolBar"))) {
                for (QAction *a : bar->actions()) {
                    if (a->isSeparator() || !a->isVisible())
                        continue;
                    if (!a->toolTip().isEmpty())
                        hints.append(a->toolTip());
                    names.append(a->objectName());
                }
            }
            d->reject();
        });
        driver.start();
        prompter.showPrintPreview(QStringLiteral("Отчёт"), QStringLiteral("<p>Склад</p>"));
        QVERIFY(driver.finished());
        QVERIFY(hints.size() >= 15);
        for (const QString &h : hints)
            QVERIFY2(isRussian(h), qPrintable(hints.join(u'|')));
        for (const char *name : {"nextPage", "previousPage", "zoomIn", "portrait", "pageSetup", "print", "savePdf"})
            QVERIFY2(names.contains(QLatin1String(name)), name);
        QVERIFY(hints.contains(QStringLiteral("Следующая страница")));
    }

    void datesAndNumbers()
    {
        MainWindowFixture f;
        QCOMPARE(f.window->locale().language(), QLocale::Russian);
        const QLocale shown = f.window->locale();
        QCOMPARE(shown.toString(QDate(2026, 12, 13), QStringLiteral("d MMMM yyyy")), QStringLiteral("13 декабря 2026"));
        QCOMPARE(shown.toString(1234.5, 'f', 1), QStringLiteral("1\u00A0234,5"));
        QCOMPARE(shown.toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13.12.2026"));
    }
};

// As the window's main() does: the system dates before the application.
int main(int argc, char *argv[])
{
    preferRussianSystemDates();
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    RussianLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_russian_language.moc"
