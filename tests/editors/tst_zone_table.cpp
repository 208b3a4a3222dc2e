// The zone table as a grid and the single-zone page as data: what each cell
// lets the installer do, drop-down choices applied like the page's radio
// buttons, and a page that shows the record without writing to it.

#include "editors/zone_table.h"
#include "model/captions.h"

#include <QtTest>

// These enums are registered so they can serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(ZoneType)
Q_DECLARE_METATYPE(ZoneColumn)
Q_DECLARE_METATYPE(CellKind)
Q_DECLARE_METATYPE(DelayTimer)
Q_DECLARE_METATYPE(LoopType)
Q_DECLARE_METATYPE(ZoneOption)

class ZoneTableTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridTexts()
    {
        Configuration config;
        changeZoneType(config, 3, ZoneType::EntryExit);
        config.zone(3).DoubleViolation = true;
        const GridView grid = zoneTableGrid(config);
        // The grid has one row per zone and one column per ZoneColumn. Row headers are numbered
        // from 1, so index 79 is zone 80.
        QCOMPARE(grid.rowCount(), ZoneCount);
        QCOMPARE(grid.columnCount(), ZoneColumnCount);
        QCOMPARE(grid.rowHeaders.at(79), QStringLiteral("Зона 80"));
        // Column headers break their lines with \r, as the zone-list grid's corner does.
        QCOMPARE(grid.columnHeaders.at(2), QStringLiteral("Задержка\rна вход-\rвыход"));
        // cells.at(2) is zone 3's row in column order. The option switched on above shows as
        // "Включено", options that are off show a dashed placeholder, and an off zone's row below
        // leaves them empty.
        QCOMPARE(grid.cells.at(2), (QStringList{"С зад. на вход-выход", "Адресный", "Т1", "------------", "Включено",
                                                "------------", "------------", "------------", "------------"}));
        // A zone that is off shows its type only.
        QCOMPARE(grid.cells.at(0), (QStringList{"Выключена", "", "", "", "", "", "", "", ""}));
    }

    // Each row pairs a zone type and a column with the expected cell kind. Choice cells carry
    // their drop-down captions and the selected index; other kinds carry an empty list and -1.
    void cellTraits_data()
    {
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<ZoneColumn>("column");
        QTest::addColumn<CellKind>("kind");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("current");
        const QStringList loops{"Адресный", "С окон. резистором", "Контролируемый", "Пов. информативности"};
        QTest::newRow("off: type drop-down")
            << ZoneType::Off << ZoneColumn::Type << CellKind::Choice << zoneTypeCaptions() << 13;
        QTest::newRow("off: loop shown only")
            << ZoneType::Off << ZoneColumn::Loop << CellKind::ReadOnly << QStringList() << -1;
        QTest::newRow("off: option shown only")
            << ZoneType::Off << ZoneColumn::AutoRestore << CellKind::ReadOnly << QStringList() << -1;
        // A fire zone's loop cell offers four loop captions, with index 0 selected.
        QTest::newRow("fire: loop drop-down") << ZoneType::Fire << ZoneColumn::Loop << CellKind::Choice << loops << 0;
        QTest::newRow("fire: no delay") << ZoneType::Fire << ZoneColumn::Delay << CellKind::ReadOnly << QStringList()
                                        << -1;
        QTest::newRow("entry/exit: Т1 Т2")
            << ZoneType::EntryExit << ZoneColumn::Delay << CellKind::Choice << QStringList{"Т1", "Т2"} << 0;
        QTest::newRow("pass-through: Т3 Т4")
            << ZoneType::PassThrough << ZoneColumn::Delay << CellKind::Choice << QStringList{"Т3", "Т4"} << 0;
        QTest::newRow("dependent: option still toggles")
            << ZoneType::Dependent << ZoneColumn::CrossZone << CellKind::Toggle << QStringList() << -1;
    }
    void cellTraits()
    {
        QFETCH(ZoneType, type);
        QFETCH(ZoneColumn, column);
        QFETCH(CellKind, kind);
        QFETCH(QStringList, choices);
        QFETCH(int, current);
        Configuration config;
        // The zone is set through changeZoneType, so it takes that type's defaults before its cell
        // is judged.
        changeZoneType(config, 10, type);
        const CellTraits traits = zoneTableCellTraits(config, 10, column);
        QCOMPARE(traits.kind, kind);
        QCOMPARE(traits.choices, choices);
        QCOMPARE(traits.currentChoice, current);
        // Zone 81 lies past the table, so the same column there must be read-only.
        QCOMPARE(zoneTableCellTraits(config, 81, column).kind, CellKind::ReadOnly);
    }

    // The table's type drop-down makes the type change alone: the per-type
    // option rules belong to the single-zone page, which also applies them
    // to a zone it shows.
    void typeFromTableAppliesNoOptionRule_data()
    {
        QTest::addColumn<ZoneType>("from");
        QTest::addColumn<ZoneType>("to");
        QTest::addColumn<QList<ZoneOption>>("forcedByPage"); // options the page's rules change
        QTest::newRow("to dependent") << ZoneType::Immediate << ZoneType::Dependent
                                      << QList<ZoneOption>{ZoneOption::CrossZone, ZoneOption::DoubleViolation,
                                                           ZoneOption::AutoReset};
        QTest::newRow("to arm/disarm") << ZoneType::Immediate << ZoneType::ArmDisarm
                                       << QList<ZoneOption>{ZoneOption::CrossZone, ZoneOption::DoubleViolation,
                                                            ZoneOption::AutoReset};
        QTest::newRow("to fire") << ZoneType::EntryExit << ZoneType::Fire
                                 << QList<ZoneOption>{ZoneOption::ExcludableAtPartialArming};
        QTest::newRow("to entry/exit") << ZoneType::Immediate << ZoneType::EntryExit << QList<ZoneOption>{};
        QTest::newRow("to off") << ZoneType::PassThrough << ZoneType::Off << QList<ZoneOption>{};
    }
    void typeFromTableAppliesNoOptionRule()
    {
        QFETCH(ZoneType, from);
        QFETCH(ZoneType, to);
        QFETCH(QList<ZoneOption>, forcedByPage);
        Configuration table;
        changeZoneType(table, 70, from);
        // Every option is switched on first, so any option the page's rules clear shows up as a
        // difference.
        for (int o = 0; o < ZoneOptionCount; ++o)
            setZoneOption(table.zone(70), ZoneOption(o), true);
        // Both copies are taken before the table choice: one gets the plain type change, the other
        // the page's choice.
        Configuration typeChangeOnly = table;
        Configuration page = table;
        // The type drop-down's entry index equals the ZoneType value here, so int(to) selects that
        // type.
        QVERIFY(chooseZoneTableEntry(table, 70, ZoneColumn::Type, int(to)));
        changeZoneType(typeChangeOnly, 70, to);
        // The table's choice must leave the record exactly as changeZoneType alone would.
        QCOMPARE(table.zone(70), typeChangeOnly.zone(70));
        QCOMPARE(table.zone(70).Type, to);

        // The page's choice differs exactly in what its rules force, and
        // showing the table's record on the page writes the same.
        chooseZoneTypeOnPage(page, 70, to);
        // Exactly the options listed in forcedByPage differ between the page and the table; every
        // other option matches.
        for (int o = 0; o < ZoneOptionCount; ++o)
            QCOMPARE(zoneOption(page.zone(70), ZoneOption(o)) != zoneOption(table.zone(70), ZoneOption(o)),
                     forcedByPage.contains(ZoneOption(o)));
        // applyZonePageRules returns whether it changed anything, which is true only when the
        // rules force some option.
        QCOMPARE(applyZonePageRules(table, 70), !forcedByPage.isEmpty());
        QCOMPARE(table.zone(70), page.zone(70));
        // A second application changes nothing, so applying the rules twice gives the same record
        // as applying them once.
        QVERIFY(!applyZonePageRules(table, 70));
    }

    // Each row is a choice that must be refused with false and leave the configuration untouched.
    void choicesThatChangeNothing_data()
    {
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<ZoneColumn>("column");
        QTest::addColumn<int>("choice");
        QTest::newRow("the same type again keeps Т2")
            << ZoneType::EntryExit << ZoneColumn::Type << int(ZoneType::EntryExit);
        QTest::newRow("loop of an off zone") << ZoneType::Off << ZoneColumn::Loop << 1;
        QTest::newRow("delay of a fire zone") << ZoneType::Fire << ZoneColumn::Delay << 0;
        QTest::newRow("entry past the list") << ZoneType::EntryExit << ZoneColumn::Delay << 2;
        // An entry index of -1 is refused in the type column as well.
        QTest::newRow("negative entry") << ZoneType::EntryExit << ZoneColumn::Type << -1;
        QTest::newRow("option cell is no drop-down") << ZoneType::EntryExit << ZoneColumn::AutoReset << 0;
    }
    void choicesThatChangeNothing()
    {
        QFETCH(ZoneType, type);
        QFETCH(ZoneColumn, column);
        QFETCH(int, choice);
        Configuration config;
        changeZoneType(config, 4, type);
        // The type change leaves Т1, as gridTexts and cellTraits show. Setting Т2 makes any reset
        // visible if choosing the same type again ran the type change.
        if (type == ZoneType::EntryExit)
            config.zone(4).Delay = DelayTimer::T2;
        const Configuration before = config;
        QVERIFY(!chooseZoneTableEntry(config, 4, column, choice));
        // Comparing the whole configuration catches a change to any zone, not just zone 4.
        QVERIFY(config == before);
    }

    void loopAndDelayChoices()
    {
        Configuration config;
        changeZoneType(config, 66, ZoneType::PassThrough);
        // A pass-through zone starts with an end-of-line resistor loop.
        QCOMPARE(config.zone(66).Loop, LoopType::EndOfLineResistor);
        // Loop entry 3 is the fourth caption, and delay entry 1 for a pass-through zone is Т4.
        QVERIFY(chooseZoneTableEntry(config, 66, ZoneColumn::Loop, 3));
        QCOMPARE(config.zone(66).Loop, LoopType::HighInformative);
        QVERIFY(chooseZoneTableEntry(config, 66, ZoneColumn::Delay, 1));
        QCOMPARE(config.zone(66).Delay, DelayTimer::T4);
        // The page's setters refuse what the type does not take.
        QVERIFY(!setZoneDelay(config, 66, DelayTimer::T1));
        QVERIFY(!setZoneLoopType(config, 66, LoopType::None));
        // The setter also refuses a loop for a zone that is off, and its loop stays None.
        QVERIFY(!setZoneLoopType(config, 1, LoopType::Addressable)); // zone 1 is off
        QCOMPARE(config.zone(1).Loop, LoopType::None);
    }

    // The page shows the record as it stands, forced boxes included, and
    // refuses clicks on boxes it disables.
    void pageShowsRecordWithoutWriting()
    {
        Configuration config;
        changeZoneType(config, 12, ZoneType::Immediate);
        config.zone(12).CrossZone = true;
        // Cross zone is set both before and after the change to dependent, so the record holds a
        // state the table toggle could leave.
        changeZoneType(config, 12, ZoneType::Dependent); // as the table's option toggle could leave it
        config.zone(12).CrossZone = true;
        // The zone belongs to partitions 2 and 7, which the page is expected to list in ascending
        // order.
        config.partition(2).Zones.set(12, true);
        config.partition(7).Zones.set(12, true);
        const Configuration before = config;
        const ZoneSettingsView page = zoneSettingsView(config, 12);
        // Building the view must not write to the configuration, even though the record holds a
        // box the page forces.
        QVERIFY(config == before);
        QCOMPARE(page.caption, QStringLiteral("Конфигурация зоны 12"));
        QCOMPARE(page.type, ZoneType::Dependent);
        // For a dependent zone, cross zone shows checked with its third field false, matching the
        // refused click below. Option 2 shows unchecked with that field true.
        QCOMPARE(page.options.at(0), (CheckBoxView{"Перекресная зона", true, false}));
        QCOMPARE(page.options.at(2), (CheckBoxView{"Исключаемая при частичной постановке", false, true}));
        QCOMPARE(page.partitions, (QStringList{"Раздел 2", "Раздел 7"}));

        // The click on the disabled box is refused, and the record keeps its value.
        QVERIFY(!setZoneOptionOnPage(config, 12, ZoneOption::CrossZone, false));
        QVERIFY(config.zone(12).CrossZone);
        QVERIFY(setZoneOptionOnPage(config, 12, ZoneOption::AutoRestore, true));
        // Setting a value the option already holds returns false, so true means the record
        // changed.
        QVERIFY(!setZoneOptionOnPage(config, 12, ZoneOption::AutoRestore, true)); // no change
        QVERIFY(config.zone(12).AutoRestore);
    }

    // The range fields judge the text they would hold, a digit typed
    // mid-text or a paste included.
    void rangeFieldText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Accepted texts are empty or a number no greater than 80 written in ASCII digits.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("80") << "80" << true;
        QTest::newRow("89") << "89" << false;
        // "91" is what typing 9 before an existing 1 produces. It is refused as a whole, even
        // though 1 alone and 9 alone would each pass.
        QTest::newRow("9 typed before 1") << "91" << false;
        // A leading zero is allowed as long as the value is in range.
        QTest::newRow("leading zero") << "08" << true;
        QTest::newRow("three digits") << "100" << false;
        QTest::newRow("letter") << "1a" << false;
        // A digit outside ASCII is refused, even though Unicode classes it as a digit.
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0661)) << false;
    }
    void rangeFieldText()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(acceptZoneRangeText(text), accepted);
    }
};

QTEST_GUILESS_MAIN(ZoneTableTest)
#include "tst_zone_table.moc"
