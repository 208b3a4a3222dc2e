// The changes the ГН-12 settings page makes: list positions to settings and
// back, and what each field refuses.

#include "ipunit/network_unit_settings_editor.h"

#include <QTest>

#include <optional>

using namespace NetworkUnitEditor;

// Registering Choice as a metatype lets QTest::addColumn and QFETCH carry it as a data column.
Q_DECLARE_METATYPE(NetworkUnitEditor::Choice)

namespace {

// Reads the one setting a Choice names, so a single data-driven test can check every list; -1
// comes back only for a Choice outside the handled cases, and no row expects it.
int value(const NetworkUnitSettings &s, Choice choice)
{
    switch (choice) {
    case Choice::Mode:
        return s.Mode;
    case Choice::Attempts:
        return s.Attempts;
    case Choice::SeriesCount:
        return s.SeriesCount;
    case Choice::RetryDelay:
        return s.RetryDelay;
    case Choice::SeriesDelay:
        return s.SeriesDelay;
    case Choice::TestPeriod:
        return s.TestPeriod;
    }
    return -1;
}

} // namespace

class TestGn12SettingsEditor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A position writes its value and shows again at the same position; a
    // position past either end of its list changes nothing.
    void choices_data()
    {
        QTest::addColumn<Choice>("choice");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("value");
        // The "value" column is the setting left after the call: it is the new value when taken,
        // and the untouched default when refused.
        QTest::newRow("mode last") << Choice::Mode << 2 << true << 2;
        QTest::newRow("mode past the list") << Choice::Mode << 3 << false << 0;
        // Attempts maps position i to i + 1, and the default is already 1, so writing position 0
        // changes nothing and is reported as not taken.
        QTest::newRow("attempts first is 1") << Choice::Attempts << 0 << false << 1;
        QTest::newRow("attempts last is 7") << Choice::Attempts << 6 << true << 7;
        QTest::newRow("attempts past the list") << Choice::Attempts << 7 << false << 1;
        // Series count keeps its value equal to the position, so position 7 stores 7 and position
        // 8 is past the list.
        QTest::newRow("series count 7") << Choice::SeriesCount << 7 << true << 7;
        QTest::newRow("series count 8") << Choice::SeriesCount << 8 << false << 0;
        QTest::newRow("retry delay last") << Choice::RetryDelay << 3 << true << 3;
        QTest::newRow("retry delay past") << Choice::RetryDelay << 4 << false << 0;
        QTest::newRow("series delay last") << Choice::SeriesDelay << 4 << true << 4;
        QTest::newRow("series delay past") << Choice::SeriesDelay << 5 << false << 0;
        QTest::newRow("test period last") << Choice::TestPeriod << 7 << true << 7;
        QTest::newRow("test period past") << Choice::TestPeriod << 8 << false << 0;
        // A position of -1 means nothing is selected, and it is refused like any position past the
        // end.
        QTest::newRow("no selection") << Choice::TestPeriod << -1 << false << 0;
    }
    void choices()
    {
        QFETCH(Choice, choice);
        QFETCH(int, index);
        Configuration config;
        // QTEST compares setChoice's return with "taken", where true means the setting actually
        // changed.
        QTEST(setChoice(config, choice, index), "taken");
        QTEST(value(config.NetworkUnit, choice), "value");
        QFETCH(bool, taken);
        // The reverse mapping is checked only after a successful write, since a refused write
        // leaves the default, whose position can differ from the requested one.
        if (taken)
            QCOMPARE(choiceIndex(config.NetworkUnit, choice), index);
    }

    void subscriberLines()
    {
        Configuration config;
        QVERIFY(setDialType(config, 2, 1));
        QCOMPARE(config.NetworkUnit.Lines[1].Dial, DialType::Pulse);
        QCOMPARE(config.NetworkUnit.Lines[0].Dial, DialType::Tone);
        QCOMPARE(dialTypeIndex(config.NetworkUnit, 2), 1);
        QCOMPARE(dialTypeIndex(config.NetworkUnit, 1), 0);
        // A repeated identical write reports no change.
        QVERIFY(!setDialType(config, 2, 1)); // already pulse
        QVERIFY(setWaitTone(config, 1, true));
        QVERIFY(config.NetworkUnit.Lines[0].WaitTone);
        QVERIFY(!config.NetworkUnit.Lines[1].WaitTone);

        // No third line, no line 0, no third dial type.
        const Configuration before = config;
        QVERIFY(!setDialType(config, 3, 1));
        QVERIFY(!setDialType(config, 0, 1));
        // Dial position 2 is past the two dial types.
        QVERIFY(!setDialType(config, 1, 2));
        QVERIFY(!setWaitTone(config, 3, true));
        // This needs operator== on NetworkUnitSettings and shows that each refused call left every
        // field as it was.
        QCOMPARE(config.NetworkUnit, before.NetworkUnit);
    }

    // Only whole numbers from 1 to 99 parse; zero, 100, empty text and trailing letters give an
    // empty optional.
    void centralUnitAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<int>>("value");
        QTest::newRow("1") << "1" << std::optional<int>(1);
        QTest::newRow("99") << "99" << std::optional<int>(99);
        QTest::newRow("0") << "0" << std::optional<int>();
        QTest::newRow("100") << "100" << std::optional<int>();
        QTest::newRow("empty") << "" << std::optional<int>();
        QTest::newRow("letters") << "1a" << std::optional<int>();
    }
    void centralUnitAddress()
    {
        QFETCH(QString, text);
        QTEST(centralUnitAddressValue(text), "value");
    }

    void fieldsOutOfRangeChangeNothing()
    {
        Configuration config;
        const NetworkUnitSettings before = config.NetworkUnit;
        QVERIFY(!setCentralUnitAddress(config, 0));
        QVERIFY(!setCentralUnitAddress(config, 100));
        // Phone slots are numbered 1 to 4 and stored in Phones[0..3], so slots 0 and 5 are
        // refused.
        QVERIFY(!setPhone(config, 0, QStringLiteral("123")));
        QVERIFY(!setPhone(config, 5, QStringLiteral("123")));
        QCOMPARE(config.NetworkUnit, before);

        QVERIFY(setCentralUnitAddress(config, 42));
        QVERIFY(setPhone(config, 4, QStringLiteral("0123456789")));
        QVERIFY(setAccount(config, QStringLiteral("1234")));
        QVERIFY(setEnabled(config, true));
        QVERIFY(setRemoteProgramming(config, true));
        QCOMPARE(config.NetworkUnit.CentralUnitAddress, 42);
        // Slot 4 lands in Phones[3].
        QCOMPARE(config.NetworkUnit.Phones[3], QStringLiteral("0123456789"));
        QCOMPARE(config.NetworkUnit.Account, QStringLiteral("1234"));
        QVERIFY(config.NetworkUnit.Enabled && config.NetworkUnit.RemoteProgramming);
        // The same value again is no change.
        QVERIFY(!setPhone(config, 4, QStringLiteral("0123456789")));
        // As with the phone above, setting an unchanged flag again returns false.
        QVERIFY(!setEnabled(config, true));
    }
};

// A QCoreApplication is enough here, and the included .moc supplies the meta-object for the
// Q_OBJECT class defined in this .cpp.
QTEST_GUILESS_MAIN(TestGn12SettingsEditor)
#include "tst_gn12_settings_editor.moc"
