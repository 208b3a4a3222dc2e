// Key filters of the numeric fields, the text descriptions, the installer
// password and the fields that may not stay empty.

#include "editors/key_filters.h"

#include <QtTest>

// Two layers are tested. acceptNumericKey, filterTextKey and acceptInstallerPasswordKey judge one
// key against the current text. checkNumericText and checkDescriptionText judge a whole text.
// numericTextAgreesWithKeyFilter ties the numeric pair together.
class KeyFiltersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the text already in the field, one key and whether the key is taken. For
    // value-limited fields what counts is the number the text would reach: timer "25" with 5 gives
    // 255 and is taken, and with 6 gives 256 and is refused.
    void numericKey_data()
    {
        QTest::addColumn<NumericField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");

        const auto F = [](NumericField f) { return f; };
        // Relay user numbers stop at 99, because "10" followed by 0 would make 100.
        QTest::newRow("relay user 10 then 0 refused") << F(NumericField::RelayUserNumber) << "10"
                                                      << "0" << false;
        QTest::newRow("relay user 9 then 9") << F(NumericField::RelayUserNumber) << "9"
                                             << "9" << true;
        QTest::newRow("timer 25 then 5") << F(NumericField::Timer) << "25"
                                         << "5" << true;
        QTest::newRow("timer 25 then 6 refused") << F(NumericField::Timer) << "25"
                                                 << "6" << false;
        QTest::newRow("timer 30 then 0 refused") << F(NumericField::Timer) << "30"
                                                 << "0" << false;
        QTest::newRow("timer letter F refused") << F(NumericField::Timer) << "1"
                                                << "F" << false;
        // The row names give the value reached: 255 for the siren delay, 15 and 16 for the siren
        // run time, whose limit is 15, and 256 for the keypad sound time.
        QTest::newRow("siren delay 255") << F(NumericField::SirenDelay) << "25"
                                         << "5" << true;
        QTest::newRow("siren run 15") << F(NumericField::SirenRunTime) << "1"
                                      << "5" << true;
        QTest::newRow("siren run 16 refused") << F(NumericField::SirenRunTime) << "1"
                                              << "6" << false;
        QTest::newRow("keypad sound 256 refused") << F(NumericField::KeypadSoundTime) << "25"
                                                  << "6" << false;
        // Series stops at 3, and attempts reach 15.
        QTest::newRow("dialler series 3") << F(NumericField::DiallerSeries) << ""
                                          << "3" << true;
        QTest::newRow("dialler series 4 refused") << F(NumericField::DiallerSeries) << ""
                                                  << "4" << false;
        QTest::newRow("dialler attempts 15") << F(NumericField::DiallerAttempts) << "1"
                                             << "5" << true;
        // The account is limited by length too: "0001" plus 1 has the value 11 but five digits, so
        // it is refused.
        QTest::newRow("dialler account 9999") << F(NumericField::DiallerAccount) << "999"
                                              << "9" << true;
        QTest::newRow("dialler account fifth digit refused") << F(NumericField::DiallerAccount) << "0001"
                                                             << "1" << false;
        // Log partitions reach 32 and log zones reach 80.
        QTest::newRow("log partition 32") << F(NumericField::LogPartition) << "3"
                                          << "2" << true;
        QTest::newRow("log partition 33 refused") << F(NumericField::LogPartition) << "3"
                                                  << "3" << false;
        QTest::newRow("log zone 80") << F(NumericField::LogZone) << "8"
                                     << "0" << true;
        QTest::newRow("log zone 81 refused") << F(NumericField::LogZone) << "8"
                                             << "1" << false;
        // The unit address refuses 0 even as the first key and stops at 99.
        QTest::newRow("unit address 0 refused") << F(NumericField::NetworkUnitAddress) << ""
                                                << "0" << false;
        QTest::newRow("unit address 99") << F(NumericField::NetworkUnitAddress) << "9"
                                         << "9" << true;
        QTest::newRow("unit address 100 refused") << F(NumericField::NetworkUnitAddress) << "10"
                                                  << "0" << false;
        QTest::newRow("network number 255") << F(NumericField::RadioNetworkNumber) << "25"
                                            << "5" << true;
        QTest::newRow("network number 256 refused") << F(NumericField::RadioNetworkNumber) << "25"
                                                    << "6" << false;
        // "001" plus 0 has the value 10 but four characters, so the network number is also held to
        // three characters.
        QTest::newRow("network number fourth char refused") << F(NumericField::RadioNetworkNumber) << "001"
                                                            << "0" << false;
        // Phone numbers take at most 16 decimal digits and no letters.
        QTest::newRow("phone 16 digits") << F(NumericField::PhoneNumber) << "123456789012345"
                                         << "6" << true;
        QTest::newRow("phone 17th digit refused") << F(NumericField::PhoneNumber) << "1234567890123456"
                                                  << "7" << false;
        QTest::newRow("phone letter refused") << F(NumericField::PhoneNumber) << ""
                                              << "A" << false;
        // The access code takes hex digits in either case, up to 14 characters. "ABCDEF1234567"
        // has 13, so an 8 makes 14 and is taken, while a 15th digit or letter is refused.
        QTest::newRow("card F") << F(NumericField::UserAccessCode) << "12"
                                << "F" << true;
        QTest::newRow("card lower a") << F(NumericField::UserAccessCode) << ""
                                      << "a" << true;
        QTest::newRow("card G refused") << F(NumericField::UserAccessCode) << "12"
                                        << "G" << false;
        QTest::newRow("card 14th digit") << F(NumericField::UserAccessCode) << "ABCDEF1234567"
                                         << "8" << true;
        QTest::newRow("card 15th digit refused") << F(NumericField::UserAccessCode) << "ABCDEF12345678"
                                                 << "9" << false;
        QTest::newRow("card 15th letter refused") << F(NumericField::UserAccessCode) << "ABCDEF12345678"
                                                  << "A" << false;
        // The user password is decimal only and at most four digits.
        QTest::newRow("password digit") << F(NumericField::UserPassword) << "12"
                                        << "3" << true;
        QTest::newRow("password letter refused") << F(NumericField::UserPassword) << "12"
                                                 << "A" << false;
        QTest::newRow("password fifth digit refused") << F(NumericField::UserPassword) << "1234"
                                                      << "5" << false;
        // Blank and minus are refused even where a digit would fit.
        QTest::newRow("blank refused") << F(NumericField::Timer) << "1"
                                       << " " << false;
        QTest::newRow("minus refused") << F(NumericField::Timer) << ""
                                       << "-" << false;
        // Backspace is taken whatever the text, even in a full timer or in an empty unit address
        // where 0 is refused.
        QTest::newRow("backspace always") << F(NumericField::Timer) << "255"
                                          << "\b" << true;
        QTest::newRow("backspace on empty") << F(NumericField::NetworkUnitAddress) << ""
                                            << "\b" << true;
        // Leading zeros count toward the value, not toward a length limit: a long run of zeros
        // ending in 2, plus 5, reaches 25 and is taken. A long run of nines plus 9 must come out
        // above the range rather than wrap round.
        QTest::newRow("long leading zeros keep the value") << F(NumericField::Timer) << "000000000000000000002"
                                                           << "5" << true;
        QTest::newRow("huge value refused, no overflow") << F(NumericField::Timer) << "9999999999999999999"
                                                         << "9" << false;
    }
    void numericKey()
    {
        QFETCH(NumericField, field);
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        // The key column holds one-character strings, "\b" included, and only the first QChar is
        // passed.
        QCOMPARE(acceptNumericKey(field, text, key.at(0)), accepted);
    }

    // Typing a sequence: refused keys leave the text as it was.
    void typingSequence_data()
    {
        // Each row types its keys one by one into an empty field and gives the text left at the
        // end.
        QTest::addColumn<NumericField>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        // Typing 1, 0, 0 into relay user drops the last 0, which would make 100, and leaves "10".
        QTest::newRow("relay user 1,0,0 leaves 10") << NumericField::RelayUserNumber << "100"
                                                    << "10";
        QTest::newRow("timer 3,0,0 leaves 30") << NumericField::Timer << "300"
                                               << "30";
        // In "1G2\bF" the G is refused, the backspace removes the 2 and the F is appended, giving
        // "1F".
        QTest::newRow("card with backspace") << NumericField::UserAccessCode << "1G2\bF"
                                             << "1F";
    }
    void typingSequence()
    {
        QFETCH(NumericField, field);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        QString text;
        // A key is applied only when the filter takes it. applyKey appends the key or, for
        // backspace, drops the last character.
        for (QChar k : keys)
            if (acceptNumericKey(field, text, k))
                text = applyKey(text, k);
        QCOMPARE(text, result);
    }

    void textKey_data()
    {
        // Each row gives the text, one typed key, whether it is taken, the character actually
        // inserted and whether the Russian-text warning comes with the answer. The letters in
        // these rows are Cyrillic, even though some look Latin.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("message");
        QTest::newRow("upper A") << ""
                                 << "А" << true << "А" << false;
        // A lower-case Cyrillic key is taken but inserted upper-cased.
        QTest::newRow("lower a upper-cased") << ""
                                             << "а" << true << "А" << false;
        QTest::newRow("lower ya upper-cased") << ""
                                              << "я" << true << "Я" << false;
        QTest::newRow("blank") << "АБ"
                               << " " << true << " " << false;
        QTest::newRow("digit") << "АБ"
                               << "7" << true << "7" << false;
        // Blank, digits and '@' pass unchanged. '[', which is above 64, is refused with the
        // warning, as are tab, Latin letters, Ё, ё and other scripts.
        QTest::newRow("at sign is the last plain") << ""
                                                   << "@" << true << "@" << false;
        QTest::newRow("latin letter") << ""
                                      << "Q" << false << "" << true;
        QTest::newRow("latin lower") << ""
                                     << "q" << false << "" << true;
        QTest::newRow("Yo") << ""
                            << "Ё" << false << "" << true;
        QTest::newRow("yo") << ""
                            << "ё" << false << "" << true;
        QTest::newRow("bracket above 64") << ""
                                          << "[" << false << "" << true;
        QTest::newRow("tab") << ""
                             << "\t" << false << "" << true;
        QTest::newRow("foreign") << ""
                                 << "中" << false << "" << true;
        // The 16-character limit refuses silently, without the warning given for a wrong
        // character. Backspace is still taken on a full field and is returned as itself.
        QTest::newRow("17th character refused silently") << "АБВГДЕЖЗИЙКЛМНОП"
                                                         << "Р" << false << "" << false;
        QTest::newRow("16th character") << "АБВГДЕЖЗИЙКЛМНО"
                                        << "П" << true << "П" << false;
        QTest::newRow("backspace on full") << "АБВГДЕЖЗИЙКЛМНОП"
                                           << "\b" << true << "\b" << false;
    }
    void textKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QFETCH(QString, inserted);
        QFETCH(bool, message);
        // The inserted key can differ from the typed one, so it is compared only for accepted
        // keys.
        const TextKeyResult r = filterTextKey(text, key.at(0));
        QCOMPARE(r.accepted, accepted);
        if (accepted)
            QCOMPARE(QString(r.key), inserted);
        QCOMPARE(r.message.has_value(), message);
        // When present, the message carries this fixed text and title.
        if (message) {
            QCOMPARE(r.message->text, QStringLiteral("Текст должен быть на русском языке."));
            QCOMPARE(r.message->title, QStringLiteral("Ошибка ввода..."));
        }
    }

    // Each refused Latin key warns again and leaves the text alone: three keys give three warnings
    // and leave "ДОМ" unchanged.
    void typingLatinLeavesTextAndWarnsEachTime()
    {
        QString text = QStringLiteral("ДОМ");
        int warnings = 0;
        for (QChar k : QStringLiteral("abc")) {
            const TextKeyResult r = filterTextKey(text, k);
            // The filtered r.key is applied rather than k, so any upper-casing done by the filter
            // reaches the text.
            if (r.accepted)
                text = applyKey(text, r.key);
            warnings += r.message ? 1 : 0;
        }
        QCOMPARE(text, QStringLiteral("ДОМ"));
        QCOMPARE(warnings, 3);
    }

    void fieldsLeftEmpty_data()
    {
        // kind picks the helper under test, and rows with kind "text" reach the final branch,
        // padDescriptionText.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Right after typing, a timer "0" turns into "1" but an empty timer stays empty. An empty
        // timer becomes "1" only when the field is left.
        QTest::newRow("timer typed 0") << "typed"
                                       << "0"
                                       << "1";
        QTest::newRow("timer typed 5") << "typed"
                                       << "5"
                                       << "5";
        QTest::newRow("timer typed empty stays") << "typed"
                                                 << ""
                                                 << "";
        QTest::newRow("timer left empty") << "leave"
                                          << ""
                                          << "1";
        QTest::newRow("timer left 12") << "leave"
                                       << "12"
                                       << "12";
        // oneWhenEmptyOrZero covers both cases at once: "" and "0" give "1", and any other text
        // stays as it is.
        QTest::newRow("siren empty") << "oneWhen"
                                     << ""
                                     << "1";
        QTest::newRow("siren zero") << "oneWhen"
                                    << "0"
                                    << "1";
        QTest::newRow("siren 10") << "oneWhen"
                                  << "10"
                                  << "10";
        // The account helper pads with '1' on the right up to four digits.
        QTest::newRow("account 40") << "account"
                                    << "40"
                                    << "4011";
        QTest::newRow("account empty") << "account"
                                       << ""
                                       << "1111";
        QTest::newRow("account full") << "account"
                                      << "4046"
                                      << "4046";
        // Descriptions are padded with blanks to 16 characters, so "ДОМА" gains 12 blanks and an
        // empty text becomes 16 blanks.
        QTest::newRow("text four letters") << "text"
                                           << "ДОМА"
                                           << "ДОМА            ";
        QTest::newRow("text full") << "text"
                                   << "АБВГДЕЖЗИЙКЛМНОП"
                                   << "АБВГДЕЖЗИЙКЛМНОП";
        QTest::newRow("text empty") << "text"
                                    << ""
                                    << "                ";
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

    // The installer password takes decimal digits only, six at most, and backspace is taken even
    // on a full one.
    void installerPasswordKey_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << "12345"
                               << "6" << true;
        QTest::newRow("seventh refused") << "123456"
                                         << "7" << false;
        QTest::newRow("letter refused") << ""
                                        << "A" << false;
        QTest::newRow("backspace") << "123456"
                                   << "\b" << true;
    }
    void installerPasswordKey()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QCOMPARE(acceptInstallerPasswordKey(text, key.at(0)), accepted);
    }
    // The whole text a field would hold after a key anywhere, a deletion or
    // a paste.
    void numericText_data()
    {
        // Each row gives the whole text, the expected state and the text the field then shows.
        // Empty is Intermediate for the timer and the unit address, as it holds no value yet, but
        // Acceptable for a phone or a password.
        QTest::addColumn<NumericField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextState>("state");
        QTest::addColumn<QString>("shown");
        const auto F = [](NumericField f) { return f; };
        const TextState ok = TextState::Acceptable;
        const TextState no = TextState::Invalid;
        const TextState partial = TextState::Intermediate;
        QTest::newRow("timer 255") << F(NumericField::Timer) << "255" << ok << "255";
        QTest::newRow("timer 256") << F(NumericField::Timer) << "256" << no << "256";
        // A 3 typed in front of "25" makes 325, which is above 255, so the whole text is Invalid.
        QTest::newRow("timer digit typed before: 325") << F(NumericField::Timer) << "325" << no << "325";
        // An all-zero timer text is shown as "1", while "05" keeps its leading zero because its
        // value is already 5.
        QTest::newRow("timer 0 becomes 1") << F(NumericField::Timer) << "0" << ok << "1";
        QTest::newRow("timer 00 becomes 1") << F(NumericField::Timer) << "00" << ok << "1";
        QTest::newRow("timer leading zero kept") << F(NumericField::Timer) << "05" << ok << "05";
        QTest::newRow("timer empty has no value yet") << F(NumericField::Timer) << "" << partial << "";
        QTest::newRow("timer blank inside") << F(NumericField::Timer) << "1 2" << no << "1 2";
        QTest::newRow("timer minus") << F(NumericField::Timer) << "-1" << no << "-1";
        QTest::newRow("timer hex letter") << F(NumericField::Timer) << "1F" << no << "1F";
        QTest::newRow("relay user 99") << F(NumericField::RelayUserNumber) << "99" << ok << "99";
        QTest::newRow("relay user pasted 100") << F(NumericField::RelayUserNumber) << "100" << no << "100";
        // The unit address judges the value: "0" is Invalid, but "05", with the value 5, is
        // Acceptable.
        QTest::newRow("unit address 0") << F(NumericField::NetworkUnitAddress) << "0" << no << "0";
        QTest::newRow("unit address 05") << F(NumericField::NetworkUnitAddress) << "05" << ok << "05";
        QTest::newRow("unit address empty") << F(NumericField::NetworkUnitAddress) << "" << partial << "";
        // Length limits hold on whole texts too: four network-number characters or five account
        // digits are Invalid whatever their value.
        QTest::newRow("network number 4 characters") << F(NumericField::RadioNetworkNumber) << "0001" << no << "0001";
        QTest::newRow("account 5 digits") << F(NumericField::DiallerAccount) << "00001" << no << "00001";
        QTest::newRow("phone empty is a value") << F(NumericField::PhoneNumber) << "" << ok << "";
        QTest::newRow("phone 16 digits") << F(NumericField::PhoneNumber) << "1234567890123456" << ok
                                         << "1234567890123456";
        QTest::newRow("phone 17 digits") << F(NumericField::PhoneNumber) << "12345678901234567" << no
                                         << "12345678901234567";
        QTest::newRow("phone letter") << F(NumericField::PhoneNumber) << "12A" << no << "12A";
        // The check returns the hex code "aF09" exactly as typed, without upper-casing it.
        QTest::newRow("card hex mixed case") << F(NumericField::UserAccessCode) << "aF09" << ok << "aF09";
        QTest::newRow("card G") << F(NumericField::UserAccessCode) << "12G" << no << "12G";
        QTest::newRow("card 15 characters")
            << F(NumericField::UserAccessCode) << "ABCDEF123456789" << no << "ABCDEF123456789";
        QTest::newRow("password letter") << F(NumericField::UserPassword) << "12A4" << no << "12A4";
        QTest::newRow("password 4 digits") << F(NumericField::UserPassword) << "0000" << ok << "0000";
        QTest::newRow("password empty") << F(NumericField::UserPassword) << "" << ok << "";
        QTest::newRow("huge value, no overflow")
            << F(NumericField::Timer) << "99999999999999999999" << no << "99999999999999999999";
        // U+0661 is a digit outside ASCII that QChar::isDigit accepts, yet the check must refuse
        // it.
        QTest::newRow("non-ASCII digit") << F(NumericField::Timer) << "\u0661" << no << "\u0661";
    }
    void numericText()
    {
        QFETCH(NumericField, field);
        QFETCH(QString, text);
        QFETCH(TextState, state);
        QFETCH(QString, shown);
        const TextCheck check = checkNumericText(field, text);
        QCOMPARE(check.state, state);
        QCOMPARE(check.text, shown);
        // None of the numeric rows comes with a message.
        QVERIFY(!check.message);
    }

    // For a key appended at the end the whole-text check takes exactly what
    // the per-key filter takes, in every field.
    void numericTextAgreesWithKeyFilter()
    {
        // The texts cover empty, short, limit-sized and long inputs. The keys mix digits, hex
        // letters in both cases, G, blank, minus and a non-ASCII digit.
        const QStringList texts
            = {"", "0", "1", "9", "10", "25", "99", "255", "999", "1234", "ABCDEF1234567", "000000000000000000002"};
        const QString keys = QStringLiteral("0123456789AFafG -\u0661");
        // The loop runs over the enum values 0 through int(PhoneNumber), so a field with a value
        // after PhoneNumber would not be covered.
        for (int f = 0; f <= int(NumericField::PhoneNumber); ++f) {
            const auto field = NumericField(f);
            for (const QString &text : texts) {
                if (checkNumericText(field, text).state == TextState::Invalid)
                    continue; // a field never holds it
                for (QChar key : keys) {
                    const bool byKey = acceptNumericKey(field, text, key);
                    // Intermediate counts as taken here, so the two checks must agree on
                    // everything except Invalid.
                    const bool byText = checkNumericText(field, text + key).state != TextState::Invalid;
                    // The failure message names the field number, the text and the key, because
                    // one QVERIFY2 covers every combination.
                    QVERIFY2(byKey == byText,
                             qPrintable(QStringLiteral("field %1, text \"%2\", key %3").arg(f).arg(text).arg(key)));
                }
            }
        }
    }

    void descriptionText_data()
    {
        // Each row gives a whole description, the state, the text shown and whether the warning
        // comes. A 17th character alone is Invalid without the warning, a wrong character is
        // Invalid with it, and both together still warn.
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextState>("state");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("message");
        // Pasted lower case comes back upper-cased, so "дом 5" becomes "ДОМ 5", while the blank
        // and the digit pass unchanged.
        QTest::newRow("lower-case pasted, upper-cased") << "дом 5" << TextState::Acceptable << "ДОМ 5" << false;
        QTest::newRow("empty") << "" << TextState::Acceptable << "" << false;
        QTest::newRow("16 characters") << "АБВГДЕЖЗИЙКЛМНОП" << TextState::Acceptable << "АБВГДЕЖЗИЙКЛМНОП" << false;
        QTest::newRow("17 characters, refused silently")
            << "АБВГДЕЖЗИЙКЛМНОПР" << TextState::Invalid << "АБВГДЕЖЗИЙКЛМНОПР" << false;
        QTest::newRow("Latin inside") << "ДQМ" << TextState::Invalid << "ДQМ" << true;
        QTest::newRow("Yo") << "ЁЖ" << TextState::Invalid << "ЁЖ" << true;
        QTest::newRow("tab") << "А\tБ" << TextState::Invalid << "А\tБ" << true;
        QTest::newRow("17 with Latin warns")
            << "АБВГДЕЖЗИЙКЛМНОПQ" << TextState::Invalid << "АБВГДЕЖЗИЙКЛМНОПQ" << true;
    }
    void descriptionText()
    {
        QFETCH(QString, text);
        QFETCH(TextState, state);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        const TextCheck check = checkDescriptionText(text);
        QCOMPARE(check.state, state);
        QCOMPARE(check.text, shown);
        QCOMPARE(check.message.has_value(), message);
        // The warning is compared with notRussianTextMessage() rather than with literal strings.
        if (message)
            QCOMPARE(*check.message, notRussianTextMessage());
    }
};

QTEST_GUILESS_MAIN(KeyFiltersTest)
#include "tst_key_filters.moc"
