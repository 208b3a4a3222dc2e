// Composition: module boxes with their tree nodes, ГН-3/ГН-11 exclusivity,
// ГН-13 switching, removal cascades and the enabling of dependent controls.

#include "editors/composition_editor.h"

#include <QtTest>

namespace {

// Holds the configuration and the tree that setModulePresent changes together. set passes on its
// success flag.
struct Fixture {
    Configuration config;
    NavigationTree tree;

    bool set(ModuleKind kind, int address, bool on) { return setModulePresent(config, tree, kind, address, on); }
    // Looks up a group node directly under the composition node by its text; the tests use a null
    // result to mean the group is gone.
    NavigationTree::Node *group(const QString &text) const
    {
        return tree.topLevel(NavigationTree::CompositionNode)->child(text);
    }
    // A missing group yields an empty list.
    QStringList children(const QString &groupText) const
    {
        const auto *g = group(groupText);
        return g ? g->childTexts() : QStringList();
    }
};

} // namespace

class CompositionEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pages are compared as plain ints. Each address is the highest box of its kind, since address
    // + 1 is expected to fail.
    void groupNodesAndPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("groupPage");
        QTest::addColumn<int>("addressPage");
        QTest::newRow("keypad") << int(ModuleKind::Keypad) << 16 << QStringLiteral("ГН-2") << 7 << 6;
        QTest::newRow("loop expander") << int(ModuleKind::LoopExpanderEx) << 10 << QStringLiteral("ГН-3") << 0 << 0;
        QTest::newRow("indication unit") << int(ModuleKind::IndicationUnit) << 4 << QStringLiteral("ГН-6") << 0 << 0;
        QTest::newRow("relay unit") << int(ModuleKind::RelayUnit) << 4 << QStringLiteral("ГН-5") << 0 << 0;
        QTest::newRow("output unit") << int(ModuleKind::OutputUnit) << 8 << QStringLiteral("ГН-11") << 0 << 0;
        QTest::newRow("power unit") << int(ModuleKind::PowerUnit) << 4 << QStringLiteral("ГН-7") << 0 << 0;
        QTest::newRow("arming device") << int(ModuleKind::ArmingDevice) << 16 << QStringLiteral("ГН-8") << 20 << 21;
        QTest::newRow("radio expander") << int(ModuleKind::RadioExpander) << 5 << QStringLiteral("ГН-4.2") << 18 << 18;
        QTest::newRow("dialler") << int(ModuleKind::Dialler) << 2 << QStringLiteral("ГН-9") << 24 << 24;
    }

    void groupNodesAndPages()
    {
        QFETCH(int, kind);
        QFETCH(int, address);
        QFETCH(QString, group);
        QFETCH(int, groupPage);
        QFETCH(int, addressPage);
        Fixture f;
        QVERIFY(f.set(ModuleKind(kind), address, true));
        // Setting an already present module again still succeeds, and childCount below shows no
        // duplicate node.
        QVERIFY(f.set(ModuleKind(kind), address, true)); // again: no second node
        const auto *g = f.group(group);
        QVERIFY(g);
        QCOMPARE(int(g->page), groupPage);
        QCOMPARE(g->childCount(), 1);
        QCOMPARE(g->child(0)->text, QStringLiteral("Адрес %1").arg(address));
        QCOMPARE(int(g->child(0)->page), addressPage);
        QVERIFY(!f.set(ModuleKind(kind), address + 1, true)); // no such box
        QVERIFY(f.set(ModuleKind(kind), address, false));
        // The group node goes with its last module.
        QVERIFY(!f.group(group)); // gone with its last module
        QVERIFY(!isModulePresent(f.config, ModuleKind(kind), address));
    }

    void groupStaysWhileAModuleRemains()
    {
        Fixture f;
        f.set(ModuleKind::RelayUnit, 1, true);
        f.set(ModuleKind::RelayUnit, 3, true);
        f.set(ModuleKind::RelayUnit, 1, false);
        QCOMPARE(f.children(QStringLiteral("ГН-5")), QStringList{QStringLiteral("Адрес 3")});
    }

    // ГН-11 addresses 2k−1 and 2k share ГН-3 k. For example, ГН-11 7 and 8 both map to ГН-3 4.
    void exclusivityWithoutGn13_data()
    {
        QTest::addColumn<int>("outputUnit");
        QTest::addColumn<int>("blockedExpander");
        QTest::newRow("ГН-11 1 blocks ГН-3 1") << 1 << 1;
        QTest::newRow("ГН-11 2 blocks ГН-3 1") << 2 << 1;
        QTest::newRow("ГН-11 7 blocks ГН-3 4") << 7 << 4;
        QTest::newRow("ГН-11 8 blocks ГН-3 4") << 8 << 4;
    }

    void exclusivityWithoutGn13()
    {
        QFETCH(int, outputUnit);
        QFETCH(int, blockedExpander);
        Fixture f;
        QVERIFY(f.set(ModuleKind::OutputUnit, outputUnit, true));
        QVERIFY(!isModuleBoxEnabled(f.config, ModuleKind::LoopExpanderEx, blockedExpander));
        // A disabled box refuses the change: set returns false and the expander stays absent.
        QVERIFY(!f.set(ModuleKind::LoopExpanderEx, blockedExpander, true));
        QVERIFY(!isModulePresent(f.config, ModuleKind::LoopExpanderEx, blockedExpander));
        QVERIFY(f.set(ModuleKind::OutputUnit, outputUnit, false));
        QVERIFY(f.set(ModuleKind::LoopExpanderEx, blockedExpander, true));
        // And the other way round: both partners are now blocked.
        QVERIFY(!isModuleBoxEnabled(f.config, ModuleKind::OutputUnit, 2 * blockedExpander - 1));
        QVERIFY(!isModuleBoxEnabled(f.config, ModuleKind::OutputUnit, 2 * blockedExpander));
    }

    void outputUnitPartnerKeepsExpanderBlocked()
    {
        Fixture f;
        f.set(ModuleKind::OutputUnit, 1, true);
        f.set(ModuleKind::OutputUnit, 2, true);
        f.set(ModuleKind::OutputUnit, 2, false);
        // ГН-3 1 stays blocked while either of its partners, ГН-11 1 or 2, remains.
        QVERIFY(!isModuleBoxEnabled(f.config, ModuleKind::LoopExpanderEx, 1));
        f.set(ModuleKind::OutputUnit, 1, false);
        QVERIFY(isModuleBoxEnabled(f.config, ModuleKind::LoopExpanderEx, 1));
        // 2·5−1 = 9 is above 8, the highest ГН-11 address.
        QVERIFY(isModuleBoxEnabled(f.config, ModuleKind::LoopExpanderEx, 5)); // no partner
    }

    void gn13OnRemovesExpandersThreeToTen()
    {
        Fixture f;
        for (int a : {1, 2, 3, 7, 10})
            QVERIFY(f.set(ModuleKind::LoopExpanderEx, a, true));
        // Adding ГН-13 removes present expanders 3, 7 and 10, keeping 1 and 2 both in the
        // configuration and in the tree.
        QVERIFY(f.set(ModuleKind::AddressableLoopModule, 1, true));
        QVERIFY(f.group(QStringLiteral("ГН-13")));
        QCOMPARE(f.config.Composition.LoopExpanderExAddresses.toList(), (QList<int>{1, 2}));
        QCOMPARE(f.children(QStringLiteral("ГН-3")),
                 (QStringList{QStringLiteral("Адрес 1"), QStringLiteral("Адрес 2")}));
        // Boxes 3 to 10 stay disabled while ГН-13 is present.
        for (int a = 3; a <= 10; ++a)
            QVERIFY(!isModuleBoxEnabled(f.config, ModuleKind::LoopExpanderEx, a));
        // With ГН-13 every ГН-11 may be chosen beside ГН-3 1 and 2.
        QVERIFY(f.set(ModuleKind::OutputUnit, 1, true));
        // The addressable detectors button is enabled only while ГН-13 is present.
        QVERIFY(compositionEnabling(f.config).addressableDetectorsButton);
    }

    void gn13OffRemovesDetectorsAndReappliesExclusivity()
    {
        Fixture f;
        f.set(ModuleKind::AddressableLoopModule, 1, true);
        f.set(ModuleKind::LoopExpanderEx, 1, true);
        f.set(ModuleKind::OutputUnit, 2, true);
        // setModuleRange returns how many modules it set: 64 for addresses 1 to 64.
        QCOMPARE(setModuleRange(f.config, f.tree, ModuleKind::AddressableDetector, 1, 64, true), 64);
        QCOMPARE(f.children(QStringLiteral("Список адресных извещателей")).size(), 64);
        // Removing ГН-13 clears every addressable detector along with their list node. It then
        // reapplies the ГН-11 and ГН-3 pairing.
        QVERIFY(f.set(ModuleKind::AddressableLoopModule, 1, false));
        QVERIFY(f.config.Composition.AddressableDetectors.isEmpty());
        QVERIFY(!f.group(QStringLiteral("Список адресных извещателей")));
        QVERIFY(!f.group(QStringLiteral("ГН-13")));
        // ГН-11 2 and ГН-3 1 collide once ГН-13 is gone: ГН-3 1 goes.
        QVERIFY(!isModulePresent(f.config, ModuleKind::LoopExpanderEx, 1));
        QVERIFY(!f.group(QStringLiteral("ГН-3")));
        QVERIFY(isModulePresent(f.config, ModuleKind::OutputUnit, 2));
        // ГН-3 5 has no ГН-11 partner, so its box stays enabled.
        QVERIFY(isModuleBoxEnabled(f.config, ModuleKind::LoopExpanderEx, 5));
        QVERIFY(!compositionEnabling(f.config).addressableDetectorsButton);
    }

    // A detector is refused without its carrier, both one at a time and in a range, where the
    // count is 0.
    void detectorsNeedTheirCarrier_data()
    {
        QTest::addColumn<int>("detector");
        QTest::addColumn<int>("carrier");
        QTest::newRow("addressable detector needs ГН-13")
            << int(ModuleKind::AddressableDetector) << int(ModuleKind::AddressableLoopModule);
        QTest::newRow("radio detector needs a ГН-4.2")
            << int(ModuleKind::RadioDetector) << int(ModuleKind::RadioExpander);
    }

    void detectorsNeedTheirCarrier()
    {
        QFETCH(int, detector);
        QFETCH(int, carrier);
        Fixture f;
        QVERIFY(!f.set(ModuleKind(detector), 5, true));
        QCOMPARE(setModuleRange(f.config, f.tree, ModuleKind(detector), 1, 10, true), 0);
        f.set(ModuleKind(carrier), 1, true);
        QVERIFY(f.set(ModuleKind(detector), 5, true));
    }

    void radioDetectorsGoWithTheLastExpander()
    {
        Fixture f;
        f.set(ModuleKind::RadioExpander, 2, true);
        f.set(ModuleKind::RadioExpander, 4, true);
        // Addresses 5 to 8 make 4 detectors.
        QCOMPARE(setModuleRange(f.config, f.tree, ModuleKind::RadioDetector, 5, 8, true), 4);
        QCOMPARE(f.children(QStringLiteral("Список радиоканальных извещателей")),
                 (QStringList{QStringLiteral("Адрес 5"), QStringLiteral("Адрес 6"), QStringLiteral("Адрес 7"),
                              QStringLiteral("Адрес 8")}));
        // Radio detector nodes open page 26.
        QCOMPARE(int(f.group(QStringLiteral("Список радиоканальных извещателей"))->child(0)->page), 26);
        // Detectors stay while any ГН-4.2 remains, and go only with the last one.
        f.set(ModuleKind::RadioExpander, 2, false);
        QCOMPARE(f.config.Composition.RadioDetectors.count(), 4);
        QVERIFY(compositionEnabling(f.config).radioDetectorsButton);
        f.set(ModuleKind::RadioExpander, 4, false);
        QVERIFY(f.config.Composition.RadioDetectors.isEmpty());
        QVERIFY(!f.group(QStringLiteral("Список радиоканальных извещателей")));
        const CompositionEnabling e = compositionEnabling(f.config);
        QVERIFY(!e.radioDetectorsButton);
        // The radio routers button is disabled along with the detectors button once no ГН-4.2
        // remains.
        QVERIFY(!e.radioRoutersButton);
    }

    // Removing a keypad clears its partition row. When it is added again, the row is still empty
    // and its node has no partition children.
    void removingKeypadEmptiesItsRow()
    {
        Fixture f;
        f.set(ModuleKind::Keypad, 5, true);
        f.config.KeypadPartitions[4] = {1, 2, 3};
        f.set(ModuleKind::Keypad, 5, false);
        QVERIFY(f.config.KeypadPartitions[4].isEmpty());
        f.set(ModuleKind::Keypad, 5, true);
        QVERIFY(f.config.KeypadPartitions[4].isEmpty());
        QCOMPARE(f.group(QStringLiteral("ГН-2"))->child(0)->childCount(), 0);
    }

    // A removed ГН-8 keeps its row. When it is added again, its node is rebuilt with "Раздел 4"
    // from that row.
    void removingArmingDeviceKeepsItsRow()
    {
        Fixture f;
        f.set(ModuleKind::ArmingDevice, 3, true);
        f.config.ArmingDevicePartitions[2] = {4};
        f.set(ModuleKind::ArmingDevice, 3, false);
        QCOMPARE(f.config.ArmingDevicePartitions[2].toList(), QList<int>{4});
        f.set(ModuleKind::ArmingDevice, 3, true);
        const auto *node = f.group(QStringLiteral("ГН-8"))->child(QStringLiteral("Адрес 3"));
        QVERIFY(node && node->child(QStringLiteral("Раздел 4")));
    }

    void readerBoxAndItsNode()
    {
        Fixture f;
        // Partitions are stored before the reader exists; adding the reader builds its children
        // from them.
        f.config.Reader.Partitions = {2, 9};
        QVERIFY(!compositionEnabling(f.config).readerSettings);
        QVERIFY(f.set(ModuleKind::CentralReader, 1, true));
        const auto *reader = f.group(QStringLiteral("Считыватель ГН-1"));
        QVERIFY(reader);
        // The reader node opens page 22.
        QCOMPARE(int(reader->page), 22);
        QCOMPARE(f.children(QStringLiteral("Считыватель ГН-1")),
                 (QStringList{QStringLiteral("Раздел 2"), QStringLiteral("Раздел 9")}));
        QVERIFY(compositionEnabling(f.config).readerSettings);
        QVERIFY(f.set(ModuleKind::CentralReader, 7, false)); // address ignored
        // Removing the reader drops its node.
        QVERIFY(!f.group(QStringLiteral("Считыватель ГН-1")));
        QCOMPARE(f.config.Reader.Partitions.count(), 2); // boxes stay checked
    }

    void diallerAndExpanderFieldsEnabling()
    {
        Fixture f;
        QVERIFY(!compositionEnabling(f.config).diallerSettings);
        f.set(ModuleKind::Dialler, 2, true);
        QVERIFY(compositionEnabling(f.config).diallerSettings);
        f.set(ModuleKind::RadioExpander, 3, true);
        const CompositionEnabling e = compositionEnabling(f.config);
        // There is one flag per ГН-4.2 address, so address 3 enables index 2 only.
        QCOMPARE(e.radioExpanderFields, (std::array<bool, 5>{false, false, true, false, false}));
    }

    // Empty text and any value outside 1 to 255 become "1"; in-range text is kept as typed.
    void networkNumberRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("empty") << QString() << QStringLiteral("1");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1");
        QTest::newRow("300") << QStringLiteral("300") << QStringLiteral("1");
        QTest::newRow("256") << QStringLiteral("256") << QStringLiteral("1");
        QTest::newRow("255 stays") << QStringLiteral("255") << QStringLiteral("255");
        QTest::newRow("7 stays") << QStringLiteral("7") << QStringLiteral("7");
    }

    void networkNumberRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(normalizedNetworkNumber(typed), kept);
    }
};

QTEST_GUILESS_MAIN(CompositionEditorTest)
#include "tst_composition_editor.moc"
