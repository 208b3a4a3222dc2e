// Key filters of the numeric fields, the text descriptions, the installer
// password and the fields that may not stay empty.

#include "editors/key_filters.h"

#include <QtTest>

class KeyFiltersTest : public QObject
{
    Q_OBJECT

private slots:
    void numericKey_data()
    {
        QTest::addColumn<NumericField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");

        const auto F = [](NumericField f) { return f; };
        QTest::newRow("relay user 10 then 0 refused") << F(NumericField::RelayUserNumber) << "10" << "0" << false;
        QTest::newRow("relay user 9 then 9") << F(NumericField::RelayUserNumber) << "9" << "9" << true;
        QTest::newRow("timer 25 then 5") << F(NumericField::Timer) << "25" << "5" << true;
        QTest::newRow("timer 25 then 6 refused") << F(NumericField::Timer) << "25" << "6" << false;
        QTest::newRow("timer 30 then 0 refused") << F(NumericField::Timer) << "30" << "0" << false;
        QTest::newRow("timer letter F refused") << F(NumericField::Timer) << "1" << "F" << false;
        QTest::newRow("siren delay 255") << F(NumericField::SirenDelay) << "25" << "5" << true;
        QTest::newRow("siren run 15") << F(NumericField::SirenRunTime) << "1" << "5" << true;
        QTest::newRow("siren run 16 refused") << F(NumericField::SirenRunTime) << "1" << "6" << false;
        QTest::newRow("keypad sound 256 refused") << F(NumericField::KeypadSoundTime) << "25" << "6" << false;
        QTest::newRow("dialler series 3") << F(NumericField::DiallerSeries) << "" << "3" << true;
        QTest::newRow("dialler series 4 refused") << F(NumericField::DiallerSeries) << "" << "4" << false;
        QTest::newRow("dialler attempts 15") << F(NumericField::DiallerAttempts) << "1" << "5" << true;
        QTest::newRow("dialler account 9999") << F(NumericField::DiallerAccount) << "999" << "9" << true;
        QTest::newRow("dialler account fifth digit refused") << F(NumericField::DiallerAccount) << "0001" << "1" << false;
        QTest::newRow("log partition 32") << F(NumericField::LogPartition) << "3" << "2" << true;
        QTest::newRow("log partition 33 refused") << F(NumericField::LogPartition) << "3" << "3" << false;
        QTest::newRow("log zone 80") << F(NumericField::LogZone) << "8" << "0" << true;
        QTest::newRow("log zone 81 refused") << F(NumericField::LogZone) << "8" << "1" << false;
        QTest::newRow("unit address 0 refused") << F(NumericField::NetworkUnitAddress) << "" << "0" << false;
        QTest::newRow("unit address 99") << F(NumericField::NetworkUnitAddress) << "9" << "9" << true;
        QTest::newRow("unit address 100 refused") << F(NumericField::NetworkUnitAddress) << "10" << "0" << false;
        QTest::newRow("network number 255") << F(NumericField::RadioNetworkNumber) << "25" << "5" << true;
        QTest::newRow("network number 256 refused") << F(NumericField::RadioNetworkNumber) << "25" << "6" << false;
        QTest::newRow("network number fourth char refused") << F(NumericField::RadioNetworkNumber) << "001" << "0" << false;
        QTest::newRow("phone 16 digits") << F(NumericField::PhoneNumber) << "123456789012345" << "6" << true;
        QTest::newRow("phone 17th digit refused") << F(NumericField::PhoneNumber) << "1234567890123456" << "7" << false;
        QTest::newRow("phone letter refused") << F(NumericField::PhoneNumber) << "" << "A" << false;
        QTest::newRow("card F") << F(NumericField::UserAccessCode) << "12" << "F" << true;
        QTest::newRow("card lower a") << F(NumericField::UserAccessCode) << "" << "a" << true;
        QTest::newRow("card G refused") << F(NumericField::UserAccessCode) << "12" << "G" << false;
        QTest::newRow("card 14th digit") << F(NumericField::UserAccessCode) << "ABCDEF1234567" << "8" << true;
        QTest::newRow("card 15th digit refused") << F(NumericField::UserAccessCode) << "ABCDEF12345678" << "9" << false;
        QTest::newRow("card 15th letter refused") << F(NumericField::UserAccessCode) << "ABCDEF12345678" << "A" << false;
        QTest::newRow("password digit") << F(NumericField::UserPassword) << "12" << "3" << true;
        QTest::newRow("password letter refused") << F(NumericField::UserPassword) << "12" << "A" << false;
        QTest::newRow("password fifth digit refused") << F(NumericField::UserPassword) << "1234" << "5" << false;
        QTest::newRow("blank refused") << F(NumericField::Timer) << "1" << " " << false;
        QTest::newRow("minus refused") << F(NumericField::Timer) << "" << "-" << false;
        QTest::newRow("backspace always") << F(NumericField::Timer) << "255" << "\b" << true;
        QTest::newRow("backspace on empty") << F(NumericField::NetworkUnitAddress) << "" << "\b" << true;
        QTest::newRow("long leading zeros keep the value") << F(NumericField::Timer) << "000000000000000000002" << "5" << true;
        QTest::newRow("huge value refused, no overflow") << F(NumericField::Timer) << "9999999999999999999" << "9" << false;
    }
    void numericKey()
    {
        QFETCH(NumericField, field);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QCOMPARE(acceptNumericKey(field, text, key.at(0)), accepted);
    }

