// Typing rules of the ГН-12 settings kept in the configuration.

#include "ipunit/network_unit_entry_rules.h"
#include "ipunit/network_unit_settings_captions.h"

#include <QTest>

using namespace NetworkUnitEntry;

// Data-driven checks of the key filters and text fixes applied while settings are typed; each
// *_data slot feeds rows to the slot of the same name without the suffix.
class TestGn12EntryRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centralUnitAddressKeys_data();
    void centralUnitAddressKeys();
    void centralUnitAddressNormalised_data();
    void centralUnitAddressNormalised();
    void digitFields_data();
    void digitFields();
    void accountPadding_data();
    void accountPadding();
    void addressEditableOnlyWhileOn();
};

// Rows describe a central unit address of one or two digits with no leading zero. "1" followed by
// '0' makes 10 and is taken, but "10" followed by '0' would make three digits and is refused.
// Backspace (0x08) passes so the field can be cleared. U+0661 is refused although Unicode counts
// it as a digit.
void TestGn12EntryRules::centralUnitAddressKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("first digit") << "" << QChar('5') << true;
    QTest::newRow("leading zero") << "" << QChar('0') << false;
    QTest::newRow("second digit") << "9" << QChar('9') << true;
    QTest::newRow("ten") << "1" << QChar('0') << true;
    QTest::newRow("third digit") << "10" << QChar('0') << false;
    QTest::newRow("letter") << "1" << QChar('a') << false;
    QTest::newRow("minus") << "" << QChar('-') << false;
    QTest::newRow("backspace") << "12" << QChar(0x08) << true;
    QTest::newRow("arabic-indic digit") << "1" << QChar(0x0661) << false;
}

void TestGn12EntryRules::centralUnitAddressKeys()
{
    QFETCH(QString, text);
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    QCOMPARE(centralUnitAddressAcceptsKey(text, key), accepted);
}

// Text that is empty, zero or starts with zero falls back to "1" rather than to its digits, so
// "05" shows as "1", not "5". Values from 1 to 99 stay as typed.
void TestGn12EntryRules::centralUnitAddressNormalised_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("zero") << "0"
                          << "1";
    QTest::newRow("leading zero") << "05"
                                  << "1";
    QTest::newRow("one") << "1"
                         << "1";
    QTest::newRow("ninety-nine") << "99"
                                 << "99";
    QTest::newRow("two") << "2"
                         << "2";
}

void TestGn12EntryRules::centralUnitAddressNormalised()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(normalizedCentralUnitAddress(text), shown);
}

// Only ASCII digits and backspace pass; the Cyrillic letter checks that letters outside Latin are
// refused too.
void TestGn12EntryRules::digitFields_data()
{
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("0") << QChar('0') << true;
    QTest::newRow("9") << QChar('9') << true;
    QTest::newRow("backspace") << QChar(0x08) << true;
    QTest::newRow("plus") << QChar('+') << false;
    QTest::newRow("blank") << QChar(' ') << false;
    QTest::newRow("letter") << QChar(u'А') << false;
}

void TestGn12EntryRules::digitFields()
{
    QFETCH(QChar, key);
    QFETCH(bool, accepted);
    QCOMPARE(digitFieldAcceptsKey(key), accepted);
}

// The account is padded on the right with '1' up to four characters: "40" gets two and becomes
// "4011", empty text becomes "1111", and four digits stay as they are.
void TestGn12EntryRules::accountPadding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("padded");
    QTest::newRow("empty") << ""
                           << "1111";
    QTest::newRow("two digits") << "40"
                                << "4011";
    QTest::newRow("three digits") << "404"
                                  << "4041";
    QTest::newRow("full") << "4046"
                          << "4046";
}

void TestGn12EntryRules::accountPadding()
{
    QFETCH(QString, text);
    QFETCH(QString, padded);
    QCOMPARE(paddedAccount(text), padded);
}

// A default-constructed NetworkUnitSettings is expected to have Enabled false, so the address
// becomes editable only once Enabled is set.
void TestGn12EntryRules::addressEditableOnlyWhileOn()
{
    NetworkUnitSettings settings;
    QVERIFY(!NetworkUnitSettingsCaptions::centralUnitAddressEditable(settings));
    settings.Enabled = true;
    QVERIFY(NetworkUnitSettingsCaptions::centralUnitAddressEditable(settings));
    // The series count list is expected to start at "0" and the attempts list to end at "7".
    QCOMPARE(NetworkUnitSettingsCaptions::seriesCountItems().first(), QStringLiteral("0"));
    QCOMPARE(NetworkUnitSettingsCaptions::attemptsItems().last(), QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(TestGn12EntryRules)
#include "tst_gn12_entry_rules.moc"
