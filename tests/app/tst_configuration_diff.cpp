// Comparing two configurations: one edit made through the editors finds
// exactly that difference, in the pages' terms and with its tree node;
// equal configurations give none; bytes outside the model are reported.

#include "app/configuration_diff.h"
#include "support/full_sample.h"
#include "support/small_configuration.h"

#include <QtTest>

#include <functional>

namespace {

using Edit = std::function<void(SmallConfiguration &)>;

// Each edit case builds two copies of the small sample configuration and changes one of them
// through the same editing functions the pages call. It then requires compareConfigurations to
// report exactly one difference, with the expected section id and text, a non-empty section title
// and the tree target the report points to. The cases sit in one static list, and singleEdit_data
// turns each case into a data row that carries only its index. Other slots cover equal
// configurations, a re-saved full sample, reversed comparison order, a zone moved between
// partitions, and bytes outside the model, which are reported as kept bytes. texts() flattens each
// difference to "section: text", so whole reports compare as string lists.
struct EditCase {
    const char *name;
    Edit edit;
    // Expected sectionId, converted with fromUtf8 before comparing.
    const char *section;
    // Expected difference text, compared exactly, arrows and quotes included.
    const char *text;
    // Expected target of the reported difference; kept-byte cases leave it as a
    // default-constructed SectionTarget, pointing at neither node nor page.
    SectionTarget target;
};

// Sets only kind and number, so every other field keeps its SectionTarget default, and the
// reported target must match those defaults too.
SectionTarget node(NodeKind kind, int number)
{
    SectionTarget t;
    t.kind = kind;
    t.number = number;
    return t;
}

// A target that names a page alone, for differences with no tree node of their own, such as
// timers, dialler phones or relay lines.
SectionTarget page(Page p)
{
    SectionTarget t;
    t.page = p;
    return t;
}

// number stays 0 for a whole module group, such as "ГН-6"; a ModuleAddress target passes the
// address within the group, as in "ГН-2" with 3.
SectionTarget module(NodeKind kind, const QString &group, int number = 0)
{
    SectionTarget t;
    t.kind = kind;
    t.group = group;
    t.number = number;
    return t;
}

const QList<EditCase> &editCases()
{
    // Built once on first use, so the data function and the test function index the same list in
    // the same order.
    static const QList<EditCase> cases{
        {"zone loop", [](SmallConfiguration &s) { setZoneLoopType(s.config, 5, LoopType::Supervised); }, "zones",
         "Зона 5: тип шлейфа \"Адресный\" → \"Контролируемый\"", node(NodeKind::Zone, 5)},
        {"zone type", [](SmallConfiguration &s) { selectZoneType(s.config, 5, ZoneType::Technological); }, "zones",
         "Зона 5: тип зоны \"Немедленной тревоги\" → \"Технологическая\"", node(NodeKind::Zone, 5)},
        {"zone text",
         [](SmallConfiguration &s) { setDescriptionText(s.config, TextTarget::Zone, 5, QStringLiteral("ДВЕРЬ")); },
         "zones", "Зона 5: текстовое описание \"\" → \"ДВЕРЬ\"", node(NodeKind::Zone, 5)},
        // A switched-off zone that no module provides: a text given to it is
        // a text change like any other, not a zone added.
        {"text of a switched-off zone",
         [](SmallConfiguration &s) { setDescriptionText(s.config, TextTarget::Zone, 40, QStringLiteral("ОКНО")); },
         "zones", "Зона 40: текстовое описание \"\" → \"ОКНО\"", node(NodeKind::Zone, 40)},
        {"partition text",
         [](SmallConfiguration &s) { setDescriptionText(s.config, TextTarget::Partition, 3, QStringLiteral("СКЛАД")); },
         "partitions", "Раздел 3: текстовое описание \"ВХОД\" → \"СКЛАД\"", node(NodeKind::Partition, 3)},
        {"user added", [](SmallConfiguration &s) { commitUserPassword(s.config, s.tree, 13, QStringLiteral("5555")); },
         "users", "Пользователь 13: добавлен", node(NodeKind::User, 13)},
        {"user deleted", [](SmallConfiguration &s) { commitUserPassword(s.config, s.tree, 12, QString()); }, "users",
         "Пользователь 12: удалён", node(NodeKind::User, 12)},
        {"password", [](SmallConfiguration &s) { commitUserPassword(s.config, s.tree, 12, QStringLiteral("4321")); },
         "users", "Пользователь 12: пароль изменён", node(NodeKind::User, 12)},
        {"access code", [](SmallConfiguration &s) { commitUserCard(s.config, 12, QString()); }, "users",
         "Пользователь 12: код доступа изменён", node(NodeKind::User, 12)},
        {"user right", [](SmallConfiguration &s) { setUserRight(s.config, 12, 1, true); }, "users",
         "Пользователь 12: снятие с охраны \"\" → \"X\"", node(NodeKind::User, 12)},
        {"user partitions",
         [](SmallConfiguration &s) {
             // Three partition toggles on user 12 in one edit come back as a single line "+1 +2
             // −3". The expected text therefore holds only if the sample gives user 12 partition 3
             // and not partitions 1 or 2.
             setUserPartition(s.config, 12, 1, true);
             setUserPartition(s.config, 12, 2, true);
             setUserPartition(s.config, 12, 3, false);
         },
         "users", "Пользователь 12: разделы +1 +2 −3", node(NodeKind::User, 12)},
        {"event list",
         [](SmallConfiguration &s) {
             // Toggling the first catalogue event and saving the dialog must add exactly that
             // event to algorithm 4's relay-off list, and nothing else.
             auto dialog = openEventListDialog(s.config, EventListTarget::AlgorithmOff, 4);
             dialog->toggle(eventCatalogueIndex(1));
             saveEventListDialog(s.config, *dialog);
         },
         "algorithms", "Алгоритм 4: сп. событий выкл. реле +\"Тревога в зоне\"", node(NodeKind::Algorithm, 4)},
        {"algorithm added", [](SmallConfiguration &s) { setAlgorithmType(s.config, s.tree, 5, AlgorithmType::Siren); },
         "algorithms", "Алгоритм 5: добавлен", node(NodeKind::Algorithm, 5)},
        {"relay line added",
         [](SmallConfiguration &s) {
             chooseRelayOutput(s.config, 3, RelayOutput{0, 2});
         },
         "relays", "Строка 3: добавлена", page(Page::RelayWork)},
        {"zone list", [](SmallConfiguration &s) { toggleZoneListMember(s.config, s.tree, 6, 10); }, "zoneLists",
         "Список зон 6: зоны +10", node(NodeKind::ZoneList, 6)},
        {"timer", [](SmallConfiguration &s) { typeTimerCell(s.config, 3, QStringLiteral("40")); }, "general",
         "На проход Т3, с: \"30\" → \"40\"", page(Page::General)},
        {"tamper control", [](SmallConfiguration &s) { setSabotageControl(s.config, 1, true); }, "general",
         "Контроль саботажа блоков: +\"Велнар ГН-2\"", page(Page::General)},
        {"dialler phone",
         [](SmallConfiguration &s) { setGeneralField(s.config, GeneralField::DiallerPhone1, QStringLiteral("999")); },
         "dialler", "Номера для дозвона 1: \"123\" → \"999\"", page(Page::CompositionDialler)},
        {"module added",
         [](SmallConfiguration &s) { setModulePresent(s.config, s.tree, ModuleKind::IndicationUnit, 2, true); },
         "composition", "ГН-6: добавлен", module(NodeKind::ModuleGroup, QStringLiteral("ГН-6"))},
        {"module address",
         [](SmallConfiguration &s) { setModulePresent(s.config, s.tree, ModuleKind::PowerUnit, 4, true); },
         "composition", "ГН-7: добавлен", module(NodeKind::ModuleGroup, QStringLiteral("ГН-7"))},
        {"keypad partitions", [](SmallConfiguration &s) { setKeypadPartition(s.config, s.tree, 3, 1, true); }, "access",
         "ГН-2: Адрес 3: разделы +1", module(NodeKind::ModuleAddress, QStringLiteral("ГН-2"), 3)},
        {"network number",
         [](SmallConfiguration &s) { setRadioExpanderNetworkNumber(s.config, 2, QStringLiteral("9")); },
         "radioExpanders", "ГН-4.2 с адресом 2: номер сети \"7\" → \"9\"",
         module(NodeKind::ModuleAddress, QStringLiteral("ГН-4.2"), 2)},
        {"radio detector setting", [](SmallConfiguration &s) { toggleRadioLight(s.config, 20); }, "radioDetectors",
         "Адрес 20: световая индикация \"\" → \"X\"",
         module(NodeKind::ModuleAddress, QStringLiteral("Список радиоканальных извещателей"), 20)},
        {"ГН-12 mode", [](SmallConfiguration &s) { s.config.NetworkUnit.Mode = 1; }, "networkUnit",
         "Режим работы ГН-12: \"Автодозвон (только для ГН-12 исп.2)\" → \"Постоянное соединение\"",
         page(Page::NetworkUnit)},
        {"object description",
         [](SmallConfiguration &s) {
             // The description is written straight into the image. Only the third line, the
             // address, may differ from the sample, because the expected report names only the
             // address.
             s.image.writeDescription({QStringLiteral("СКЛАД №2"), QString(), QStringLiteral("УЛ. ПОЛЕВАЯ, 3")});
         },
         "description", "Адрес объекта: \"УЛ. ЛЕСНАЯ, 1\" → \"УЛ. ПОЛЕВАЯ, 3\"", page(Page::General)},
        {"installer password", [](SmallConfiguration &s) { s.image.setInstallerPassword(QStringLiteral("654321")); },
         "description", "Пароль установщика: изменён", page(Page::General)},
        {"kept byte", [](SmallConfiguration &s) { s.image[35] ^= 0x5A; }, "kept",
         "Байт 0x0023, которого нет в настройках: различается", SectionTarget{}},
        {"kept bytes", [](SmallConfiguration &s) { s.image[3540] = s.image[3541] = 0x77; }, "kept",
         "Байты 0x0DD4–0x0DD5, которых нет в настройках: различаются", SectionTarget{}},
    };
    return cases;
}

// Prefixes each text with its sectionId, keeping report order, so a QCOMPARE on the list checks
// both contents and order.
QStringList texts(const QList<ConfigurationDifference> &differences)
{
    QStringList out;
    for (const ConfigurationDifference &d : differences)
        out << d.sectionId + QStringLiteral(": ") + d.text;
    return out;
}

} // namespace

class ConfigurationDiffTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two separate builds must match, which also requires buildSmallConfiguration to produce the
    // same result every time.
    void equalConfigurations()
    {
        SmallConfiguration a, b;
        buildSmallConfiguration(a);
        buildSmallConfiguration(b);
        QCOMPARE(texts(compareConfigurations(a.view(), b.view())), QStringList());
    }

    // A file saved again holds the same configuration: only bytes the
    // model writes anew may change, and none of them counts.
    void savedAgainIsEqual()
    {
        // Both sides decode the same full sample. Only b is saved afterwards, so any byte its save
        // writes differently must be one the comparison does not count.
        SmallConfiguration a;
        a.image = fullSampleImage();
        decodeImage(a.image, a.config, a.tree);
        SmallConfiguration b;
        b.image = fullSampleImage();
        decodeImage(b.image, b.config, b.tree);
        b.save();
        QCOMPARE(texts(compareConfigurations(a.view(), b.view())), QStringList());
    }

    // Rows carry only an index into editCases(), so EditCase and its std::function never have to
    // become a test column type.
    void singleEdit_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < editCases().size(); ++i)
            QTest::newRow(editCases().at(i).name) << i;
    }
    void singleEdit()
    {
        QFETCH(int, index);
        const EditCase &c = editCases().at(index);
        SmallConfiguration before, after;
        buildSmallConfiguration(before);
        buildSmallConfiguration(after);
        // Only the after copy is edited, so each reported difference must come from that one edit.
        c.edit(after);
        const QList<ConfigurationDifference> differences = compareConfigurations(before.view(), after.view());
        QCOMPARE(texts(differences),
                 QStringList{QString::fromUtf8(c.section) + QStringLiteral(": ") + QString::fromUtf8(c.text)});
        // first() is reached only after the QCOMPARE above has passed, because a failing QCOMPARE
        // returns from the slot; the list then holds exactly one element.
        QVERIFY(!differences.first().sectionTitle.isEmpty());
        QCOMPARE(differences.first().target, c.target);
    }

    // The other way round, what was added is removed.
    void reversedEdit()
    {
        // Comparing after against before turns each addition into a removal. The expected order
        // (composition, zones, users) differs from the order of the edits, so the report follows
        // section order, not edit order.
        SmallConfiguration before, after;
        buildSmallConfiguration(before);
        buildSmallConfiguration(after);
        commitUserPassword(after.config, after.tree, 13, QStringLiteral("5555"));
        setModulePresent(after.config, after.tree, ModuleKind::IndicationUnit, 2, true);
        setDescriptionText(after.config, TextTarget::Zone, 40, QStringLiteral("ОКНО"));
        QCOMPARE(texts(compareConfigurations(after.view(), before.view())),
                 (QStringList{QStringLiteral("composition: ГН-6: удалён"),
                              QStringLiteral("zones: Зона 40: текстовое описание \"ОКНО\" → \"\""),
                              QStringLiteral("users: Пользователь 13: удалён")}));
    }

    // Moving a zone between partitions is seen from the zone and from both
    // partitions, in report order.
    void zoneMoved()
    {
        SmallConfiguration before, after;
        buildSmallConfiguration(before);
        buildSmallConfiguration(after);
        // Zone 5 goes into partition 1 and out of partition 3; the second toggle is a removal only
        // because the sample has zone 5 in partition 3, as the "−3" in the expected text shows.
        togglePartitionZone(after.config, after.tree, 1, 5);
        togglePartitionZone(after.config, after.tree, 3, 5);
        QCOMPARE(texts(compareConfigurations(before.view(), after.view())),
                 (QStringList{QStringLiteral("zones: Зона 5: разделы +1 −3"),
                              QStringLiteral("partitions: Раздел 1: зоны +5"),
                              QStringLiteral("partitions: Раздел 3: зоны −5")}));
    }

    // Bytes of the description area behind a line's end are not text, but
    // they differ all the same.
    void descriptionBytesBehindTheText()
    {
        SmallConfiguration before, after;
        buildSmallConfiguration(before);
        buildSmallConfiguration(after);
        // The 0x41 written at DescriptionOffset + 100 is expected to be reported as byte 0x0EA4.
        // The zero at +99 keeps the line ended before it, and the test expects that write to add
        // no difference of its own, since only one is allowed.
        after.image[ConfigurationImage::DescriptionOffset + 100] = 0x41;
        after.image[ConfigurationImage::DescriptionOffset + 99] = 0;
        const QStringList found = texts(compareConfigurations(before.view(), after.view()));
        QCOMPARE(found.size(), 1);
        // "Байт" followed by a space rules out a "Байты" range report, so exactly the single byte
        // must be named; on failure the message prints the text that was found.
        QVERIFY2(found.first().startsWith(QStringLiteral("kept: Байт 0x0EA4")), qPrintable(found.first()));
    }
};

// Runs the slots under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(ConfigurationDiffTest)
#include "tst_configuration_diff.moc"
