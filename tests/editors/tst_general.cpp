// Page "Общие параметры" and the dialler settings: the fields that may not
// stay empty or zero, the Ademco identifier padding, field ranges and the
// dialler enabling rules.

#include "editors/general_editor.h"
#include "model/captions.h"

#include <QtTest>

// Registering GeneralField lets it serve as a QTest data column and come back through QFETCH.
Q_DECLARE_METATYPE(GeneralField)

class GeneralTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row types text into a timer cell and gives the text the cell then shows and the number
    // the model holds. Refused text such as "1F" makes the cell fall back to 5, the timer's
    // default.
    void timerCell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored");
        QTest::newRow("zero becomes one at once") << "0"
                                                  << "1" << 1;
        QTest::newRow("double zero too") << "00"
                                         << "1" << 1;
        QTest::newRow("255") << "255"
                             << "255" << 255;
        // 300 is above the 255 limit, so the text is refused and the cell shows the unchanged
        // value 5.
        QTest::newRow("300 refused") << "300"
                                     << "5" << 5;
        // While the cell is being edited it shows nothing, yet the model already holds 1, as the
        // row name says.
        QTest::newRow("cleared: shown empty, 1 once left") << ""
                                                           << "" << 1;
        QTest::newRow("letter refused") << "1F"
                                        << "5" << 5;
    }
    void timerCell()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        Configuration config;
        // Timer number 3 lands in Timers[2], so typeTimerCell counts from one. Timers[1] staying
        // at 5 shows that the neighbouring timer is untouched.
        QCOMPARE(typeTimerCell(config, 3, text), shown);
        QCOMPARE(config.Timers[2], stored);
        // Rebuilding the grid from the model stands for leaving the table: the cleared cell, which
        // was shown empty while typing, now shows the stored number.
        QCOMPARE(timersGrid(config).cell(2, 0), QString::number(stored)); // after leaving the table
        QCOMPARE(config.Timers[1], 5);
    }

    void timersGridCaptions()
    {
        const GridView grid = timersGrid(Configuration{});
        QCOMPARE(grid.corner, QStringLiteral("Время задержки"));
        QCOMPARE(grid.columnHeaders, QStringList{"Значение"});
        QCOMPARE(grid.rowHeaders.first(), QStringLiteral("На вход/выход Т1, с"));
        QCOMPARE(grid.rowHeaders.at(2), QStringLiteral("На проход Т3, с"));
        QCOMPARE(grid.rowHeaders.last(), QStringLiteral("Работы реле Т6, с"));
        // The grid has six rows of one column, one cell per timer.
        QCOMPARE(grid.cells.size(), 6);
        QCOMPARE(grid.cell(5, 0), QStringLiteral("5"));
    }

    // Text left in a field: what it shows afterwards ("" = refused) and what
    // the model then holds.
    void fields_data()
    {
        // A refused text leaves the field's default in the model. Siren delay 256 and siren run 16
        // keep 1, attempts 16 keeps 5, series 4 keeps 1, five account digits keep 4046 and a bad
        // phone stays empty, matching the defaults test.
        QTest::addColumn<GeneralField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // Siren delay and siren run time turn an empty, "0" or "00" text into 1, and so does an
        // empty keypad sound time, so these fields end up at 1 rather than 0.
        QTest::newRow("siren delay 0") << GeneralField::SirenDelay << "0"
                                       << "1"
                                       << "1";
        QTest::newRow("siren delay empty") << GeneralField::SirenDelay << ""
                                           << "1"
                                           << "1";
        QTest::newRow("siren delay 255") << GeneralField::SirenDelay << "255"
                                         << "255"
                                         << "255";
        QTest::newRow("siren delay 256") << GeneralField::SirenDelay << "256"
                                         << ""
                                         << "1";
        QTest::newRow("siren run 15") << GeneralField::SirenRunTime << "15"
                                      << "15"
                                      << "15";
        QTest::newRow("siren run 16") << GeneralField::SirenRunTime << "16"
                                      << ""
                                      << "1";
        QTest::newRow("siren run 00") << GeneralField::SirenRunTime << "00"
                                      << "1"
                                      << "1";
        QTest::newRow("sound time empty") << GeneralField::KeypadSoundTime << ""
                                          << "1"
                                          << "1";
        QTest::newRow("sound time 200") << GeneralField::KeypadSoundTime << "200"
                                        << "200"
                                        << "200";
        // Attempts differ: 0 is a valid count and is kept, yet an empty field still becomes 1.
        QTest::newRow("attempts 0 kept") << GeneralField::DiallerAttempts << "0"
                                         << "0"
                                         << "0";
        QTest::newRow("attempts empty") << GeneralField::DiallerAttempts << ""
                                        << "1"
                                        << "1";
        QTest::newRow("attempts 16") << GeneralField::DiallerAttempts << "16"
                                     << ""
                                     << "5";
        QTest::newRow("series 3") << GeneralField::DiallerSeries << "3"
                                  << "3"
                                  << "3";
        QTest::newRow("series 4") << GeneralField::DiallerSeries << "4"
                                  << ""
                                  << "1";
        // A short account is padded on the right with '1' up to four digits, so "40" becomes
        // "4011" and "" becomes "1111".
        QTest::newRow("account padded") << GeneralField::DiallerAccount << "40"
                                        << "4011"
                                        << "4011";
        QTest::newRow("account empty") << GeneralField::DiallerAccount << ""
                                       << "1111"
                                       << "1111";
        QTest::newRow("account 9999") << GeneralField::DiallerAccount << "9999"
                                      << "9999"
                                      << "9999";
        QTest::newRow("account five digits") << GeneralField::DiallerAccount << "12345"
                                             << ""
                                             << "4046";
        // Phone numbers take up to 16 decimal digits.
        QTest::newRow("phone 16 digits") << GeneralField::DiallerPhone2 << "0123456789012345"
                                         << "0123456789012345"
                                         << "0123456789012345";
        QTest::newRow("phone 17 digits") << GeneralField::DiallerPhone2 << "01234567890123456"
                                         << ""
                                         << "";
        QTest::newRow("phone with a letter") << GeneralField::DiallerPhone3 << "12A"
                                             << ""
                                             << "";
    }
    void fields()
    {
        QFETCH(GeneralField, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        Configuration config;
        QCOMPARE(setGeneralField(config, field, text), shown);
        QCOMPARE(generalFieldText(config, field), stored);
    }

    void diallerEnablingRules_data()
    {
        // diallers lists the addresses set in Composition.DiallerAddresses. In these rows the
        // group flag follows whether any ГН-9 address is set, and the account flag is set when
        // there is one and the protocol is Contact ID, but not with Voice.
        QTest::addColumn<QList<int>>("diallers");
        QTest::addColumn<DiallerProtocol>("protocol");
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("account");
        QTest::newRow("no ГН-9") << QList<int>{} << DiallerProtocol::ContactId << false << false;
        QTest::newRow("ГН-9 at 2, Contact ID") << QList<int>{2} << DiallerProtocol::ContactId << true << true;
        QTest::newRow("ГН-9 at 1, voice") << QList<int>{1} << DiallerProtocol::Voice << true << false;
    }
    void diallerEnablingRules()
    {
        QFETCH(QList<int>, diallers);
        QFETCH(DiallerProtocol, protocol);
        QFETCH(bool, group);
        QFETCH(bool, account);
        Configuration config;
        for (int a : diallers)
            config.Composition.DiallerAddresses.set(a);
        // The protocol is stored before diallerEnabling reads the configuration, so the flags
        // depend on both the addresses and this protocol.
        setDiallerProtocol(config, protocol);
        QCOMPARE(config.Dialler.Protocol, protocol);
        const DiallerEnabling e = diallerEnabling(config);
        QCOMPARE(e.group, group);
        QCOMPARE(e.account, account);
    }

    // What the pages show before the first load.
    void defaults()
    {
        // A default-constructed Configuration is the state before any image is loaded.
        const Configuration config;
        const GeneralView page = generalView(config);
        for (int t = 0; t < 6; ++t)
            QCOMPARE(page.timers.cell(t, 0), QStringLiteral("5"));
        QCOMPARE(page.sirenDelay, QStringLiteral("1"));
        QCOMPARE(page.sirenRunTime, QStringLiteral("1"));
        // Choice fields are indexes into caption lists, so the test checks the caption each index
        // selects.
        QCOMPARE(sirenTriggerLimitCaptions().at(page.sirenTriggerLimit), QStringLiteral("без ограничений"));
        QCOMPARE(sirenCentralRelayModeCaptions().at(page.sirenCentralRelayMode),
                 QStringLiteral("Сирена и световая инд."));
        QCOMPARE(keypadSoundModeCaptions().at(page.keypadSoundMode), QStringLiteral("отключение в ручную"));
        QCOMPARE(page.keypadSoundTime, QStringLiteral("1"));
        // The dialler page comes from its own view, built from the same configuration.
        const DiallerView dialler = diallerView(config);
        QCOMPARE(diallerProtocolCaptions().at(dialler.protocol), QStringLiteral("Ademco Contact ID"));
        QCOMPARE(dialler.account, QStringLiteral("4046"));
        QCOMPARE(dialler.attempts, QStringLiteral("5"));
        QCOMPARE(dialler.series, QStringLiteral("1"));
        QCOMPARE(retryDelayCaptions().at(dialler.retryDelay), QStringLiteral("Без задержки"));
        QCOMPARE(dialTypeCaptions().at(dialler.dialType), QStringLiteral("Тоновый"));
    }

    // A setter given an index it treats as out of range keeps the earlier value. TriggerLimit
    // takes 2 and stays 2 after 3, -1 leaves SoundMode at 0 and 4 leaves RetryDelay at 0, while
    // relay mode 1 is taken.
    void choicesOutOfRangeAreIgnored()
    {
        Configuration config;
        setSirenTriggerLimit(config, 2);
        setSirenTriggerLimit(config, 3);
        setKeypadSoundMode(config, -1);
        setSirenCentralRelayMode(config, 1);
        setDiallerRetryDelay(config, 4);
        QCOMPARE(config.Siren.TriggerLimit, 2);
        QCOMPARE(config.Keypad.SoundMode, 0);
        QCOMPARE(config.Siren.CentralRelayMode, 1);
        QCOMPARE(config.Dialler.RetryDelay, 0);
    }
};

QTEST_GUILESS_MAIN(GeneralTest)
#include "tst_general.moc"
