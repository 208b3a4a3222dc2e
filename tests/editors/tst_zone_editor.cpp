// Zone editor: type change defaults, the single-zone page and group dialog
// rules, the group "Сохранить", and partition membership with its tree nodes
// and zone-type cascade.

#include "editors/zone_editor.h"

#include <QtTest>

// These enum types are registered so they can be used as QTest data-table columns and in QFETCH.
Q_DECLARE_METATYPE(ZoneType)
Q_DECLARE_METATYPE(DelayTimer)
Q_DECLARE_METATYPE(LoopType)

namespace {

using Options = std::array<bool, ZoneOptionCount>;
using Delays = std::array<bool, 4>;

// Reads each option through zoneOption into an array indexed by the ZoneOption value, so a whole
// set can be compared in one QCOMPARE against the Options rows.
Options optionsOf(const Zone &zone)
{
    Options o{};
    for (int i = 0; i < ZoneOptionCount; ++i)
        o[size_t(i)] = zoneOption(zone, ZoneOption(i));
    return o;
}

// A node removed from the tree gives a null pointer. Returning an empty list then lets a QCOMPARE
// report the mismatch instead of dereferencing null.
QStringList childTexts(const NavigationTree::Node *node)
{
    return node ? node->childTexts() : QStringList();
}

} // namespace

class ZoneEditorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeChange_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<ZoneType>("from");
        QTest::addColumn<DelayTimer>("fromDelay");
        QTest::addColumn<ZoneType>("to");
        QTest::addColumn<LoopType>("loop");
        QTest::addColumn<DelayTimer>("delay");
        QTest::addColumn<bool>("optionsCleared");
        // The loop default from Off depends on the zone number. Zones 10 and 64 get Addressable,
        // while 65 and 70 get EndOfLineResistor, so the boundary lies between 64 and 65.
        QTest::newRow("zone 70 off to fire: end-of-line loop")
            << 70 << ZoneType::Off << DelayTimer::None << ZoneType::Fire << LoopType::EndOfLineResistor
            << DelayTimer::None << true;
        QTest::newRow("zone 10 off to fire: addressable loop")
            << 10 << ZoneType::Off << DelayTimer::None << ZoneType::Fire << LoopType::Addressable << DelayTimer::None
            << true;
        QTest::newRow("zone 64 off to entry/exit: Т1") << 64 << ZoneType::Off << DelayTimer::None << ZoneType::EntryExit
                                                       << LoopType::Addressable << DelayTimer::T1 << true;
        QTest::newRow("zone 65 off to pass-through: Т3")
            << 65 << ZoneType::Off << DelayTimer::None << ZoneType::PassThrough << LoopType::EndOfLineResistor
            << DelayTimer::T3 << true;
        // When the zone was not Off, its loop and options survive. Only the delay follows the new
        // type: T3 for pass-through, none for fire.
        QTest::newRow("entry/exit Т2 to pass-through gives Т3, keeps loop and options")
            << 5 << ZoneType::EntryExit << DelayTimer::T2 << ZoneType::PassThrough << LoopType::Supervised
            << DelayTimer::T3 << false;
        QTest::newRow("entry/exit Т2 to fire clears the delay")
            << 5 << ZoneType::EntryExit << DelayTimer::T2 << ZoneType::Fire << LoopType::Supervised << DelayTimer::None
            << false;
        // Going to Off resets loop, delay and options alike.
        QTest::newRow("to off clears everything") << 5 << ZoneType::EntryExit << DelayTimer::T2 << ZoneType::Off
                                                  << LoopType::None << DelayTimer::None << true;
    }

    void typeChange()
    {
        QFETCH(int, zone);
        QFETCH(ZoneType, from);
        QFETCH(DelayTimer, fromDelay);
        QFETCH(ZoneType, to);
        QFETCH(LoopType, loop);
        QFETCH(DelayTimer, delay);
        QFETCH(bool, optionsCleared);
        Configuration config;
        Zone &z = config.zone(zone);
        z.Type = from;
        z.Delay = fromDelay;
        // A non-Off zone starts with a Supervised loop so that a kept loop can be told apart from
        // a new default. Both options start set so that clearing them is visible.
        z.Loop = from == ZoneType::Off ? LoopType::None : LoopType::Supervised;
        z.CrossZone = z.AutoRestore = true;
        changeZoneType(config, zone, to);
        QCOMPARE(z.Type, to);
        QCOMPARE(z.Loop, loop);
        QCOMPARE(z.Delay, delay);
        QCOMPARE(z.CrossZone, !optionsCleared);
        QCOMPARE(z.AutoRestore, !optionsCleared);
    }

    void cellsThatOpenAnEditor_data()
    {
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<bool>("delay");
        QTest::addColumn<bool>("options");
        QTest::newRow("off: only the type") << ZoneType::Off << false << false << false;
        QTest::newRow("immediate: no delay") << ZoneType::Immediate << true << false << true;
        QTest::newRow("entry/exit: delay") << ZoneType::EntryExit << true << true << true;
        QTest::newRow("pass-through: delay") << ZoneType::PassThrough << true << true << true;
        QTest::newRow("dependent: table still toggles options") << ZoneType::Dependent << true << false << true;
    }

    // The Type cell is editable for every row. A Dependent zone has no delay but still toggles
    // options from the table.
    void cellsThatOpenAnEditor()
    {
        QFETCH(ZoneType, type);
        QFETCH(bool, loop);
        QFETCH(bool, delay);
        QFETCH(bool, options);
        Zone zone;
        zone.Type = type;
        QVERIFY(zoneCellEditable(zone, ZoneColumn::Type));
        QCOMPARE(zoneCellEditable(zone, ZoneColumn::Loop), loop);
        QCOMPARE(zoneCellEditable(zone, ZoneColumn::Delay), delay);
        QCOMPARE(zoneCellEditable(zone, ZoneColumn::AutoRestore), options);
        // The delay choices must be non-empty exactly when the Delay cell opens an editor.
        QCOMPARE(!delayChoices(type).isEmpty(), delay);
        Configuration config;
        config.zone(1) = zone;
        // The toggle returns whether it acted. When it refuses, AutoRestore stays at its default
        // of false.
        QCOMPARE(toggleZoneOptionCell(config, 1, ZoneOption::AutoRestore), options);
        QCOMPARE(config.zone(1).AutoRestore, options);
    }

    void singleZonePage_data()
    {
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<Options>("enabled");
        QTest::addColumn<Options>("forcedOn");
        QTest::addColumn<Options>("forcedOff");
        // Order: cross, double, excludable, not excludable, auto-reset, auto-restore.
        QTest::newRow("fire: not excludable checked, excludable unchecked, both disabled")
            << ZoneType::Fire << Options{true, true, false, false, true, true}
            << Options{false, false, false, true, false, false} << Options{false, false, true, false, false, false};
        QTest::newRow("dependent: excludable, not excludable and auto-restore stay enabled")
            << ZoneType::Dependent << Options{false, false, true, true, false, true} << Options{}
            << Options{true, true, false, false, true, false};
        QTest::newRow("arm/disarm checks auto-restore")
            << ZoneType::ArmDisarm << Options{false, false, true, true, false, true}
            << Options{false, false, false, false, false, true} << Options{true, true, false, false, true, false};
        QTest::newRow("immediate: everything enabled, nothing forced")
            << ZoneType::Immediate << Options{true, true, true, true, true, true} << Options{} << Options{};
        QTest::newRow("off: every option disabled")
            << ZoneType::Off << Options{} << Options{} << Options{true, true, true, true, true, true};
    }

    // The rows give, in ZoneOption order, the options the page enables, those it forces on and
    // those it forces off when the type is chosen.
    void singleZonePage()
    {
        QFETCH(ZoneType, type);
        QFETCH(Options, enabled);
        QFETCH(Options, forcedOn);
        QFETCH(Options, forcedOff);
        const ZonePageEnabling e = zonePageEnabling(type);
        QCOMPARE(e.options, enabled);
        // The partition list and every loop type are enabled for any type except Off.
        QCOMPARE(e.partitionList, type != ZoneType::Off);
        for (bool on : e.loopTypes)
            QCOMPARE(on, type != ZoneType::Off);
        // The check runs twice, with all options starting cleared and then all set. A forced
        // option must reach its forced value from both starts, and an unforced one must keep its
        // start value.
        for (const bool start : {false, true}) {
            Configuration config;
            // The zone starts as Immediate, which enables every option and forces none, so
            // setZoneOption can set any starting value.
            config.zone(3).Type = ZoneType::Immediate;
            for (int o = 0; o < ZoneOptionCount; ++o)
                setZoneOption(config.zone(3), ZoneOption(o), start);
            chooseZoneTypeOnPage(config, 3, type);
            const Options now = optionsOf(config.zone(3));
            for (int o = 0; o < ZoneOptionCount; ++o) {
                const bool expected = forcedOn[size_t(o)] ? true : forcedOff[size_t(o)] ? false : start;
                QCOMPARE(now[size_t(o)], expected);
            }
        }
    }

    // Delay checkboxes are ordered T1..T4: entry/exit allows T1 and T2, pass-through T3 and T4,
    // and sabotage none.
    void pageDelaysFollowType()
    {
        QCOMPARE(zonePageEnabling(ZoneType::EntryExit).delays, (Delays{true, true, false, false}));
        QCOMPARE(zonePageEnabling(ZoneType::PassThrough).delays, (Delays{false, false, true, true}));
        QCOMPARE(zonePageEnabling(ZoneType::Sabotage).delays, (Delays{}));
    }

    void groupDialogTable_data()
    {
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<Delays>("delays");
        QTest::addColumn<DelayTimer>("selected");
        QTest::addColumn<Options>("enabled");
        QTest::addColumn<bool>("loops");
        QTest::newRow("immediate") << ZoneType::Immediate << Delays{} << DelayTimer::None
                                   << Options{true, true, true, true, true, true} << true;
        QTest::newRow("entry/exit") << ZoneType::EntryExit << Delays{true, true, false, false} << DelayTimer::T1
                                    << Options{true, true, true, true, true, true} << true;
        QTest::newRow("pass-through") << ZoneType::PassThrough << Delays{false, false, true, true} << DelayTimer::T3
                                      << Options{true, true, true, true, true, true} << true;
        QTest::newRow("24-hour silent") << ZoneType::TwentyFourHourSilent << Delays{} << DelayTimer::None
                                        << Options{true, true, false, false, true, true} << true;
        QTest::newRow("off") << ZoneType::Off << Delays{} << DelayTimer::None << Options{} << false;
        // In the group dialog, Dependent disables all six options, while the single-zone page
        // keeps three of them enabled.
        QTest::newRow("dependent: all six disabled, unlike the page")
            << ZoneType::Dependent << Delays{} << DelayTimer::None << Options{} << true;
    }

    void groupDialogTable()
    {
        QFETCH(ZoneType, type);
        QFETCH(Delays, delays);
        QFETCH(DelayTimer, selected);
        QFETCH(Options, enabled);
        QFETCH(bool, loops);
        const ZoneGroupEnabling e = zoneGroupEnabling(type);
        QCOMPARE(e.delays, delays);
        QCOMPARE(e.options, enabled);
        QCOMPARE(e.loopTypes, loops);
        ZoneGroupDialogState state;
        // All options start set, so clearing by chooseZoneGroupType can be observed.
        state.options.fill(true);
        chooseZoneGroupType(state, type);
        QCOMPARE(state.delay, selected);
        // NotExcludable is set exactly for 24-hour types and is excluded from the loop below.
        // Every other disabled option must end up cleared.
        QCOMPARE(state.options[size_t(ZoneOption::NotExcludable)], isTwentyFourHourType(type));
        for (int o = 0; o < ZoneOptionCount; ++o)
            if (!enabled[size_t(o)] && ZoneOption(o) != ZoneOption::NotExcludable)
                QVERIFY(!state.options[size_t(o)]);
    }

    void groupSave_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10..5 is reversed") << QStringLiteral("10") << QStringLiteral("5") << true;
        QTest::newRow("empty from becomes 1") << QString() << QStringLiteral("3") << false;
        // An empty "to" is read as 1, so 3..1 is reversed and the save is refused.
        QTest::newRow("empty to becomes 1 and 3..1 is reversed") << QStringLiteral("3") << QString() << true;
        QTest::newRow("zero is not a zone") << QStringLiteral("0") << QStringLiteral("3") << true;
        QTest::newRow("not a number") << QStringLiteral("a") << QStringLiteral("3") << true;
        QTest::newRow("single zone") << QStringLiteral("80") << QStringLiteral("80") << false;
    }

    void groupSave()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, refused);
        Configuration config;
        const Configuration before = config;
        ZoneGroupDialogState state;
        state.from = from;
        state.to = to;
        // Choosing the type first gives the state its defaults. The fields set after it are then
        // the values the save must store.
        chooseZoneGroupType(state, ZoneType::PassThrough);
        state.delay = DelayTimer::T4;
        state.loop = LoopType::Supervised;
        state.options[size_t(ZoneOption::AutoRestore)] = true;
        const UserMessages messages = saveZoneGroup(config, state);
        if (refused) {
            QCOMPARE(messages.size(), 1);
            QCOMPARE(messages.first().text, QStringLiteral("Некорректно задан диапозон зон !!!"));
            QCOMPARE(messages.first().title, QStringLiteral("Ошибка ..."));
            // A refused save leaves every zone Off, so nothing is applied partially.
            for (int z = 1; z <= ZoneCount; ++z)
                QCOMPARE(config.zone(z).Type, ZoneType::Off);
            return;
        }
        QVERIFY(messages.isEmpty());
        // For the empty-from row, toInt gives 0 whether or not the field was filled in, so the
        // range still starts at zone 1.
        const int first = state.from.toInt();
        const int last = state.to.toInt();
        for (int z = 1; z <= ZoneCount; ++z) {
            const Zone &zone = config.zone(z);
            const bool inRange = z >= first && z <= last;
            QCOMPARE(zone.Type, inRange ? ZoneType::PassThrough : ZoneType::Off);
            if (inRange) {
                QCOMPARE(zone.Delay, DelayTimer::T4);
                QCOMPARE(zone.Loop, LoopType::Supervised);
                QVERIFY(zone.AutoRestore);
            }
        }
    }

    // Entry/exit accepts only T1 and T2, so a T3 forced into the state is stored as no delay.
    void groupSaveDropsADelayTheTypeCannotTake()
    {
        Configuration config;
        ZoneGroupDialogState state;
        state.from = QStringLiteral("1");
        state.to = QStringLiteral("2");
        chooseZoneGroupType(state, ZoneType::EntryExit);
        state.delay = DelayTimer::T3;
        saveZoneGroup(config, state);
        QCOMPARE(config.zone(1).Delay, DelayTimer::None);
    }

    void rangeKeyFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        // The key is checked against the text it would extend: "8" then "9" would make 89, above
        // 80. Backspace is accepted even when the field already holds two digits.
        QTest::newRow("89 is above 80") << QStringLiteral("8") << QStringLiteral("9") << false;
        QTest::newRow("80 is fine") << QStringLiteral("8") << QStringLiteral("0") << true;
        QTest::newRow("letter") << QString() << QStringLiteral("a") << false;
        QTest::newRow("backspace") << QStringLiteral("80") << QStringLiteral("\b") << true;
    }

    void rangeKeyFilter()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        QCOMPARE(acceptZoneRangeKey(text, key.at(0)), accepted);
    }

    // Joining a partition switches an Off zone to Immediate with the default loop for its number.
    // It also adds a partition node and a zone node carrying the page values checked here.
    void membershipToggleCascades()
    {
        Configuration config;
        NavigationTree tree;
        const auto *partitions = tree.topLevel(NavigationTree::PartitionsNode);
        QCOMPARE(togglePartitionZone(config, tree, 3, 12), QStringLiteral("Зона:12 включена в Раздел:3"));
        QCOMPARE(config.zone(12).Type, ZoneType::Immediate);
        QCOMPARE(config.zone(12).Loop, LoopType::Addressable);
        QCOMPARE(childTexts(partitions), QStringList{QStringLiteral("Раздел 3")});
        QCOMPARE(int(partitions->child(0)->page), 3);
        QCOMPARE(childTexts(partitions->child(0)), QStringList{QStringLiteral("Зона 12")});
        QCOMPARE(int(partitions->child(0)->child(0)->page), 5);

        togglePartitionZone(config, tree, 5, 12);
        // Leaving partition 3 keeps the type because partition 5 still holds zone 12. Leaving the
        // last partition sets the zone Off and removes the partition node entirely.
        QCOMPARE(togglePartitionZone(config, tree, 3, 12), QStringLiteral("Зона:12 исключена из Раздела:3"));
        QCOMPARE(config.zone(12).Type, ZoneType::Immediate); // still in partition 5
        QCOMPARE(childTexts(partitions), QStringList{QStringLiteral("Раздел 5")});
        togglePartitionZone(config, tree, 5, 12);
        QCOMPARE(config.zone(12).Type, ZoneType::Off);
        QVERIFY(childTexts(partitions).isEmpty());
    }

    // A zone that already has a type other than Off keeps it when it joins a partition.
    void membershipToggleKeepsAZoneInServiceType()
    {
        Configuration config;
        NavigationTree tree;
        changeZoneType(config, 7, ZoneType::Fire);
        togglePartitionZone(config, tree, 1, 7);
        QCOMPARE(config.zone(7).Type, ZoneType::Fire);
    }

    // setPartitionZone changes membership and tree nodes only, never the zone type. Adding the
    // same zone twice still yields a single child node.
    void lowLevelMembershipHasNoCascade()
    {
        Configuration config;
        NavigationTree tree;
        setPartitionZone(config, tree, 2, 40, true);
        QCOMPARE(config.zone(40).Type, ZoneType::Off);
        QVERIFY(tree.findPath({QStringLiteral("Разделы"), QStringLiteral("Раздел 2"), QStringLiteral("Зона 40")}));
        setPartitionZone(config, tree, 2, 40, true);
        QCOMPARE(tree.findPath({QStringLiteral("Разделы"), QStringLiteral("Раздел 2")})->childCount(), 1);
        setPartitionZone(config, tree, 2, 40, false);
        QVERIFY(!tree.findPath({QStringLiteral("Разделы"), QStringLiteral("Раздел 2")}));
    }

    // A range add skips zone 6, which is already in the partition, so the result is four distinct
    // zones. Clearing the range does cascade: zone 6, which joined through the toggle, returns to
    // Off.
    void partitionPageSelectAndCancel()
    {
        Configuration config;
        NavigationTree tree;
        togglePartitionZone(config, tree, 4, 6);
        setPartitionZoneRange(config, tree, 4, 5, 8, true);
        QCOMPARE(config.partition(4).Zones.toList(), (QList<int>{5, 6, 7, 8}));
        QCOMPARE(tree.findPath({QStringLiteral("Разделы"), QStringLiteral("Раздел 4")})->childCount(), 4);
        setPartitionZoneRange(config, tree, 4, 1, 80, false);
        QVERIFY(config.partition(4).Zones.isEmpty());
        QCOMPARE(config.zone(6).Type, ZoneType::Off);
        QVERIFY(!tree.findPath({QStringLiteral("Разделы"), QStringLiteral("Раздел 4")}));
    }

    void partitionListOfAZone()
    {
        Configuration config;
        config.partition(2).Zones = {9};
        config.partition(30).Zones = {9};
        // The partitions are listed ascending.
        QCOMPARE(partitionsOfZone(config, 9), (QList<int>{2, 30}));
        QCOMPARE(zonePageCaption(9), QStringLiteral("Конфигурация зоны 9"));
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(ZoneEditorTest)
#include "tst_zone_editor.moc"
