// F1 through the real window: the built-in manual in one modeless window,
// its links to its own sections, and the old message when the manual can't
// be read. Also the window's own icon, which comes from the same resources.

#include "dialogs/help_window.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// The exact title the manual's HTML gives its document; the first test compares it with the
// browser's documentTitle, so a change to the manual's title must be made here too.
const QString manualTitle = QStringLiteral("Программа конфигурации ППКОП Велнар-А: краткое руководство");

// Where the link with this target starts in the browser's document, or -1.
int linkPosition(const QTextDocument *document, const QString &href)
{
    // Walks every block and each fragment in it. A fragment ends where the character format
    // changes, so link text forms its own fragment, and the first fragment whose anchor target
    // equals href gives the position.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href)
                return it.fragment().position();
    // No fragment carries this target; callers check for -1 before they place a cursor.
    return -1;
}

// Every link target and every anchor name of the document as the browser
// parsed it.
void linksAndAnchors(const QTextDocument *document, QStringList *hrefs, QStringList *names)
{
    // The same walk as linkPosition, but nothing stops it early, so every link and anchor in the
    // document is collected.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Plain text has an empty target and is skipped. Anchor names are appended for every
            // fragment, but an empty list adds nothing, so names holds only real anchors.
            if (!format.anchorHref().isEmpty())
                hrefs->append(format.anchorHref());
            names->append(format.anchorNames());
        }
}

// The key goes to the main window, so its F1 shortcut fires only while that window is active; the
// tests wait for activation before each press.
void pressF1(MainWindow *window)
{
    QTest::keyClick(window, Qt::Key_F1);
}

} // namespace

class HelpWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void f1OpensTheManualBesideTheWindow()
    {
        MainWindowFixture f;
        // Until the main window is active, the F1 below would not reach its shortcut.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        pressF1(f.window.get());
        // Returns null when no window with this object name was opened, which the next line
        // checks.
        HelpWindow *help = f.openedWindow<HelpWindow>("helpWindow");
        QVERIFY(help);
        // Showing may finish only after events are processed, so the check is retried.
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
        auto *browser = findControl<QTextBrowser>(help, "helpBrowser");
        QCOMPARE(browser->documentTitle(), manualTitle);
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Ошибки программирования")));
        // No message box appeared, so the fallback for an unreadable manual was not taken.
        QVERIFY(f.script.messages.isEmpty());

        // Modeless: the main window goes on taking commands meanwhile.
        QVERIFY(!help->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Opening a file through the main window while the help stays up shows that the main
        // window still takes commands.
        QVERIFY(f.openFullSample());
        QVERIFY(help->isVisible());

        // One window for the run: F1 again, or after closing it, shows the same one.
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        pressF1(f.window.get());
        QCOMPARE(f.openedWindow<HelpWindow>("helpWindow"), help);
        findControl<QPushButton>(help, "closeButton")->click();
        QTRY_VERIFY(!help->isVisible());
        // After the close, the command is triggered directly instead of by key, and the hidden
        // window is reused and shown again.
        f.window->action(Command::Help)->trigger();
        QCOMPARE(f.openedWindow<HelpWindow>("helpWindow"), help);
        QVERIFY(help->isVisible());
        // Exactly one HelpWindow child exists, so neither route made a second one.
        QCOMPARE(f.window->findChildren<HelpWindow *>().size(), 1);
    }

    void everyLinkOfTheManualHasItsSection()
    {
        MainWindowFixture f;
        f.window->action(Command::Help)->trigger();
        QVERIFY(f.openedWindow<HelpWindow>("helpWindow"));
        QStringList hrefs, names;
        auto *browser = findControl<QTextBrowser>(f.openedWindow<HelpWindow>("helpWindow"), "helpBrowser");
        linksAndAnchors(browser->document(), &hrefs, &names);
        // At least ten links are required, so an empty or cut-short contents cannot pass the loop
        // below without checking anything.
        QVERIFY(hrefs.size() >= 10);
        for (const QString &href : hrefs) {
            QVERIFY2(href.startsWith(u'#'), qPrintable(href));
            // mid(1) drops the '#': a link to "#cli" needs an anchor named "cli".
            QVERIFY2(names.contains(href.mid(1)), qPrintable(href + QStringLiteral(" leads nowhere")));
        }
    }

    void linkClickMovesToItsSectionAndBackReturns()
    {
        MainWindowFixture f;
        f.window->action(Command::Help)->trigger();
        HelpWindow *help = f.openedWindow<HelpWindow>("helpWindow");
        QVERIFY(help);
        // Only once the window is exposed do cursorRect coordinates match the viewport where the
        // click is sent.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTextBrowser *browser = findControl<QTextBrowser>(help, "helpBrowser");
        QScrollBar *scroll = browser->verticalScrollBar();
        QCOMPARE(scroll->value(), 0);
        auto *back = findControl<QPushButton>(help, "backButton");
        // Back starts disabled because nothing has been visited yet.
        QVERIFY(!back->isEnabled());

        // A click on "Командная строка" in the contents, the last section.
        const int position = linkPosition(browser->document(), QStringLiteral("#cli"));
        QVERIFY(position >= 0);
        QTextCursor cursor(browser->document());
        // position + 1 places the cursor inside the link's first character, so the rect belongs to
        // the link and not to the text just before it.
        cursor.setPosition(position + 1);
        const QPoint where = browser->cursorRect(cursor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, where);
        QTRY_VERIFY(scroll->value() > 0);
        const QString heading = QStringLiteral("Командная строка");
        // The search starts 20 characters past the link, beyond its 16-character text, so the
        // match is the section heading further down and not the contents entry.
        QTextCursor section = browser->document()->find(heading, position + 20);
        QVERIFY(!section.isNull());
        // The heading's centre lies inside the visible viewport, so the click scrolled the browser
        // to that section.
        QVERIFY(browser->viewport()->rect().contains(browser->cursorRect(section).center()));

        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QTRY_COMPARE(scroll->value(), 0);
    }

    // Three ways the manual can fail to be read: a path that does not exist, a zero-byte file, and
    // a directory.
    void unreadableManualKeepsTheOldMessage_data()
    {
        QTest::addColumn<QString>("manual");
        QTest::newRow("missing") << QStringLiteral("missing.html");
        QTest::newRow("empty") << QStringLiteral("empty.html");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    void unreadableManualKeepsTheOldMessage()
    {
        QFETCH(QString, manual);
        MainWindowFixture f;
        const QString dir = f.home.path();
        // The empty file and the folder are made for every row; only the row's name is used as the
        // manual path.
        QVERIFY(writeFileBytes(dir + QStringLiteral("/empty.html"), {}));
        QVERIFY(QDir(dir).mkdir(QStringLiteral("folder")));
        // The path is set before the command, so this Help run tries the unreadable target.
        f.window->setManualPath(dir + u'/' + manual);
        f.window->action(Command::Help)->trigger();
        // Exactly one message, and it is the old help message, with no help window made.
        QCOMPARE(f.script.messages.size(), 1);
        QCOMPARE(f.script.messages.last(), helpMessage());
        QVERIFY(!f.openedWindow<HelpWindow>("helpWindow"));
    }

    void windowCarriesTheIcon()
    {
        MainWindowFixture f;
        const QList<QSize> sizes = f.window->windowIcon().availableSizes();
        // Each size is reported alone on failure, so the missing one is named.
        for (int size : {16, 32, 48, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // The icon must really draw at 32, not only list the size.
        QVERIFY(!f.window->windowIcon().pixmap(32).isNull());
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included here.
QTEST_MAIN(HelpWindowTest)
#include "tst_help_window.moc"
