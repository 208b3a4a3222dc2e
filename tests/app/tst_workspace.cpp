// The workspace: what it tells its views, and that validation runs on a
// freshly encoded image.

#include "app/workspace.h"

#include "model/cp1251.h"

#include <QtTest>

class WorkspaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmpty()
    {
        // A fresh workspace has nothing loaded, no file name, a caption with no object part and no
        // error lines.
        Workspace ws;
        QVERIFY(!ws.isLoaded());
        QVERIFY(ws.currentFileName().isEmpty());
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А"));
        QVERIFY(ws.errorLines().isEmpty());
    }

    void signalsOnlyOnChange()
    {
        Workspace ws;
        QSignalSpy names(&ws, &Workspace::currentFileNameChanged);
        QSignalSpy loaded(&ws, &Workspace::loadedChanged);
        QSignalSpy captions(&ws, &Workspace::captionChanged);
        // Setting the same file name twice gives one signal. Three loads with two distinct object
        // names give one loaded signal and two caption signals, so the file name alone leaves the
        // caption as it is.
        ws.setCurrentFileName(QStringLiteral("/a.cnf"));
        ws.setCurrentFileName(QStringLiteral("/a.cnf"));
        ws.enterLoadedState(QStringLiteral("Склад"));
        ws.enterLoadedState(QStringLiteral("Склад"));
        ws.enterLoadedState(QStringLiteral("Дом"));
        QCOMPARE(names.size(), 1);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(captions.size(), 2);
        // The caption adds the object name in parentheses after the program title.
        QCOMPARE(captions.last().first().toString(),
                 QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Дом)"));
    }

    void validationEncodesFirst()
    {
        Workspace ws;
        // User 2 gets a password, all seven rights and partition 1. Partition 1 gets zone 5, and
        // keypad 0 gets partition 1. Nothing supplies a device for zone 5, so validation reports
        // it.
        Configuration &c = ws.configuration();
        c.user(2).Password = QStringLiteral("4321");
        c.user(2).Rights = {true, true, true, true, true, true, true};
        c.user(2).Partitions = {1};
        c.partition(1).Zones = {5};
        c.KeypadPartitions[0] = {1};
        QSignalSpy spy(&ws, &Workspace::errorLinesChanged);
        // validate returns its lines, keeps them in errorLines and emits errorLinesChanged once.
        const QStringList lines = ws.validate();
        QCOMPARE(lines, QStringList{QStringLiteral(
                            "[1] Зона(ы) 5 не обеспечены физическими устройствами (ГН-13, ГН-3, ГН-11 или ГН-4.2)")});
        QCOMPARE(ws.errorLines(), lines);
        QCOMPARE(spy.size(), 1);
        // The image carries the partitions in use that validation read.
        QCOMPARE(ws.image()[3173], quint8(0x01));

        // Setting loop expander address 1 leaves validation with no errors. The single line "Нет
        // ошибок." stands for that result.
        c.Composition.LoopExpanderExAddresses.set(1);
        QCOMPARE(ws.validate(), QStringList{QStringLiteral("Нет ошибок.")});
    }

    void descriptionWrittenStraightIntoTheImage()
    {
        Workspace ws;
        // writeObjectDescription writes the seven values into the image in one call and emits
        // imageAreaWritten once. It then fills Configuration::Description and sets the caption
        // from the first value.
        QSignalSpy written(&ws, &Workspace::imageAreaWritten);
        QStringList values(7);
        values[0] = QStringLiteral("Склад");
        values[4] = QStringLiteral("123-45-67");
        ws.writeObjectDescription(values);
        QCOMPARE(written.size(), 1);
        QCOMPARE(ws.image()[3648], quint8(0xCD));
        QVERIFY(ws.configuration().Description.Present);
        // Value 4 is stored with a label and "=" in front of it.
        QCOMPARE(ws.configuration().Description.Lines[4], QStringLiteral("Телефон Хозоргана=123-45-67"));
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Склад)"));

        // The encoder leaves the description alone.
        QVERIFY(ws.encode());
        QCOMPARE(ws.image().objectName(), QStringLiteral("Склад"));
    }

    void installerPasswordStoredInTheImage()
    {
        Workspace ws;
        // These bytes are filled with 0xFF first, so the values 1 and 3 read after encode can only
        // come from the stored password.
        ws.image()[3150] = 0xFF;
        ws.image()[3151] = 0xFF;
        ws.image()[3152] = 0xFF;
        QSignalSpy written(&ws, &Workspace::imageAreaWritten);
        // The new password 111111 and its confirmation 222222 differ, so nothing is stored and no
        // image area is written. The next call, with the same old password and a matching pair,
        // succeeds.
        const InstallerPasswordResult bad = ws.rememberInstallerPassword({"123456", "111111", "222222"});
        QVERIFY(!bad.stored);
        QCOMPARE(written.size(), 0);
        const InstallerPasswordResult good = ws.rememberInstallerPassword({"123456", "010203", "010203"});
        QVERIFY(good.stored);
        QCOMPARE(written.size(), 1);
        QCOMPARE(ws.configuration().InstallerPassword, QStringLiteral("010203"));
        QVERIFY(ws.encode());
        QCOMPARE(ws.image()[3150], quint8(1));
        QCOMPARE(ws.image()[3152], quint8(3));
    }

    // A text shorter than 16 characters (one still being typed, or one an
    // image gave back shorter) is padded before encoding, not written as
    // blanks; views hear aboutToEncode first, to commit an open cell.
    void shortTextsSurviveEncoding()
    {
        Workspace ws;
        QSignalSpy about(&ws, &Workspace::aboutToEncode);
        // The slot runs inside encode, before the texts are written, so the zone 80 text it sets
        // reaches the image.
        connect(&ws, &Workspace::aboutToEncode, &ws,
                [&ws] { ws.configuration().zone(80).Text = QStringLiteral("ВОРОТА"); });
        ws.configuration().partition(1).Text = QStringLiteral("ОФИС");
        QVERIFY(ws.encode());
        QCOMPARE(about.size(), 1);
        // Each text is padded with spaces to 16 characters: 4 + 12 and 6 + 10.
        const QString office = QStringLiteral("ОФИС") + QString(12, u' ');
        const QString gate = QStringLiteral("ВОРОТА") + QString(10, u' ');
        // Partition 1's text starts at 6400. Zone texts step 16 bytes per zone from 6912, so zone
        // 80 sits 79 × 16 bytes further on. Both are compared byte by byte through cp1251Byte.
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(int(ws.image()[6400 + i]), cp1251Byte(office.at(i)));
            QCOMPARE(int(ws.image()[6912 + 79 * 16 + i]), cp1251Byte(gate.at(i)));
        }
        // The padding is written back into the configuration as well, not only into the image.
        QCOMPARE(ws.configuration().partition(1).Text, office);
    }
};

QTEST_GUILESS_MAIN(WorkspaceTest)
#include "tst_workspace.moc"
