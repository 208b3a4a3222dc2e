// A check box toggled through its accessible action ("Toggle", what screen
// readers and UI automation use) changes the configuration exactly as a
// click on it does, and showing the page again writes nothing.

#include "main_window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>

#include <memory>

namespace {

struct BoxRoute {
    QStringList node;
    QString box;
};

} // namespace
Q_DECLARE_METATYPE(BoxRoute)

class WindowAccessibleToggleTest : public QObject
{
    Q_OBJECT

private:
    // Opens the full sample in a fresh window, shows the node's page and
    // finds the box. (The zone page may write what its type's rules force.)
    QCheckBox *openAt(MainWindowFixture &f, const BoxRoute &route)
    {
        if (!f.openFullSample()) {
            qWarning("not opened");
            return nullptr;
        }
        if (!f.clickNode(f.node(route.node))) {
            qWarning("node not reached");
            return nullptr;
        }
        auto *box = f.window->page(f.window->currentPage())->findChild<QCheckBox *>(route.box);
        if (!box || !box->isVisible() || !box->isEnabled()) {
            qWarning("box missing, hidden or disabled");
            return nullptr;
        }
        return box;
    }

private Q_SLOTS:
    void toggleActsAsAClick_data()
    {
        QTest::addColumn<BoxRoute>("route");
        const QString composition = QStringLiteral("Состав прибора");
        QTest::newRow("general page flag") << BoxRoute{{}, "sirenLowPower"};
        QTest::newRow("module box") << BoxRoute{{composition}, "gn6Box2"};
        QTest::newRow("zone of a partition") << BoxRoute{{"Разделы", "Раздел 1"}, "zone5"};
        QTest::newRow("user right") << BoxRoute{{"Пользователи", "Пользователь 1"}, "right3"};
        QTest::newRow("partition of a keypad") << BoxRoute{{composition, "ГН-2", "Адрес 1"}, "partition4"};
        QTest::newRow("zone option") << BoxRoute{{"Разделы", "Раздел 1", "Зона 1"}, "option4"};
    }
    void toggleActsAsAClick()
    {
        QFETCH(BoxRoute, route);

        MainWindowFixture clicked;
        QCheckBox *box = openAt(clicked, route);
        QVERIFY(box);
        const Configuration before = clicked.workspace().configuration();
        const bool wasChecked = box->isChecked();
        // A click as the mouse and the Space key make it.
        box->click();
        const Configuration afterClick = clicked.workspace().configuration();
        QVERIFY(afterClick != before);

        MainWindowFixture toggled;
        box = openAt(toggled, route);
        QVERIFY(box);
        QCOMPARE(toggled.workspace().configuration(), before);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(box->isChecked(), !wasChecked);
        QVERIFY(toggled.workspace().configuration() == afterClick);
        QVERIFY(toggled.workspace().isEdited());

        // Shown again from the model, the box keeps its state and nothing
        // is written twice.
        const Configuration settled = toggled.workspace().configuration();
        QVERIFY(toggled.clickNode(toggled.node(route.node)));
        QCOMPARE(box->isChecked(), !wasChecked);
        QVERIFY(toggled.workspace().configuration() == settled);

        // Toggled back, the configuration is the one opened.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(box->isChecked(), wasChecked);
        QVERIFY(toggled.workspace().configuration() == before);
    }

    // Opening another configuration sets every box from it and writes
    // nothing: the file opened is not edited.
    void fillingWritesNothing()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        for (const QStringList &node :
             {QStringList{}, QStringList{QStringLiteral("Состав прибора")},
              QStringList{QStringLiteral("Пользователи"), QStringLiteral("Пользователь 1")}}) {
            QVERIFY(f.clickNode(f.node(node)));
            QVERIFY(f.window->openPath(f.writeFullSample(QStringLiteral("again.cnf"))));
            QVERIFY(!f.workspace().isEdited());
        }
    }
};

QTEST_MAIN(WindowAccessibleToggleTest)
#include "tst_window_accessible_toggle.moc"
