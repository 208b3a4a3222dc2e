// The installer password dialog's "Запомнить" on the three image bytes.

#include "app/installer_password.h"

#include <QtTest>

namespace {

// Puts the three password bytes at 3150..3152 of a default-constructed image.
ConfigurationImage withPasswordBytes(int a, int b, int c)
{
    ConfigurationImage image;
    image[3150] = quint8(a);
    image[3151] = quint8(b);
    image[3152] = quint8(c);
    return image;
}

QByteArray passwordBytes(const ConfigurationImage &image)
{
    // Copies those three bytes out for comparison.
    return QByteArray(reinterpret_cast<const char *>(image.data()) + 3150, 3);
}

// The expected dialog texts, compared verbatim with the result's message.
const QString allFields = QStringLiteral("Необходимо вводить данные во всех полях...");
const QString wrongOld = QStringLiteral("Не верный пароль установщика...");
const QString mismatch = QStringLiteral("Не совподает \"Новый пароль\" с \"Подтверждением\"...");
const QString saved = QStringLiteral("Новый пароль сохранен.");

} // namespace

class InstallerPasswordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The fields' whole-text rule, which also sees pastes and mid-text typing.
    void fieldText_data()
    {
        // Accepted are the empty text and up to six ASCII digits. Seven digits, letters, blanks
        // and non-ASCII digits such as U+0663 are refused.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("six digits") << "012345" << true;
        QTest::newRow("seven digits") << "0123456" << false;
        QTest::newRow("a letter") << "12a4" << false;
        QTest::newRow("a blank") << "12 4" << false;
        QTest::newRow("arabic-indic digit") << "12\u0663" << false;
    }
    void fieldText()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(acceptInstallerPasswordText(text), accepted);
    }

    // The dialog reads the stored password through the image's one reader:
    // two digits a byte, and no password at all once a byte is above 99.
    void storedPasswordAsTheDialogReadsIt_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<bool>("accepted");
        // Each byte becomes two digits with a leading zero: 5, 0, 99 read as "050099", so "500990"
        // is wrong.
        QTest::newRow("leading zeros") << 5 << 0 << 99 << "050099" << true;
        QTest::newRow("leading zeros are not optional") << 5 << 0 << 99 << "500990" << false;
        // 99 is still a valid byte, so 99,99,99 is the password "999999" and "000000" fails.
        QTest::newRow("99 in every byte is a password") << 99 << 99 << 99 << "000000" << false;
        QTest::newRow("erased image takes any") << 255 << 255 << 255 << "000000" << true;
        // One byte of 100 is enough to mean no password, so any old password is accepted.
        QTest::newRow("one byte above 99 takes any") << 12 << 100 << 34 << "999999" << true;
    }
    void storedPasswordAsTheDialogReadsIt()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, oldPassword);
        QFETCH(bool, accepted);
        ConfigurationImage image = withPasswordBytes(a, b, c);
        // The new password and its confirmation agree, so only the old password decides the
        // outcome.
        const InstallerPasswordResult r = rememberInstallerPassword(image, {oldPassword, "314159", "314159"});
        QCOMPARE(r.stored, accepted);
        QCOMPARE(r.message.text, accepted ? saved : wrongOld);
        // On refusal, the image must read exactly as a fresh image with the same bytes.
        QCOMPARE(image.installerPassword(),
                 accepted ? QStringLiteral("314159") : withPasswordBytes(a, b, c).installerPassword());
    }

    void remember_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("after");

        // 0x0C, 0x22 and 0x38 are 12, 34 and 56, which read as "123456".
        const QByteArray b123456("\x0C\x22\x38", 3);
        // "000799" is stored as the bytes 0, 7 and 99 (0x63).
        QTest::newRow("stored") << b123456 << "123456"
                                << "000799"
                                << "000799" << saved << QByteArray("\x00\x07\x63", 3);
        QTest::newRow("byte 5 matched by 05") << QByteArray("\x05\x05\x05", 3) << "050505"
                                              << "111111"
                                              << "111111" << saved << QByteArray("\x0B\x0B\x0B", 3);
        QTest::newRow("erased image takes any old password") << QByteArray("\xFF\xFF\xFF", 3) << "987654"
                                                             << "123456"
                                                             << "123456" << saved << b123456;
        QTest::newRow("wrong old password") << b123456 << "123457"
                                            << "111111"
                                            << "111111" << wrongOld << b123456;
        // The blanks make the field text invalid, so the all-fields message wins over a
        // wrong-password check.
        QTest::newRow("5 instead of 05 is not the same password")
            << QByteArray("\x05\x05\x05", 3) << "5 5 5 "
            << "111111"
            << "111111" << allFields << QByteArray("\x05\x05\x05", 3);
        QTest::newRow("new differs from confirmation") << b123456 << "123456"
                                                       << "111111"
                                                       << "111112" << mismatch << b123456;
        // The old password is checked before the new password is compared with its confirmation.
        QTest::newRow("wrong old is reported before mismatch") << b123456 << "000000"
                                                               << "111111"
                                                               << "222222" << wrongOld << b123456;
        QTest::newRow("five digits in old") << b123456 << "12345"
                                            << "111111"
                                            << "111111" << allFields << b123456;
        // A field of the wrong length is reported before the wrong old password.
        QTest::newRow("five digits in confirmation, old wrong too") << b123456 << "000000"
                                                                    << "111111"
                                                                    << "11111" << allFields << b123456;
        QTest::newRow("empty fields") << b123456 << ""
                                      << ""
                                      << "" << allFields << b123456;
        QTest::newRow("seven digits") << b123456 << "123456"
                                      << "1111111"
                                      << "1111111" << allFields << b123456;
        QTest::newRow("pasted letters never reach the image") << QByteArray("\xFF\xFF\xFF", 3) << "123456"
                                                              << "12ab56"
                                                              << "12ab56" << allFields << QByteArray("\xFF\xFF\xFF", 3);
    }
    void remember()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, oldPassword);
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QByteArray, after);

        // Bytes 3149 and 3153 are set to marker values to catch any write outside the three
        // password bytes.
        ConfigurationImage image = withPasswordBytes(quint8(before[0]), quint8(before[1]), quint8(before[2]));
        image[3149] = 0x11;
        image[3153] = 0x22;
        const InstallerPasswordResult r = rememberInstallerPassword(image, {oldPassword, newPassword, confirmation});
        QCOMPARE(r.message.text, message);
        QCOMPARE(r.message.title, QStringLiteral("Результат"));
        QCOMPARE(r.message.buttons, UserMessage::Buttons::Ok);
        // stored is true exactly when the saved message is given.
        QCOMPARE(r.stored, message == saved);
        QCOMPARE(passwordBytes(image), after);
        QCOMPARE(image[3149], quint8(0x11)); // neighbours untouched
        QCOMPARE(image[3153], quint8(0x22));
    }
};

// Generates a main that runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(InstallerPasswordTest)
#include "tst_installer_password.moc"
