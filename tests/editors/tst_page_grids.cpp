// The grids of the relay, general and radio pages as the window edits them:
// which cells open which editor, with which choices and opening text, and
// what a committed value does.

#include "editors/composition_editor.h"
#include "editors/general_editor.h"
#include "editors/radio_editor.h"
#include "editors/relay_editor.h"
#include "model/captions.h"

#include <QtTest>

class PageGridsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void algorithmCellsByType_data()
    {
        // Each row pairs an algorithm type with the expected CellKind of the four algorithm
        // columns, kept as ints so they compare directly with the casts below.
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("kinds"); // type, source, on, off
        const int choice = int(CellKind::Choice), button = int(CellKind::Button), none = int(CellKind::ReadOnly);
        // Only the event-driven types open a choice for the source and buttons for the on and off
        // lists; siren, general light and not used leave just the type cell editable.
        QTest::newRow("latched") << int(AlgorithmType::ByEventsLatched) << QList<int>{choice, choice, button, button};
        QTest::newRow("T6") << int(AlgorithmType::ByEventsT6) << QList<int>{choice, choice, button, button};
        QTest::newRow("siren") << int(AlgorithmType::Siren) << QList<int>{choice, none, none, none};
        QTest::newRow("general light") << int(AlgorithmType::GeneralLight) << QList<int>{choice, none, none, none};
        QTest::newRow("not used") << int(AlgorithmType::NotUsed) << QList<int>{choice, none, none, none};
    }
    // Grid rows and columns are 0-based while config.algorithm() takes 1-based numbers, so grid
    // row 4 is algorithm 5.
    void algorithmCellsByType()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, kinds);
        Configuration config;
        NavigationTree tree;
        // The commit goes through the grid rather than setAlgorithmType, so this checks that the
        // type column writes row 4 into algorithm 5 and keeps the tree in step.
        commitAlgorithmsGridChoice(config, tree, 4, AlgorithmTypeColumn, type);
        QCOMPARE(int(config.algorithm(5).Type), type);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(int(algorithmsGridTraits(config, 4, column).kind), kinds.at(column));
        const CellTraits typeCell = algorithmsGridTraits(config, 4, AlgorithmTypeColumn);
        QCOMPARE(typeCell.choices, algorithmTypeCaptions());
        QCOMPARE(typeCell.currentChoice, type);
        // The navigation node for algorithm 5 exists after every type in the table except NotUsed.
        QCOMPARE(tree.topLevel(NavigationTree::AlgorithmsNode)->child(QStringLiteral("Алгоритм 5")) != nullptr,
                 type != int(AlgorithmType::NotUsed));
    }

    // The source drop-down lists the three kinds without the empty one; a
    // choice there lands on the matching source.
    void sourceChoice()
    {
        Configuration config;
        NavigationTree tree;
        // A fresh T5 algorithm starts with source Partition, which the drop-down shows as index 0.
        commitAlgorithmsGridChoice(config, tree, 0, AlgorithmTypeColumn, int(AlgorithmType::ByEventsT5));
        CellTraits source = algorithmsGridTraits(config, 0, AlgorithmSourceColumn);
        QCOMPARE(source.choices,
                 (QStringList{QStringLiteral("Раздел"), QStringLiteral("Список зон"), QStringLiteral("Пользователь")}));
        QCOMPARE(source.currentChoice, 0);
        // Choice index 2 maps to EventSource::User: the index counts within the three-item list,
        // with the empty source left out.
        commitAlgorithmsGridChoice(config, tree, 0, AlgorithmSourceColumn, 2);
        QCOMPARE(config.algorithm(1).Source, EventSource::User);
        QCOMPARE(algorithmsGridTraits(config, 0, AlgorithmSourceColumn).currentChoice, 2);
        // Index 3 lies outside the three choices, so the commit is dropped and the source stays
        // User.
        commitAlgorithmsGridChoice(config, tree, 0, AlgorithmSourceColumn, 3); // past the list
        QCOMPARE(config.algorithm(1).Source, EventSource::User);
        // Only the list columns name an EventListTarget; the source column yields nothing.
        QCOMPARE(algorithmsGridListTarget(AlgorithmOffListColumn), EventListTarget::AlgorithmOff);
        QVERIFY(!algorithmsGridListTarget(AlgorithmSourceColumn));
    }

    // A relay row through its cells: relay, algorithm refused above 16,
    // object refused above 32 for a partition, the number fields' captions
    // and opening texts.
    void relayRow()
    {
        Configuration config;
        NavigationTree tree;
        // Algorithm 2 is a Siren, whose source is Partition, so the object cell of a row bound to
        // it is captioned for a partition and capped at 32.
        setAlgorithmType(config, tree, 2, AlgorithmType::Siren);
        // Row 9 has no output yet, so its algorithm cell stays read-only until a relay is chosen.
        QCOMPARE(int(relayBindingsGridTraits(config, 9, RelayAlgorithmColumn).kind), int(CellKind::ReadOnly));
        const CellTraits relay = relayBindingsGridTraits(config, 9, RelayOutputColumn);
        // The relay cell offers the 68 entries of relayOutputChoices; index 0 is the unset entry
        // and is the current choice of an empty row.
        QCOMPARE(relay.choices.size(), 68);
        QCOMPARE(relay.currentChoice, 0);

        QVERIFY(commitRelayBindingsCell(config, 9, RelayOutputColumn, 5).isEmpty());
        // Choice 5 is stored as a RelayOutput whose caption equals list entry 5, so the list and
        // relayOutputCaption agree.
        QCOMPARE(relayOutputCaption(config.RelayBindings[9].Output), relay.choices.at(5));
        QCOMPARE(relayBindingsGridTraits(config, 9, RelayOutputColumn).currentChoice, 5);
        CellTraits algorithm = relayBindingsGridTraits(config, 9, RelayAlgorithmColumn);
        QCOMPARE(int(algorithm.kind), int(CellKind::Number));
        QCOMPARE(algorithm.editCaption, QStringLiteral("  Алгоритм:"));
        // Algorithm 0 means unset, and the field then opens with empty text rather than "0".
        QCOMPARE(algorithm.editText, QString());
        QCOMPARE(int(relayBindingsGridTraits(config, 9, RelayObjectColumn).kind), int(CellKind::ReadOnly));

        // Commits return UserMessages: an empty list means accepted, one entry means refused with
        // this text and title, and the stored value stays as it was.
        const UserMessages refused = commitRelayBindingsCell(config, 9, RelayAlgorithmColumn, QStringLiteral("17"));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.at(0).text, QStringLiteral("Алгоритм не может быть больше 16"));
        QCOMPARE(refused.at(0).title, QStringLiteral("Ошибка ввода..."));
        QCOMPARE(config.RelayBindings[9].Algorithm, 0);

        QVERIFY(commitRelayBindingsCell(config, 9, RelayAlgorithmColumn, QStringLiteral("2")).isEmpty());
        // The accepted number becomes the field's opening text.
        QCOMPARE(relayBindingsGridTraits(config, 9, RelayAlgorithmColumn).editText, QStringLiteral("2"));
        const CellTraits object = relayBindingsGridTraits(config, 9, RelayObjectColumn);
        QCOMPARE(int(object.kind), int(CellKind::Number));
        QCOMPARE(object.editCaption, QStringLiteral("  Раздел:"));
        // numericField names the input field the window opens for this cell.
        QCOMPARE(object.numericField, NumericField::RelayUserNumber);

        const UserMessages tooHigh = commitRelayBindingsCell(config, 9, RelayObjectColumn, QStringLiteral("33"));
        QCOMPARE(tooHigh.size(), 1);
        QCOMPARE(tooHigh.at(0).text, QStringLiteral("Раздел не может быть больше 32"));
        // 33 is refused and SourceNumber stays 0; 32, the upper bound, is accepted.
        QCOMPARE(config.RelayBindings[9].SourceNumber, 0);
        QVERIFY(commitRelayBindingsCell(config, 9, RelayObjectColumn, QStringLiteral("32")).isEmpty());
        QCOMPARE(relayBindingsGridTraits(config, 9, RelayObjectColumn).editText, QStringLiteral("32"));

        // Back to "Не задан": the row empties and its fields close.
        QVERIFY(commitRelayBindingsCell(config, 9, RelayOutputColumn, 0).isEmpty());
        // Choosing index 0 resets the whole binding to a default RelayBinding, clearing algorithm
        // and object as well.
        QCOMPARE(config.RelayBindings[9], RelayBinding{});
        QCOMPARE(int(relayBindingsGridTraits(config, 9, RelayAlgorithmColumn).kind), int(CellKind::ReadOnly));
        // Rows past the table are nothing.
        QCOMPARE(int(relayBindingsGridTraits(config, 64, RelayOutputColumn).kind), int(CellKind::ReadOnly));
        // Row 64 lies past the 64 bindings (rows 0 to 63); the commit is ignored and reports
        // nothing.
        QVERIFY(commitRelayBindingsCell(config, 64, RelayOutputColumn, 3).isEmpty());
    }

    void timersAndRadioCells()
    {
        // Timer row 5 opens a number field tied to NumericField::Timer, while row 6 is read-only.
        QCOMPARE(int(timersGridTraits(5, 0).kind), int(CellKind::Number));
        QCOMPARE(timersGridTraits(5, 0).numericField, NumericField::Timer);
        QCOMPARE(int(timersGridTraits(6, 0).kind), int(CellKind::ReadOnly));

        Configuration config;
        // Row 79 is radio detector 80; column 0 is the period choice, which starts at index 0.
        const CellTraits period = radioDetectorSettingsTraits(config, 79, 0);
        QCOMPARE(period.choices, radioPeriodCaptions());
        QCOMPARE(period.currentChoice, 0);
        QCOMPARE(int(radioDetectorSettingsTraits(config, 79, 2).kind), int(CellKind::Toggle));
        // Row 80 would be an 81st detector and is read-only.
        QCOMPARE(int(radioDetectorSettingsTraits(config, 80, 0).kind), int(CellKind::ReadOnly));
        commitRadioDetectorSetting(config, 79, 0, 4);
        // Column 2 is a toggle, so the committed value is not looked at: an empty QVariant flips
        // the sound flag on.
        commitRadioDetectorSetting(config, 79, 2, QVariant());
        // Period index 6 has no entry, so zone 1 keeps its default Sec10.
        commitRadioDetectorSetting(config, 0, 0, 6); // no seventh period
        // Period index 4 maps to RadioPeriod::Min5.
        QCOMPARE(config.zone(80).Period, RadioPeriod::Min5);
        QVERIFY(config.zone(80).RadioSoundIndication);
        QVERIFY(!config.zone(80).RadioLightIndication);
        QCOMPARE(config.zone(1).Period, RadioPeriod::Sec10);
        QCOMPARE(radioDetectorSettingsTraits(config, 79, 0).currentChoice, 4);
    }
};

// Runs the slots under a core application, with no GUI application object.
QTEST_GUILESS_MAIN(PageGridsTest)
#include "tst_page_grids.moc"
