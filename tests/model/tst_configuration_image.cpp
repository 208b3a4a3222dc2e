// The image areas the shell reads directly: object description and name,
// the installer password bytes, and the raw byte access.

#include "model/configuration_image.h"
#include "model/cp1251.h"

#include <QtTest>

namespace {

// Builds a default image and copies the given bytes to the start of the description area. At most
// 64 bytes are copied, so a row can never reach the second line. An empty array leaves the area as
// the default constructor made it.
ConfigurationImage withFirstLine(const QByteArray &line)
{
    ConfigurationImage image;
    std::memcpy(image.data() + ConfigurationImage::DescriptionOffset, line.constData(),
                size_t(qMin<qsizetype>(line.size(), 64)));
    return image;
}

} // namespace

class ConfigurationImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void objectName_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("described");
        // Each row pins one rule for reading the first 64-byte line: the name is what follows its
        // first equals sign, and the described flag comes from the line's first byte.
        QTest::newRow("zero line has no name") << QByteArray() << QStringLiteral("Без имени") << false;
        QTest::newRow("key and value") << toCp1251(QStringLiteral("Наименование объекта=Склад №2"))
                                       << QStringLiteral("Склад №2") << true;
        QTest::newRow("value ends at the first zero byte")
            << (toCp1251(QStringLiteral("Наименование объекта=Дом")) + QByteArray("\0junk", 5)) << QStringLiteral("Дом")
            << true;
        QTest::newRow("only the first = splits")
            << toCp1251(QStringLiteral("Наименование объекта=А=Б")) << QStringLiteral("А=Б") << true;
        QTest::newRow("no = in the 64 bytes")
            << toCp1251(QStringLiteral("Наименование объекта")) << QStringLiteral("Без имени") << true;
        // "Наименование объекта=" takes 21 bytes in code page 1251, one per letter, space and
        // sign, so 43 more fill the 64-byte line exactly. The value must then stop at the line's
        // end, since there is no zero byte.
        QTest::newRow("line of exactly 64 bytes has no terminator")
            << (toCp1251(QStringLiteral("Наименование объекта=")) + QByteArray(43, 'X')) << QString(43, u'X') << true;
        // Here byte 3648 is 'a', not 0xCD, so the line counts as undescribed even though it has an
        // equals sign.
        QTest::newRow("= as the last byte gives an empty name") << (QByteArray(63, 'a') + '=') << QString() << false;
        // A lone 0xCD, the code-page byte of 'Н', marks the image as described, while the missing
        // equals sign still gives the default name.
        QTest::newRow("described means byte 3648 is 0xCD, nothing else")
            << QByteArray("\xCD") << QStringLiteral("Без имени") << true;
    }

    void objectName()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, name);
        QFETCH(bool, described);
        const ConfigurationImage image = withFirstLine(line);
        QCOMPARE(image.objectName(), name);
        QCOMPARE(image.isDescribed(), described);
    }

    void writeDescriptionZeroesAndCutsLines()
    {
        ConfigurationImage image;
        // The whole 448-byte area is first filled with 0x77, to show that writeDescription clears
        // the bytes it does not fill.
        std::memset(image.data() + 3648, 0x77, 448);
        image.writeDescription({QStringLiteral("Склад"), QString(), QString(80, u'Я')});
        QVERIFY(image.isDescribed());
        QCOMPARE(image.objectName(), QStringLiteral("Склад"));
        QCOMPARE(image.descriptionLine(1), QStringLiteral("Описание объекта="));
        QCOMPARE(image.descriptionLine(2).size(), 64);
        QCOMPARE(image.descriptionLine(6), QStringLiteral("Доп. информация об объекте="));
        QCOMPARE(image[3648 + 64 + 17], quint8(0)); // zero-padded, old bytes gone
        QCOMPARE(image[4095], quint8(0));
    }

    void installerPassword_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("text");
        // Each of the three bytes at 3150 is read as two decimal digits, so 5, 12 and 99 give
        // "051299". 0x64 is 100, which has no two-digit form, so one such byte voids the whole
        // password.
        QTest::newRow("a byte of 5 reads as 05") << QByteArray("\x05\x0C\x63", 3) << QStringLiteral("051299");
        QTest::newRow("erased bytes give no password") << QByteArray("\xFF\xFF\xFF", 3) << QString();
        QTest::newRow("one byte above 99") << QByteArray("\x01\x64\x01", 3) << QString();
    }

    void installerPassword()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, text);
        ConfigurationImage image;
        std::memcpy(image.data() + 3150, stored.constData(), 3);
        QCOMPARE(image.installerPassword(), text);
    }

    void setInstallerPasswordStoresPairs()
    {
        ConfigurationImage image;
        // The six digits are stored as three pairs, one byte each, so "00" becomes 0.
        QVERIFY(image.setInstallerPassword(QStringLiteral("001299")));
        QCOMPARE(image[3150], quint8(0));
        QCOMPARE(image[3151], quint8(12));
        QCOMPARE(image[3152], quint8(99));
        // Five digits or a letter are rejected, and the final read shows that the rejected calls
        // left the stored bytes as they were.
        QVERIFY(!image.setInstallerPassword(QStringLiteral("12345")));
        QVERIFY(!image.setInstallerPassword(QStringLiteral("12345a")));
        QCOMPARE(image.installerPassword(), QStringLiteral("001299"));
    }

    void fromByteArrayNeedsExactSize()
    {
        bool ok = true;
        // A wrong-sized array clears ok but still yields an image, whose first byte reads 0.
        const ConfigurationImage shortOne = ConfigurationImage::fromByteArray(QByteArray(100, 'x'), &ok);
        QVERIFY(!ok);
        QCOMPARE(shortOne[0], quint8(0));
        QByteArray full(ConfigurationImage::Size, '\x11');
        // Giving the last byte its own value shows that the copy reaches the very end and that
        // toByteArray returns exactly the input.
        full[8191] = '\x22';
        const ConfigurationImage image = ConfigurationImage::fromByteArray(full, &ok);
        QVERIFY(ok);
        QCOMPARE(image[8191], quint8(0x22));
        QCOMPARE(image.toByteArray(), full);
    }
};

QTEST_GUILESS_MAIN(ConfigurationImageTest)
#include "tst_configuration_image.moc"
