// The tests' way to a control: one control per type and name, and a failure
// that says which name and type were asked for when there is not exactly one.

#include "find_control.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QtTest>

class TestFindControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void nestedControlIsFound();
    void findControlReturnsTheControl();
    void missingControlFailsTheTestAndLeavesIt();
};

namespace {
// A page with a nested group, a name used twice and a label named like a box.
struct Form {
    QWidget page;
    QGroupBox *group = new QGroupBox(&page);
    QCheckBox *lowPower = new QCheckBox(group);
    QLineEdit *first = new QLineEdit(&page);
    QLineEdit *second = new QLineEdit(group);
    QLabel *label = new QLabel(&page);

    Form()
    {
        page.setObjectName(QStringLiteral("generalView"));
        group->setObjectName(QStringLiteral("sirenGroup"));
        lowPower->setObjectName(QStringLiteral("sirenLowPower"));
        first->setObjectName(QStringLiteral("account"));
        second->setObjectName(QStringLiteral("account"));
        label->setObjectName(QStringLiteral("sirenInverse"));
    }
};
} // namespace

void TestFindControl::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("errorParts");

    QTest::newRow("one control") << QStringLiteral("sirenLowPower") << true << QStringList{};
    QTest::newRow("missing") << QStringLiteral("sirenDelay") << false
                             << QStringList{QStringLiteral("QCheckBox"), QStringLiteral("\"sirenDelay\""),
                                            QStringLiteral("QWidget \"generalView\"")};
    QTest::newRow("other type") << QStringLiteral("sirenInverse") << false
                                << QStringList{QStringLiteral("QCheckBox"), QStringLiteral("\"sirenInverse\""),
                                               QStringLiteral("QLabel")};
}

void TestFindControl::lookup()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QStringList, errorParts);

    Form form;
    const ControlLookup<QCheckBox> result = lookupControl<QCheckBox>(&form.page, name);
    QCOMPARE(result.control != nullptr, found);
    QCOMPARE(result.error.isEmpty(), found);
    for (const QString &part : errorParts)
        QVERIFY2(result.error.contains(part), qPrintable(result.error));
}

void TestFindControl::nestedControlIsFound()
{
    Form form;
    QCOMPARE(lookupControl<QCheckBox>(&form.page, QStringLiteral("sirenLowPower")).control, form.lowPower);
    // A name used twice is refused, though one of them would do.
    const ControlLookup<QLineEdit> twice = lookupControl<QLineEdit>(&form.page, QStringLiteral("account"));
    QVERIFY(!twice.control);
    QVERIFY2(twice.error.contains(QStringLiteral("ambiguous")) && twice.error.contains(QStringLiteral("QLineEdit"))
                 && twice.error.contains(QStringLiteral("\"account\"")),
             qPrintable(twice.error));
    // Below the group the name is unique again.
    QCOMPARE(lookupControl<QLineEdit>(form.group, QStringLiteral("account")).control, form.second);
    const ControlLookup<QLineEdit> noParent = lookupControl<QLineEdit>(nullptr, QStringLiteral("account"));
    QVERIFY(!noParent.control);
    QVERIFY(noParent.error.contains(QStringLiteral("\"account\"")));
}

void TestFindControl::findControlReturnsTheControl()
{
    Form form;
    QCOMPARE(findControl<QCheckBox>(&form.page, "sirenLowPower"), form.lowPower);
    QCOMPARE(findControl<QGroupBox>(&form.page, QStringLiteral("sirenGroup")), form.group);
}

// The failure a missing control records is expected here; the lookup then
// leaves through the exception, which carries the same message.
void TestFindControl::missingControlFailsTheTestAndLeavesIt()
{
    Form form;
    QString message;
    QEXPECT_FAIL("", "a missing control fails the test by design", Continue);
    try {
        findControl<QCheckBox>(&form.page, "sirenDelay");
    } catch (const ControlNotFound &failure) {
        message = QString::fromUtf8(failure.what());
    }
    QVERIFY2(message.contains(QStringLiteral("QCheckBox \"sirenDelay\"")), qPrintable(message));
    // Checked twice: had the lookup recorded no failure, the check above
    // would have taken the expected one.
    QVERIFY2(message.contains(QStringLiteral("QCheckBox \"sirenDelay\"")), qPrintable(message));
}

QTEST_MAIN(TestFindControl)
#include "tst_find_control.moc"
