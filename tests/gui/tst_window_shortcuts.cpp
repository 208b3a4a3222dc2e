// Ctrl+C, Ctrl+V and Ctrl+X against the focused widget: text fields, spin
// boxes and date fields keep copy, paste and cut; a table keeps copy and
// copies its selection; elsewhere the window's commands win (the view
// toggles and "Выход").

#include "main_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

namespace {

// A widget of the kind named, placed in the window (the status bar is on
// show in both views), with some text selected where it has text.
QWidget *makeWidget(const QString &kind, QWidget *parent)
{
    if (kind == "line edit" || kind == "read-only line edit") {
        auto *w = new QLineEdit(QStringLiteral("12345"), parent);
        w->setReadOnly(kind.startsWith("read-only"));
        w->selectAll();
        return w;
    }
    if (kind == "spin box") {
        auto *w = new QSpinBox(parent);
        w->setRange(0, 99999);
        w->setValue(12345);
        w->selectAll();
        return w;
    }
    if (kind == "date field") {
        auto *w = new QDateEdit(QDate(2024, 5, 17), parent);
        w->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        w->selectAll();
        return w;
    }
    if (kind == "text box" || kind == "read-only text box") {
        auto *w = new QPlainTextEdit(QStringLiteral("12345"), parent);
        w->setReadOnly(kind.startsWith("read-only"));
        w->selectAll();
        return w;
    }
    if (kind == "editable drop-down") {
        auto *w = new QComboBox(parent);
        w->setEditable(true);
        w->setEditText(QStringLiteral("12345"));
        w->lineEdit()->selectAll();
        return w;
    }
    if (kind == "table") {
        auto *w = new QTableWidget(2, 2, parent);
        const char *texts[] = {"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i)
            w->setItem(i / 2, i % 2, new QTableWidgetItem(QString::fromLatin1(texts[i])));
        w->selectAll();
        return w;
    }
    if (kind == "check box")
        return new QCheckBox(QStringLiteral("Вкл/Выкл"), parent);
    return nullptr;
}

} // namespace

class WindowShortcutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whoWins_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("widgetWins");
        const QList<std::tuple<const char *, bool, bool, bool>> kinds = {
            // kind, wins Ctrl+C, Ctrl+V, Ctrl+X
            {"line edit", true, true, true},          {"read-only line edit", true, false, false},
            {"spin box", true, true, true},           {"date field", true, true, true},
            {"text box", true, true, true},           {"read-only text box", true, false, false},
            {"editable drop-down", true, true, true}, {"table", true, false, false},
            {"check box", false, false, false},
        };
        for (const auto &[kind, copy, paste, cut] : kinds) {
            QTest::addRow("%s, Ctrl+C", kind) << kind << "C" << copy;
            QTest::addRow("%s, Ctrl+V", kind) << kind << "V" << paste;
            QTest::addRow("%s, Ctrl+X", kind) << kind << "X" << cut;
        }
        QTest::newRow("tree, Ctrl+C") << "tree"
                                      << "C" << false;
        QTest::newRow("tree, Ctrl+V") << "tree"
                                      << "V" << false;
    }
    void whoWins()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(bool, widgetWins);
        MainWindowFixture f;
        MainWindow &w = *f.window;
        QVERIFY(f.openFullSample());
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QWidget *target = nullptr;
        if (kind == "tree") {
            target = navigationTree(&w);
        } else {
            target = makeWidget(kind, w.statusBar());
            QVERIFY(target);
            w.statusBar()->addPermanentWidget(target);
        }
        target->show();
        target->setFocus();
        QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));

        // Ctrl+C is the configuration view: start from the log view so a
        // win of the window shows. The tree only shows in the configuration
        // view, so there Ctrl+C re-selects the root instead.
        if (key == "C" && kind != "tree")
            w.action(Command::EventLogView)->trigger();
        if (kind == "tree" && key == "C")
            w.selectNode(f.node({"Разделы"}));
        target->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("777"));
        const View viewBefore = w.view();

        const Qt::Key qtKey = key == "C" ? Qt::Key_C : key == "V" ? Qt::Key_V : Qt::Key_X;
        QTest::keyClick(QApplication::focusWidget(), qtKey, Qt::ControlModifier);

        bool windowActed = false;
        if (key == "C")
            windowActed = kind == "tree" ? w.currentPage() == Page::General : w.view() == View::Configuration;
        else if (key == "V")
            windowActed = w.view() == View::EventLog && viewBefore == View::Configuration;
        else
            windowActed = !w.isVisible();
        QCOMPARE(windowActed, !widgetWins);

        // The widget's own copy or cut reached the clipboard (a date field
        // copies its current section); a table copies all its selected cells.
        if (widgetWins && key != "V")
            QVERIFY(QApplication::clipboard()->text() != QStringLiteral("777"));
        if (widgetWins && kind == "table")
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\nc\td"));
    }
};

QTEST_MAIN(WindowShortcutsTest)
#include "tst_window_shortcuts.moc"
