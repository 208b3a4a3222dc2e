// What the window's printing and comparing rest on: "Сохранить в PDF" with
// its questions and its failure, and the tree node that a section row (a
// difference) opens.

#include "app/configuration_comparison.h"
#include "app/configuration_printout.h"
#include "app/scripted_prompter.h"
#include "app/section_node.h"
#include "support/full_sample.h"
#include "support/temporary_data_folder.h"
#include "support/test_support.h"

#include <QtTest>

Q_DECLARE_METATYPE(NodeKind)
Q_DECLARE_METATYPE(Page)

class ConfigurationPrintoutTest : public QObject
{
    Q_OBJECT

    TemporaryDataFolder home_;

private slots:
    void savePdf_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("writerSucceeds");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("new file") << false << QList<bool>{} << true << true << "";
        QTest::newRow("existing file, overwrite") << true << QList<bool>{true} << true << true << "";
        QTest::newRow("existing file, keep it") << true << QList<bool>{false} << true << false << "";
        QTest::newRow("writing fails") << false << QList<bool>{} << false << false
                                       << "Файл PDF не сохранен !!! (Нет места на диске)";
    }
    void savePdf()
    {
        QFETCH(bool, exists);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, writerSucceeds);
        QFETCH(bool, written);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("отчёт.pdf"));
        if (exists)
            QVERIFY(writeFileBytes(path, "old"));
        ScriptedPrompter prompter;
        prompter.fileNames = {path};
        prompter.confirmations = answers;
        QStringList writes;
        const bool ok = saveReportPdf(prompter, [&](const QString &target, QString *reason) {
            writes.append(target);
            if (!writerSucceeds)
                *reason = QStringLiteral("Нет места на диске");
            return writerSucceeds;
        });

        QCOMPARE(ok, written);
        QCOMPARE(prompter.fileDialogs, QList<FileDialogRequest>{reportPdfDialog()});
        QCOMPARE(reportPdfDialog().defaultSuffix, QStringLiteral("pdf"));
        QCOMPARE(writes.size(), answers.value(0, true) ? 1 : 0);
        if (exists)
            QCOMPARE(prompter.messages.first().text, QStringLiteral("Файл с таким именем существует. Переписать ?"));
        if (!message.isEmpty()) {
            QCOMPARE(prompter.messages.last().text, message);
            QCOMPARE(prompter.messages.last().title, QStringLiteral("Ошибка записи..."));
        } else {
            QCOMPARE(prompter.messages.size(), answers.size()); // no message after the file
        }
        QVERIFY(prompter.unanswered.isEmpty());
    }

    void savePdfCancelled()
    {
        ScriptedPrompter prompter;
        prompter.fileNames = {std::nullopt};
        bool called = false;
        QVERIFY(!saveReportPdf(prompter, [&](const QString &, QString *) { return called = true; }));
        QVERIFY(!called);
        QVERIFY(prompter.messages.isEmpty());
    }

    void sectionNode_data()
    {
        QTest::addColumn<NodeKind>("kind");
        QTest::addColumn<int>("number");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QStringList>("path"); // below the root; empty: none
        // A zone shows first under the first partition that holds it.
        QTest::newRow("zone") << NodeKind::Zone << 5 << Page::ZoneSettings
                              << QStringList{"Разделы", "Раздел 1", "Зона 5"};
        // A partition below "Разделы", not below the keypad that serves it.
        QTest::newRow("partition") << NodeKind::Partition << 3 << Page::PartitionZones
                                   << QStringList{"Разделы", "Раздел 3"};
        QTest::newRow("user") << NodeKind::User << 12 << Page::User << QStringList{"Пользователи", "Пользователь 12"};
        QTest::newRow("zone list") << NodeKind::ZoneList << 3 << Page::PartitionZones
                                   << QStringList{"Списки зон", "Список зон 3"};
        QTest::newRow("fixed page") << NodeKind::Fixed << 0 << Page::Texts
                                    << QStringList{"Текстовое описание разделов/зон"};
        QTest::newRow("the root's page") << NodeKind::Fixed << 0 << Page::General << QStringList{};
        // An element this configuration lacks opens its part of the tree.
        QTest::newRow("missing user") << NodeKind::User << 100 << Page::User << QStringList{"Пользователи"};
        QTest::newRow("missing algorithm") << NodeKind::Algorithm << 17 << Page::Algorithm
                                           << QStringList{"Алгоритмы работы реле"};
    }
    void sectionNode()
    {
        QFETCH(NodeKind, kind);
        QFETCH(int, number);
        QFETCH(Page, page);
        QFETCH(QStringList, path);
        const std::unique_ptr<ConfigurationSnapshot> sample = decodeSnapshot(fullSampleImage());
        const NavigationTree::Node *expected = path.isEmpty() ? sample->tree.root() : sample->tree.findPath(path);
        QVERIFY(expected);
        QCOMPARE(findSectionNode(sample->tree, SectionTarget{kind, number, page}), expected);
    }

    void pageWithoutANode()
    {
        // The ГН-12 pages are reached by the page-chain buttons only.
        const std::unique_ptr<ConfigurationSnapshot> sample = decodeSnapshot(fullSampleImage());
        QCOMPARE(findSectionNode(sample->tree, SectionTarget{NodeKind::Fixed, 0, Page::NetworkUnit}), nullptr);
    }
};

QTEST_GUILESS_MAIN(ConfigurationPrintoutTest)
#include "tst_configuration_printout.moc"
