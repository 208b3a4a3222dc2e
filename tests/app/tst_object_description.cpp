// The object description: dialog titles and starting values, the typing
// limit, the object name rule and the window caption.

#include "app/object_description.h"

#include "editors/key_filters.h"
#include "model/cp1251.h"

#include <QtTest>

namespace {

// Writes bytes into line slot 'line' of the description area, which starts at byte 3648 with 64
// bytes per line. The slot is zeroed first, so a shorter value leaves zero bytes after it and an
// empty array clears the line. Bytes past 64 are dropped.
void putLine(ConfigurationImage &image, int line, const QByteArray &bytes)
{
    for (int i = 0; i < 64; ++i)
        image[3648 + 64 * line + i] = 0;
    for (int i = 0; i < bytes.size() && i < 64; ++i)
        image[3648 + 64 * line + i] = quint8(bytes[i]);
}

} // namespace

// Tests how description-dialog values are read from and checked against a configuration image, and
// the fixed texts the dialog and the main window show.
class ObjectDescriptionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each of the three dialog modes has its own title.
    void titles()
    {
        QCOMPARE(descriptionDialogTitle(DescriptionMode::New), QStringLiteral("Создание новой конфигурации"));
        QCOMPARE(descriptionDialogTitle(DescriptionMode::Description), QStringLiteral("ППКОП \"Велнар-А\""));
        QCOMPARE(descriptionDialogTitle(DescriptionMode::Save), QStringLiteral("Запись конфигурации"));
    }

    // Only description mode takes values from the image. New and save modes start with empty
    // fields even when the image is described.
    void initialValues_data()
    {
        QTest::addColumn<DescriptionMode>("mode");
        QTest::addColumn<bool>("described");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("third");
        QTest::newRow("description mode reads the image") << DescriptionMode::Description << true << "Склад 4"
                                                          << "ул. Лесная=7";
        QTest::newRow("description mode on undescribed image") << DescriptionMode::Description << false << ""
                                                               << "";
        QTest::newRow("new mode starts empty") << DescriptionMode::New << true << ""
                                               << "";
        QTest::newRow("save mode starts empty") << DescriptionMode::Save << true << ""
                                                << "";
    }
    void initialValues()
    {
        QFETCH(DescriptionMode, mode);
        QFETCH(bool, described);
        QFETCH(QString, first);
        QFETCH(QString, third);
        ConfigurationImage image;
        // The strings are encoded with toCp1251 before being laid into the image, so the values
        // are expected to be decoded from that code page.
        putLine(image, 0, toCp1251(QStringLiteral("Наименование объекта=Склад 4")));
        putLine(image, 2, toCp1251(QStringLiteral("Адрес объекта=ул. Лесная=7")));
        if (!described)
            image[3648] = 'X';
        const QStringList values = initialDescriptionValues(image, mode);
        QCOMPARE(values.size(), 7);
        QCOMPARE(values.at(0), first);
        QCOMPARE(values.at(2), third); // only the first "=" splits
        QCOMPARE(values.at(6), QString());
    }

    // A value is full when key, '=' and value together fill the 64-byte line. For row 0 that is 20
    // + 1 + 43 = 64, and for row 6 it is 26 + 1 + 37 = 64.
    void typingLimit_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        // Row 0 key "Наименование объекта" has 20 characters: the value may reach 43.
        QTest::newRow("name at 42 takes one more") << 0 << 42 << "Я" << true;
        QTest::newRow("name at 43 is full") << 0 << 43 << "Я" << false;
        // Row 6 key "Доп. информация об объекте" has 26 characters.
        QTest::newRow("row 6 at 36 takes one more") << 6 << 36 << "1" << true;
        QTest::newRow("row 6 at 37 is full") << 6 << 37 << "1" << false;
        // Backspace is accepted even on a full value, so the user can always shorten it.
        QTest::newRow("backspace on a full value") << 0 << 43 << "\b" << true;
        QTest::newRow("latin letters are fine") << 1 << 0 << "Q" << true;
        // A character that code page 1251 cannot encode is refused, like the tab in the next row.
        QTest::newRow("character outside the code page") << 1 << 0 << "中" << false;
        QTest::newRow("control character") << 1 << 0 << "\t" << false;
        // Seven rows exist (0 to 6), so row 7 refuses every key.
        QTest::newRow("row out of range") << 7 << 0 << "1" << false;
    }
    void typingLimit()
    {
        QFETCH(int, row);
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        // The current value is built as 'length' copies of one Cyrillic letter, and only the first
        // character of 'key' is offered.
        QCOMPARE(acceptDescriptionKey(row, QString(length, u'ж'), key.at(0)), accepted);
    }

    // The whole-value rule must agree with the key rule at the limit and also
    // hold for pastes and typing mid-text, which the key rule never sees.
    void wholeValue_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("accepted");
        // A row 0 value of 43 characters is exactly full.
        const QString full0(43, u'ж');
        QTest::newRow("name grows to 43") << 0 << QString(42, u'ж') << full0 << true;
        QTest::newRow("name beyond 43") << 0 << full0 << full0 + u'ж' << false;
        // The result is 44 characters long. It is refused even though the key rule would never see
        // this insertion point.
        QTest::newRow("typed mid-text into a full name")
            << 0 << full0 << QString(20, u'ж') + u'Я' + QString(23, u'ж') << false;
        QTest::newRow("paste that overflows row 6") << 6 << QString() << QString(38, u'1') << false;
        QTest::newRow("paste that fits row 6") << 6 << QString() << QString(37, u'1') << true;
        QTest::newRow("paste with a character outside the code page")
            << 1 << QString() << QStringLiteral("Дом 中") << false;
        QTest::newRow("paste with a tab") << 1 << QString() << QStringLiteral("a\tb") << false;
        // Shortening is accepted even when the value is already over the limit, so a too-long
        // value can be cut back.
        QTest::newRow("deleting from an over-long value") << 0 << QString(50, u'ж') << QString(49, u'ж') << true;
        // A control character already present does not block a deletion elsewhere in the value.
        QTest::newRow("deleting around a control character")
            << 1 << QStringLiteral("a\u0001bc") << QStringLiteral("a\u0001b") << true;
        QTest::newRow("row out of range") << 7 << QString() << QStringLiteral("1") << false;
    }
    void wholeValue()
    {
        QFETCH(int, row);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, accepted);
        QCOMPARE(acceptDescriptionValue(row, before, after), accepted);
    }

    void fullLineFitsTheImage()
    {
        ConfigurationImage image;
        // Seven empty values, with only the object name filled in.
        QStringList values(7);
        values[0] = QString(43, u'Ж');
        image.writeDescription(values);
        QCOMPARE(image.descriptionLine(0).size(), 64);
        QCOMPARE(image.objectName(), values[0]);
        QCOMPARE(image[3648 + 64], quint8(0xCE)); // line 1 "О" starts in place
    }

    void objectName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // A name needs at least four characters. Three is refused and four is accepted.
        QTest::newRow("three characters refused") << "Дом" << false;
        QTest::newRow("four characters accepted") << "Дома" << true;
        QTest::newRow("empty refused") << "" << false;
    }
    void objectName()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QStringList values(7);
        values[0] = name;
        QCOMPARE(objectNameAccepted(values), accepted);
        // The refusal message is the same whatever name was given.
        QCOMPARE(objectNameMissingMessage().text, QStringLiteral("Необходимо ввести: Наименование объекта"));
        QCOMPARE(objectNameMissingMessage().title, QStringLiteral("Ошибка ввода..."));
    }

    void captions()
    {
        QCOMPARE(initialWindowCaption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А"));
        // The object name is added to the initial caption in parentheses.
        QCOMPARE(windowCaption(QStringLiteral("Без имени")),
                 QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Без имени)"));
    }

    void hasObjectName_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("named");
        QTest::newRow("key and value") << toCp1251(QStringLiteral("Наименование объекта=Дом")) << true;
        QTest::newRow("no equals sign") << toCp1251(QStringLiteral("Наименование объекта")) << false;
        // 63 bytes followed by '=' puts the sign in byte 63, the last of the line, and it still
        // counts.
        QTest::newRow("equals in the last byte") << QByteArray(63, 'a') + '=' << true;
        QTest::newRow("equals only in line 1") << QByteArray() << false;
    }
    void hasObjectName()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, named);
        ConfigurationImage image;
        putLine(image, 0, line);
        putLine(image, 1, "a=b");
        QCOMPARE(imageHasObjectName(image), named);
    }
};

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(ObjectDescriptionTest)
#include "tst_object_description.moc"