    // Typing a sequence: refused keys leave the text as it was.
    void typingSequence_data()
    {
        QTest::addColumn<NumericField>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("relay user 1,0,0 leaves 10") << NumericField::RelayUserNumber << "100" << "10";
        QTest::newRow("timer 3,0,0 leaves 30") << NumericField::Timer << "300" << "30";
        QTest::newRow("card with backspace") << NumericField::UserAccessCode << "1G2\bF" << "1F";
    }
    void typingSequence()
    {
        QFETCH(NumericField, field);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        QString text;
        for (QChar k : keys)
            if (acceptNumericKey(field, text, k))
                text = applyKey(text, k);
        QCOMPARE(text, result);
    }

    void textKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("message");
        QTest::newRow("upper A") << "" << "А" << true << "А" << false;
        QTest::newRow("lower a upper-cased") << "" << "а" << true << "А" << false;
        QTest::newRow("lower ya upper-cased") << "" << "я" << true << "Я" << false;
        QTest::newRow("blank") << "АБ" << " " << true << " " << false;
        QTest::newRow("digit") << "АБ" << "7" << true << "7" << false;
        QTest::newRow("at sign is the last plain") << "" << "@" << true << "@" << false;
        QTest::newRow("latin letter") << "" << "Q" << false << "" << true;
        QTest::newRow("latin lower") << "" << "q" << false << "" << true;
        QTest::newRow("Yo") << "" << "Ё" << false << "" << true;
        QTest::newRow("yo") << "" << "ё" << false << "" << true;
        QTest::newRow("bracket above 64") << "" << "[" << false << "" << true;
        QTest::newRow("tab") << "" << "\t" << false << "" << true;
        QTest::newRow("foreign") << "" << "中" << false << "" << true;
        QTest::newRow("17th character refused silently") << "АБВГДЕЖЗИЙКЛМНОП" << "Р" << false << "" << false;
        QTest::newRow("16th character") << "АБВГДЕЖЗИЙКЛМНО" << "П" << true << "П" << false;
        QTest::newRow("backspace on full") << "АБВГДЕЖЗИЙКЛМНОП" << "\b" << true << "\b" << false;
    }
    void textKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QFETCH(QString, inserted);
        QFETCH(bool, message);
        const TextKeyResult r = filterTextKey(text, key.at(0));
        QCOMPARE(r.accepted, accepted);
        if (accepted)
            QCOMPARE(QString(r.key), inserted);
        QCOMPARE(r.message.has_value(), message);
        if (message) {
            QCOMPARE(r.message->text, QStringLiteral("Текст должен быть на русском языке."));
            QCOMPARE(r.message->title, QStringLiteral("Ошибка ввода..."));
        }
    }

    void typingLatinLeavesTextAndWarnsEachTime()
    {
        QString text = QStringLiteral("ДОМ");
        int warnings = 0;
        for (QChar k : QStringLiteral("abc")) {
            const TextKeyResult r = filterTextKey(text, k);
            if (r.accepted)
                text = applyKey(text, r.key);
            warnings += r.message ? 1 : 0;
        }
        QCOMPARE(text, QStringLiteral("ДОМ"));
        QCOMPARE(warnings, 3);
    }

    void fieldsLeftEmpty_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("timer typed 0") << "typed" << "0" << "1";
        QTest::newRow("timer typed 5") << "typed" << "5" << "5";
        QTest::newRow("timer typed empty stays") << "typed" << "" << "";
        QTest::newRow("timer left empty") << "leave" << "" << "1";
        QTest::newRow("timer left 12") << "leave" << "12" << "12";
        QTest::newRow("siren empty") << "oneWhen" << "" << "1";
        QTest::newRow("siren zero") << "oneWhen" << "0" << "1";
        QTest::newRow("siren 10") << "oneWhen" << "10" << "10";
        QTest::newRow("account 40") << "account" << "40" << "4011";
        QTest::newRow("account empty") << "account" << "" << "1111";
        QTest::newRow("account full") << "account" << "4046" << "4046";
        QTest::newRow("text four letters") << "text" << "ДОМА" << "ДОМА            ";
        QTest::newRow("text full") << "text" << "АБВГДЕЖЗИЙКЛМНОП" << "АБВГДЕЖЗИЙКЛМНОП";
        QTest::newRow("text empty") << "text" << "" << "                ";
    }
    void fieldsLeftEmpty()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QString got;
        if (kind == u"typed")
            got = timerTextAfterTyping(text);
        else if (kind == u"leave")
            got = timerTextOnLeave(text);
        else if (kind == u"oneWhen")
            got = oneWhenEmptyOrZero(text);
        else if (kind == u"account")
            got = padAccountWithOnes(text);
        else
            got = padDescriptionText(text);
        QCOMPARE(got, result);
    }

    void installerPasswordKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << "12345" << "6" << true;
        QTest::newRow("seventh refused") << "123456" << "7" << false;
        QTest::newRow("letter refused") << "" << "A" << false;
        QTest::newRow("backspace") << "123456" << "\b" << true;
    }
    void installerPasswordKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QCOMPARE(acceptInstallerPasswordKey(text, key.at(0)), accepted);
    }
};

QTEST_GUILESS_MAIN(KeyFiltersTest)
#include "tst_key_filters.moc"
