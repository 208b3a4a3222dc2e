// What counts as a module holding no configuration, and the question asked
// before such an image replaces the window's data or becomes a file.

#include "app/default_image_data.h"
#include "app/module_image_content.h"
#include "app/program_settings.h"
#include "model/cp1251.h"

#include <QTemporaryDir>
#include <QtTest>

// Registering ModuleImageContent as a metatype lets it serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(ModuleImageContent)

namespace {

// Wraps the DefaultImageDataSize bytes of defaultImageData in a ConfigurationImage. The rows below
// expect this image on its own to be NoDescription, so it is a base that holds no description.
ConfigurationImage factoryImage()
{
    return ConfigurationImage::fromByteArray(
        QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize));
}

// Starts from the factory image and writes seven description values, with only the first (the
// name) set. Both rows that use it expect Configuration, even with an empty name, so the
// classification turns on a description being written, not on its name.
ConfigurationImage described(const QString &name)
{
    ConfigurationImage image = factoryImage();
    QStringList values(7);
    values[0] = name;
    image.writeDescription(values);
    return image;
}

// Sets every byte of a default-constructed image to one value. The rows expect 0xFF to give Erased
// and 0x00 to give Blank.
ConfigurationImage filled(quint8 value)
{
    ConfigurationImage image;
    std::fill(image.data(), image.data() + image.size(), value);
    return image;
}

} // namespace

class ModuleImageContentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void content_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ModuleImageContent>("content");

        // Each row pairs the raw bytes handed to moduleImageContent with the class it must report.
        QTest::newRow("a described configuration")
            << described("СКЛАД").toByteArray() << ModuleImageContent::Configuration;
        QTest::newRow("described with an empty name")
            << described(QString()).toByteArray() << ModuleImageContent::Configuration;
        QTest::newRow("erased") << filled(0xFF).toByteArray() << ModuleImageContent::Erased;
        QTest::newRow("never written") << filled(0x00).toByteArray() << ModuleImageContent::Blank;
        QTest::newRow("the factory image without a description")
            << factoryImage().toByteArray() << ModuleImageContent::NoDescription;

        // Program code: arbitrary bytes, even with the marker byte in place.
        QByteArray program(8192, '\0');
        // Byte i is (i * 37 + 11) masked to 8 bits, so byte 0 is 11, byte 1 is 48 and byte 7 is
        // 270 & 0xFF = 14. The bytes are neither uniform nor a description.
        for (int i = 0; i < program.size(); ++i)
            program[i] = char((i * 37 + 11) & 0xFF);
        QTest::newRow("program code") << program << ModuleImageContent::NoDescription;
        // Offset 3648 is where the row name says the description starts; this one byte there is
        // not enough to make the content a Configuration.
        program[3648] = char(0xCD);
        QTest::newRow("program code with 0xCD where the description starts")
            << program << ModuleImageContent::NoDescription;

        // Erased but for one byte is not erased: it has no description either.
        QByteArray almostErased = filled(0xFF).toByteArray();
        // A single zero byte at offset 100 is enough to move the image out of Erased.
        almostErased[100] = 0;
        QTest::newRow("erased but one byte") << almostErased << ModuleImageContent::NoDescription;

        // The description line must start with its key and "=".
        QByteArray keyOnly = factoryImage().toByteArray();
        const QByteArray key = toCp1251(QStringLiteral("Наименование объекта"));
        // Overwrites the bytes at 3648 with the encoded key and puts a zero byte right after it,
        // so the line holds the key but no "=" and must not count as a description.
        keyOnly.replace(3648, key.size(), key);
        keyOnly[3648 + key.size()] = 0;
        QTest::newRow("the key without its \"=\"") << keyOnly << ModuleImageContent::NoDescription;
    }

    void content()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ModuleImageContent, content);
        // The image is rebuilt from the row's raw bytes, so classification sees exactly what a
        // read would deliver.
        const ModuleImageContent found = moduleImageContent(ConfigurationImage::fromByteArray(bytes));
        // Here noConfigurationQuestion is called with the content alone, while questions() also
        // passes intoFile, so that second argument has a default.
        QCOMPARE(found, content);
        // Only a configuration goes in without a question.
        QCOMPARE(noConfigurationQuestion(found).has_value(), content != ModuleImageContent::Configuration);
    }

    void questions_data()
    {
        QTest::addColumn<ModuleImageContent>("content");
        QTest::addColumn<bool>("intoFile");
        QTest::addColumn<QString>("text");
        QTest::newRow("erased, window")
            << ModuleImageContent::Erased << false
            << "МППЗУ стёрто (все байты 0xFF): МППЗУ не содержит конфигурации. Всё равно заменить ими данные в "
               "компьютере?";
        QTest::newRow("blank, file")
            << ModuleImageContent::Blank << true
            << "МППЗУ не записано (все байты 0x00): МППЗУ не содержит конфигурации. Всё равно сохранить считанные "
               "данные в файл?";
        QTest::newRow("no description, window")
            << ModuleImageContent::NoDescription << false
            << "В считанных данных нет описания объекта (возможно, в МППЗУ записан код программы): МППЗУ не содержит "
               "конфигурации. Всё равно заменить ими данные в компьютере?";
    }

    void questions()
    {
        QFETCH(ModuleImageContent, content);
        QFETCH(bool, intoFile);
        QFETCH(QString, text);
        // Each row's content is a non-Configuration class, so a question is always expected, and
        // the row text differs between replacing the window's data (intoFile false) and saving to
        // a file.
        const std::optional<UserMessage> q = noConfigurationQuestion(content, intoFile);
        QVERIFY(q);
        QCOMPARE(q->text, text);
        QCOMPARE(q->title, QStringLiteral("Предупреждение"));
        QCOMPARE(q->buttons, UserMessage::Buttons::YesNo);
    }

    // "Проверять запись" is on until turned off, and stays as set.
    void verifySettingPersists()
    {
        // Pointing the home variable at a fresh temporary directory means no settings file exists
        // yet, which is what lets the first check see the default of true.
        QTemporaryDir home;
        qputenv("VELNAR_HOME", home.path().toUtf8());
        QVERIFY(verifyAfterWrite());
        QVERIFY(setVerifyAfterWrite(false));
        QVERIFY(!verifyAfterWrite());
        // The settings file appears only after a set call has written it.
        QVERIFY(QFileInfo::exists(programSettingsPath()));
        QVERIFY(setVerifyAfterWrite(true));
        QVERIFY(verifyAfterWrite());
    }
};

// Runs the tests without a GUI application, since nothing here opens a window.
QTEST_GUILESS_MAIN(ModuleImageContentTest)
#include "tst_module_image_content.moc"
