// Qt's model tester over the table model of real page grids while the
// installer edits them cell by cell, modules come and go (the shape of a
// member matrix follows them), and whole configurations are taken over and
// dropped: every signal the model sends must describe what it then holds.

#include "app/configuration_comparison.h"
#include "editors/composition_editor.h"
#include "grid/grid_table_model.h"
#include "page_fixture.h"
#include "support/full_sample.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(Page)

namespace {

// One edit a grid lets through at `index`, as its editor would commit it;
// false when the cell takes none without a dialog.
bool editCell(GridTableModel *model, const QModelIndex &index)
{
    const CellTraits cell = model->traits(index.row(), index.column());
    switch (cell.kind) {
    case CellKind::Toggle:
        return model->setData(index, QVariant());
    case CellKind::Choice:
        return !cell.choices.isEmpty() && model->setData(index, (cell.currentChoice + 1) % int(cell.choices.size()));
    case CellKind::Number:
        return model->setData(index, QStringLiteral("2"));
    case CellKind::Text:
        return model->setData(index, QStringLiteral("СКЛАД"));
    case CellKind::Button: // opens a dialog
    case CellKind::ReadOnly:
        return false;
    }
    return false;
}

} // namespace

class GridModelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageGridsStayConsistent_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("gridName");
        QTest::newRow("zone table") << Page::ZoneTable << "zoneTable";
        QTest::newRow("relay algorithms") << Page::Algorithms << "algorithmsTable";
        QTest::newRow("relay outputs") << Page::RelayWork << "relayTable";
        QTest::newRow("users") << Page::Users << "usersTable";
        QTest::newRow("partition matrix") << Page::Partitions << "partitionsMatrix";
        QTest::newRow("keypad matrix") << Page::KeypadsPartitions << "keypadsMatrix";
        QTest::newRow("arming device matrix") << Page::ArmingDevicesPartitions << "armingDevicesMatrix";
    }
    void pageGridsStayConsistent()
    {
        QFETCH(Page, page);
        QFETCH(QString, gridName);
        PageFixture f;
        PageWidget *widget = f.open(page);
        GridTableModel *model = findControl<GridTableView>(widget, gridName)->gridModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(model, &QAbstractItemModel::dataChanged);

        // The installer's edits in the first rows, every kind of cell.
        int edits = 0;
        for (int row = 0; row < qMin(model->rowCount(), 3); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                edits += editCell(model, model->index(row, column)) ? 1 : 0;

        // Modules the matrices list as rows.
        f.workspace.edit([](Configuration &c, NavigationTree &t) {
            for (int address : {2, 5})
                for (ModuleKind kind : {ModuleKind::Keypad, ModuleKind::ArmingDevice})
                    setModulePresent(c, t, kind, address, true);
        });
        f.workspace.edit([](Configuration &c, NavigationTree &t) {
            setModulePresent(c, t, ModuleKind::Keypad, 2, false);
            setModulePresent(c, t, ModuleKind::ArmingDevice, 5, false);
        });

        // A configuration taken over whole, then dropped.
        const std::unique_ptr<LoadedConfiguration> sample = decodeConfiguration(fullSampleImage());
        QVERIFY(sample);
        f.workspace.configuration() = sample->config;
        widget->refresh();
        if (model->rowCount() > 0)
            editCell(model, model->index(model->rowCount() - 1, model->columnCount() - 1));
        f.workspace.configuration() = Configuration{};
        widget->refresh();

        QVERIFY(edits + changes.size() + resets.size() > 0); // the grid did follow the edits
    }

    // A grid whose shape, headers and corner all change: a reset for the
    // shape, header and cell signals within it otherwise.
    void shapeAndHeaderChanges()
    {
        int rows = 2;
        int columns = 3;
        QString mark = QStringLiteral("1");
        GridSource source;
        source.view = [&] {
            GridView v;
            v.corner = QStringLiteral("Угол %1").arg(rows);
            for (int c = 0; c < columns; ++c)
                v.columnHeaders << QStringLiteral("Колонка %1 %2").arg(c).arg(c == 1 ? mark : QString());
            for (int r = 0; r < rows; ++r) {
                v.rowHeaders << QStringLiteral("Строка %1").arg(r + 1);
                QStringList line;
                for (int c = 0; c < columns; ++c)
                    line << (r == c ? mark : QString());
                v.cells << line;
            }
            return v;
        };
        source.traits = [](int, int) { return CellTraits{}; };
        GridTableModel model(source);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);

        mark = QStringLiteral("X");
        model.refresh();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(headers.size(), 1);
        rows = 5;
        model.refresh();
        columns = 1;
        model.refresh();
        rows = 0;
        model.refresh();
        rows = 3;
        columns = 4;
        model.refresh();
        QCOMPARE(resets.size(), 4);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 4);
    }
};

QTEST_MAIN(GridModelsTest)
#include "tst_grid_models.moc"
