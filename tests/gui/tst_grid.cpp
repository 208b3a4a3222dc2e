// The grid every page shows: the table model's change signals, the cell
// editors by kind and when they commit, headers and what a screen reader
// hears. A small grid stands in for a page.

#include "editors/key_filters.h"
#include "find_control.h"
#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <set>

namespace {

// Columns of the sample grid.
enum Column {
    // The order matches the column headers in Sample::view() and the cases in Sample::traits() and
    // Sample::commit(); ColumnCount is the number of columns, seven.
    MarkColumn,
    TypeColumn,
    TimerColumn,
    TextColumn,
    PasswordColumn,
    ListColumn,
    AlgorithmColumn,
    ColumnCount
};

// A type cell commits the index into this list, Sample::types stores it and view() shows
// Types.at(index), so only 0 to 2 are valid; setData with 7 is refused in flagsFollowTraits.
const QStringList Types
    = {QStringLiteral("Немедленной тревоги"), QStringLiteral("Пожарная"), QStringLiteral("Выключена")};

// A page's data in miniature: rows of a mark, a type, a timer, a text, a
// password, a list cell and an algorithm number. Row `lockedRow` is
// read-only throughout.
struct Sample {
    // Only the first `rows` entries are shown; the lists are filled for 50 rows, so rows may be
    // raised to 50 but no further without growing them.
    int rows = 4;
    // traits() returns a default CellTraits for this row, which the cases treat as read-only; -1
    // makes every row editable.
    int lockedRow = 3;
    QList<bool> marks;
    QList<int> types;
    QStringList timers;
    QStringList texts;
    QStringList passwords;
    QList<int> algorithms;
    // Lines of the corner text are separated by \r; the grid's accessible name for the corner
    // joins them with spaces, "* Разд * ГН-2 *".
    QString corner = QStringLiteral("* Разд\r*\rГН-2 *");
    // Every commit call in order, as row, column and value; the cases read it to see whether,
    // where and with what the grid committed.
    QList<std::tuple<int, int, QVariant>> commits;

    Sample()
    {
        // Timers start at the row plus 5, so row 0 shows "5" and row 2 shows "7"; odd rows get
        // algorithm 5 and even rows 0, which view() shows as "Не задан".
        for (int row = 0; row < 50; ++row) {
            marks.append(false);
            types.append(0);
            timers.append(QString::number(row + 5));
            texts.append(QStringLiteral("ДОМ"));
            passwords.append(QString());
            algorithms.append(row % 2 ? 5 : 0);
        }
    }

    // Builds a full snapshot on each call; the grid's refresh compares the new snapshot with the
    // one it holds, and the refresh cases check which signals follow from the difference.
    GridView view() const
    {
        GridView v;
        v.corner = corner;
        v.columnHeaders = {QStringLiteral("\r1"),
                           QStringLiteral("\rТип зоны"),
                           QStringLiteral("Задержка\rна вход-\rвыход"),
                           QStringLiteral("Текстовое описание"),
                           QStringLiteral("\rПароль"),
                           QStringLiteral("Сп. событий\rвкл. реле"),
                           QStringLiteral("\rАлгоритм")};
        v.headerRowHeight = 48;
        for (int row = 0; row < rows; ++row) {
            v.rowHeaders.append(QStringLiteral("Зона ") + QString::number(row + 1));
            // The mark cell text comes from memberMark; the toggle cases expect "X" for a set mark
            // and an empty text otherwise.
            v.cells.append({memberMark(marks.at(row)), Types.at(types.at(row)), timers.at(row), texts.at(row),
                            passwords.at(row), QStringLiteral("Пуст"),
                            algorithms.at(row) ? QStringLiteral("Алгоритм %1").arg(algorithms.at(row))
                                               : QStringLiteral("Не задан")});
        }
        return v;
    }

    CellTraits traits(int row, int column) const
    {
        // A default CellTraits is returned unchanged for the locked row, and the cases expect such
        // a cell to open no editor and refuse setData.
        CellTraits t;
        if (row == lockedRow)
            return t;
        switch (column) {
        case MarkColumn:
            t.kind = CellKind::Toggle;
            break;
        case TypeColumn:
            t.kind = CellKind::Choice;
            t.choices = Types;
            // currentChoice is the stored index, so the drop-down opens on the row's type; a type
            // change therefore alters both the text and the traits of one cell.
            t.currentChoice = types.at(row);
            break;
        case TimerColumn:
            t.kind = CellKind::Number;
            t.numericField = NumericField::Timer;
            break;
        case TextColumn:
            t.kind = CellKind::Text;
            // The description field caps the text length and filters its characters; the case
            // expects the field to hold the 16 letters it sets and to refuse a 17th.
            t.maxLength = DescriptionTextLength;
            t.textFilter = TextFilter::Description;
            break;
        case PasswordColumn:
            t.kind = CellKind::Number;
            t.numericField = NumericField::UserPassword;
            // With commitAtLength 4 the password commits as soon as its fourth digit is typed, and
            // also when it is emptied.
            t.commitAtLength = 4;
            break;
        case ListColumn:
            t.kind = CellKind::Button;
            break;
        case AlgorithmColumn:
            t.kind = CellKind::Number;
            t.numericField = NumericField::RelayUserNumber;
            // editText gives the field its starting text: "5" rather than "Алгоритм 5", and empty
            // where no algorithm is set.
            t.editText = algorithms.at(row) ? QString::number(algorithms.at(row)) : QString();
            t.editCaption = QStringLiteral("  Алгоритм:");
            break;
        }
        return t;
    }

    // Records every call first, then applies it: a toggle ignores the value and flips the mark,
    // the type stores an index, and the list column has no case, so a button cell changes no data.
    void commit(int row, int column, const QVariant &value)
    {
        commits.append({row, column, value});
        switch (column) {
        case MarkColumn:
            marks[row] = !marks.at(row);
            break;
        case TypeColumn:
            types[row] = value.toInt();
            break;
        case TimerColumn:
            timers[row] = value.toString();
            break;
        case TextColumn:
            texts[row] = value.toString();
            break;
        case PasswordColumn:
            passwords[row] = value.toString();
            break;
        case AlgorithmColumn:
            // An empty or non-numeric text converts to 0, which view() shows as "Не задан".
            algorithms[row] = value.toString().toInt();
            break;
        }
    }

    // All three callbacks capture this, so the Sample must outlive any view built on it; init()
    // assigns sample_ in place, which keeps the captured address valid from case to case.
    GridSource source()
    {
        return {[this] { return view(); }, [this](int r, int c) { return traits(r, c); },
                [this](int r, int c, const QVariant &v) { commit(r, c, v); }};
    }
};

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// Expands each dataChanged range from top-left to bottom-right into single cells; e.g. a range
// (2,0)-(2,3) gives four cells, so signalling a whole row where only columns 0 and 3 changed would
// fail the comparison, while the set hides repeats and how ranges are batched.
Cells cellsOf(const QSignalSpy &spy)
{
    Cells cells;
    for (const QList<QVariant> &args : spy) {
        const auto from = args.at(0).value<QModelIndex>();
        const auto to = args.at(1).value<QModelIndex>();
        for (int row = from.row(); row <= to.row(); ++row)
            for (int column = from.column(); column <= to.column(); ++column)
                cells.insert({row, column});
    }
    return cells;
}

// Types any text, Cyrillic included (QTest::keyClicks takes Latin-1 only).
void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as a key click with Key_unknown and the character as its text, so the
    // editor reacts only to the text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Lets Cells be the type of a QTest data column.
Q_DECLARE_METATYPE(Cells)

class GridTest : public QObject
{
    Q_OBJECT

    Sample sample_;
    // Recreated in init() for each case and destroyed in cleanup().
    std::unique_ptr<GridTableView> view_;

    GridTableView &view() { return *view_; }
    QModelIndex at(int row, int column) { return view().model()->index(row, column); }
    // visualRect is in viewport coordinates, which is why click() sends the press to the viewport.
    QPoint centre(int row, int column) { return view().visualRect(at(row, column)).center(); }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // Presses at the cell's centre, so the cell must be at least partly visible for the click
        // to land on it.
        QTest::mouseClick(view().viewport(), Qt::LeftButton, modifiers, centre(row, column));
    }
    template<typename T>
    T *openEditor()
    {
        // The delegate's open editor cast to T; null when no editor is open or it is of another
        // type.
        return qobject_cast<T *>(view().gridDelegate()->openEditor());
    }
    // Clicks the cell, then waits for the field to take the focus, because QTest key clicks go to
    // the field and would be lost before then; returns null if the editor is not a line edit or
    // never gets the focus.
    QLineEdit *openField(int row, int column)
    {
        click(row, column);
        QLineEdit *field = openEditor<QLineEdit>();
        // The field takes the keys once it has the focus.
        if (field && !QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }))
            return nullptr;
        return field;
    }

private Q_SLOTS:
    // Runs before each case: a fresh Sample and a shown, active view, so clicks, key presses and
    // focus reach it.
    void init()
    {
        sample_ = Sample();
        view_ = std::make_unique<GridTableView>(QStringLiteral("sampleGrid"), sample_.source());
        view_->resize(900, 400);
        view_->show();
        QVERIFY(QTest::qWaitForWindowActive(view_.get()));
        view_->setFocus();
    }
    // Destroys the view after each case, before the next init() replaces the Sample it captured.
    void cleanup() { view_.reset(); }

    void headersAndReadableTexts()
    {
        GridTableModel *model = view().gridModel();
        QCOMPARE(model->headerData(TimerColumn, Qt::Horizontal).toString(),
                 QStringLiteral("Задержка\rна вход-\rвыход"));
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("Зона 3"));
        QCOMPARE(model->headerData(0, Qt::Horizontal, GridTableModel::CornerRole).toString(), sample_.corner);
        // A screen reader hears each header as one line, hyphenated words whole.
        QCOMPARE(model->headerData(TimerColumn, Qt::Horizontal, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Задержка на вход-выход"));
        // A \r after a hyphen joins the lines with no space and any other \r becomes a space, as
        // this example shows.
        QCOMPARE(GridTableModel::readableText(QStringLiteral("Исклю-\rчение\rзон")), QStringLiteral("Исклю-чение зон"));
        // The accessible description of a cell is its row header, a comma and its column header.
        QCOMPARE(model->data(at(1, TypeColumn), Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Зона 2, Тип зоны"));
        // The page's 48 pixels, or more where the three bold lines, each a
        // third of the row apart, would overlap in 48.
        QFont bold = view().font();
        bold.setBold(true);
        // Expected header height: the larger of 48 and three bold lines of 4 px more each; e.g. a
        // bold line height of 16 gives 3 * 20 = 60, taller than 48.
        const int line = QFontMetrics(bold).height();
        QCOMPARE(view().horizontalHeader()->height(), qMax(48, 3 * (line + 4)));
        QVERIFY(view().horizontalHeader()->height() / 3 >= line);
        QCOMPARE(view().objectName(), QStringLiteral("sampleGrid"));
        QCOMPARE(view().accessibleName(), QStringLiteral("sampleGrid"));
        // The corner button is found under the grid's name followed by "Corner".
        auto *corner = findControl<QAbstractButton>(&view(), "sampleGridCorner");
        QVERIFY(corner);
        QCOMPARE(corner->accessibleName(), QStringLiteral("* Разд * ГН-2 *"));
    }

    // What a screen reader finds through the accessibility tree.
    void accessibleTable()
    {
        QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(&view());
        QVERIFY(grid);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("sampleGrid"));
        QAccessibleTableInterface *table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), sample_.rows);
        QCOMPARE(table->columnCount(), int(ColumnCount));
        // The header cells read as one line each.
        QStringList columnHeaders;
        QStringList rowHeaders;
        // Collects header names by role from every child of the accessible grid; value() returns
        // an empty string for a missing header, so an absent header fails the comparison instead
        // of crashing.
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface *child = grid->child(i);
            if (child->role() == QAccessible::ColumnHeader)
                columnHeaders.append(child->text(QAccessible::Name));
            else if (child->role() == QAccessible::RowHeader)
                rowHeaders.append(child->text(QAccessible::Name));
        }
        QCOMPARE(columnHeaders.value(TimerColumn), QStringLiteral("Задержка на вход-выход"));
        QCOMPARE(columnHeaders.value(ListColumn), QStringLiteral("Сп. событий вкл. реле"));
        QCOMPARE(rowHeaders.value(2), QStringLiteral("Зона 3"));
        // Row 1 is odd, so its algorithm is 5 and the cell's accessible name is the shown text
        // "Алгоритм 5".
        QAccessibleInterface *cell = table->cellAt(1, AlgorithmColumn);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Алгоритм 5"));
    }

    void flagsFollowTraits()
    {
        GridTableModel *model = view().gridModel();
        // The button cell is editable because its tool button is opened as an editor; the mark
        // cell is not, since a toggle opens no editor.
        QVERIFY(model->flags(at(0, TimerColumn)) & Qt::ItemIsEditable);
        QVERIFY(model->flags(at(0, ListColumn)) & Qt::ItemIsEditable);
        QVERIFY(!(model->flags(at(0, MarkColumn)) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(at(sample_.lockedRow, TimerColumn)) & Qt::ItemIsEditable));
        QVERIFY(!model->setData(at(sample_.lockedRow, TimerColumn), QStringLiteral("7")));
        // Index 7 lies outside the three types, so setData refuses it.
        QVERIFY(!model->setData(at(0, TypeColumn), 7)); // no such choice
        // Neither refused setData reached Sample::commit.
        QVERIFY(sample_.commits.isEmpty());
    }

    // After a change the model signals exactly the cells whose text or
    // traits changed.
    void refreshSignalsChangedCellsOnly_data()
    {
        QTest::addColumn<std::function<void(Sample &)>>("change");
        QTest::addColumn<Cells>("changed");
        using Change = std::function<void(Sample &)>;
        QTest::newRow("nothing") << Change([](Sample &) {}) << Cells{};
        QTest::newRow("one cell") << Change([](Sample &s) { s.marks[1] = true; }) << Cells{{1, MarkColumn}};
        QTest::newRow("two cells apart in one row") << Change([](Sample &s) {
            s.marks[2] = true;
            s.texts[2] = QStringLiteral("ЛЕС");
        }) << Cells{{2, MarkColumn}, {2, TextColumn}};
        QTest::newRow("cells in different rows") << Change([](Sample &s) {
            s.timers[0] = QStringLiteral("9");
            s.timers[2] = QStringLiteral("9");
        }) << Cells{{0, TimerColumn}, {2, TimerColumn}};
        // Moving the lock from row 3 to row 1 changes the traits of every cell in both rows, 2 * 7
        // = 14 cells, though no text changes.
        QTest::newRow("traits only: a row becomes read-only") << Change([](Sample &s) { s.lockedRow = 1; }) << [] {
            Cells cells;
            for (int column = 0; column < ColumnCount; ++column)
                cells.insert({{1, column}, {3, column}});
            return cells;
        }();
        // Type 0 to 1 changes the cell's text and its currentChoice; the cell must be signalled,
        // and no other.
        QTest::newRow("choice traits and text together")
            << Change([](Sample &s) { s.types[0] = 1; }) << Cells{{0, TypeColumn}};
    }
    void refreshSignalsChangedCellsOnly()
    {
        QFETCH(std::function<void(Sample &)>, change);
        QFETCH(Cells, changed);
        GridTableModel *model = view().gridModel();
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        // The change is made on the Sample directly, and refresh() pulls the new snapshot from it.
        change(sample_);
        view().refresh();
        QCOMPARE(cellsOf(dataChanged), changed);
        // The shape is the same, so a reset would mean the model signalled more than the changed
        // cells.
        QCOMPARE(reset.count(), 0);
        // Each signalled cell must already show the new snapshot's text.
        for (const auto &[row, column] : changed)
            QCOMPARE(model->data(at(row, column)).toString(), sample_.view().cell(row, column));
    }

    void refreshSignalsHeadersCornerAndShape()
    {
        GridTableModel *model = view().gridModel();
        QSignalSpy headers(model, &QAbstractItemModel::headerDataChanged);
        QSignalSpy corner(model, &GridTableModel::cornerTextChanged);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        // A new corner text raises cornerTextChanged only; headerDataChanged stays silent and the
        // corner button's accessible name follows.
        sample_.corner = QStringLiteral("* Разд\r*\rГН-8 *");
        view().refresh();
        QCOMPARE(corner.count(), 1);
        QCOMPARE(headers.count(), 0);
        QCOMPARE(findControl<QAbstractButton>(&view(), "sampleGridCorner")->accessibleName(),
                 QStringLiteral("* Разд * ГН-8 *"));

        // Going from 4 to 5 rows changes the shape, which gives one reset and no dataChanged.
        sample_.rows = 5;
        view().refresh();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(dataChanged.count(), 0);
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->headerData(4, Qt::Vertical).toString(), QStringLiteral("Зона 5"));
    }

    // An edit elsewhere keeps the selection and an open editor with what
    // the installer has typed so far.
    void refreshKeepsSelectionAndOpenEditor()
    {
        // Row 1's timer field is open with "12" typed and not committed while other cells change.
        QLineEdit *field = openField(1, TimerColumn);
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("12"));
        sample_.marks[0] = true;
        sample_.timers[2] = QStringLiteral("77");
        // The refresh changes a mark and another row's timer; the open field, its text, the
        // current cell and the selection must all survive it, and nothing is committed.
        view().refresh();
        QCOMPARE(openEditor<QLineEdit>(), field);
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(view().currentIndex(), at(1, TimerColumn));
        QVERIFY(view().selectionModel()->isSelected(at(1, TimerColumn)));
        QVERIFY(sample_.commits.isEmpty());
    }

    void toggle_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("bySpace");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("flipped");
        // Columns: the row, whether Space or a click is used, the click's modifiers and whether
        // the mark should flip.
        QTest::newRow("click") << 0 << false << Qt::KeyboardModifiers() << true;
        QTest::newRow("space") << 1 << true << Qt::KeyboardModifiers() << true;
        // A Shift click extends the selection and leaves the mark as it was.
        QTest::newRow("shift click selects only") << 0 << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        // Row 3 is the locked row, so neither a click nor Space flips it.
        QTest::newRow("click on a read-only cell") << 3 << false << Qt::KeyboardModifiers() << false;
        QTest::newRow("space on a read-only cell") << 3 << true << Qt::KeyboardModifiers() << false;
    }
    void toggle()
    {
        QFETCH(int, row);
        QFETCH(bool, bySpace);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, flipped);
        if (bySpace) {
            // Space acts on the current cell, so the cell is made current before the key is sent
            // to the view.
            view().setCurrentIndex(at(row, MarkColumn));
            QTest::keyClick(&view(), Qt::Key_Space);
        } else {
            click(row, MarkColumn, modifiers);
        }
        QCOMPARE(sample_.commits.size(), flipped ? 1 : 0);
        if (flipped) {
            // A toggle commits an empty QVariant, and Sample::commit flips the mark, which then
            // shows "X".
            QCOMPARE(sample_.commits.at(0), std::make_tuple(row, int(MarkColumn), QVariant()));
            QCOMPARE(view().gridModel()->data(at(row, MarkColumn)).toString(), QStringLiteral("X"));
        }
        QVERIFY(!view().gridDelegate()->openEditor()); // a toggle has no editor
    }

    void toggleTwiceByTwoClicks()
    {
        click(2, MarkColumn);
        click(2, MarkColumn);
        QCOMPARE(sample_.commits.size(), 2);
        // Two clicks give two commits, and the mark is back to off with an empty text.
        QCOMPARE(view().gridModel()->data(at(2, MarkColumn)).toString(), QString());
    }

    void dropDownCommitsTheChosenIndex()
    {
        click(1, TypeColumn);
        auto *combo = openEditor<QComboBox>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 3);
        // Row 1 has type 0, so the combo opens on index 0 through currentChoice.
        QCOMPARE(combo->currentIndex(), 0);
        QTRY_VERIFY(combo->view()->isVisible()); // the list opens at once
        // Two Down keys go from index 0 to 2; Return commits 2 as an int, shown as "Выключена".
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        QTRY_COMPARE(sample_.commits.size(), 1);
        QCOMPARE(sample_.commits.at(0), std::make_tuple(1, int(TypeColumn), QVariant(2)));
        QCOMPARE(view().gridModel()->data(at(1, TypeColumn)).toString(), QStringLiteral("Выключена"));
        QTRY_VERIFY(!view().gridDelegate()->openEditor());
    }

    void dropDownClosedWithoutChoiceChangesNothing()
    {
        click(1, TypeColumn);
        auto *combo = openEditor<QComboBox>();
        QVERIFY(combo);
        QTRY_VERIFY(combo->view()->isVisible());
        QTest::keyClick(combo->view(), Qt::Key_Down);
        // Escape closes the list after a move without choosing; hideEditors() closes anything left
        // open, and no commit may follow either step.
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QTRY_VERIFY(!view().gridDelegate()->openEditor());
        view().hideEditors();
        QVERIFY(sample_.commits.isEmpty());
    }

    // The number field judges the whole text as it would become: keys typed
    // anywhere and pastes; what it refuses leaves the field as it was.
    void numberFieldFilters_data()
    {
        // Columns: the text set first, the cursor position, what is typed or pasted, and the text
        // expected; a value starting with \x01 is pasted, without that mark.
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // "3" and "0" make "30"; the next "0" would make 300, above 255, so it is refused and "30"
        // stays.
        QTest::newRow("third digit over 255 refused") << "" << 0 << "300"
                                                      << "30";
        // "3" before "55" would make 355 and is refused, while "2" makes 255, which is allowed.
        QTest::newRow("digit before the text over 255 refused") << "55" << 0 << "3"
                                                                << "55";
        QTest::newRow("digit before the text") << "55" << 0 << "2"
                                               << "255";
        QTest::newRow("letter refused") << "1" << 1 << "F"
                                        << "1";
        // A lone 0 turns into 1 as it is typed, not when the field is left.
        QTest::newRow("zero becomes one at once") << "" << 0 << "0"
                                                  << "1";
        // Pasting "4a" after "12" would give "124a", so the whole paste is refused and "12" stays.
        QTest::newRow("paste of a bad text refused") << "12" << 2
                                                     << "\x01"
                                                        "4a"
                                                     << "12";
        // Pasting "25" after "1" gives "125", within range.
        QTest::newRow("paste of a good text") << "1" << 1
                                              << "\x01"
                                                 "25"
                                              << "125";
    }
    void numberFieldFilters()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit *field = openField(0, TimerColumn);
        QVERIFY(field);
        field->setText(start);
        field->setCursorPosition(cursor);
        // The \x01 mark chooses a paste: the clipboard gets the rest of the text, which is pasted
        // at the cursor.
        if (typed.startsWith(u'\x01')) {
            QApplication::clipboard()->setText(typed.mid(1));
            field->paste();
        } else {
            QTest::keyClicks(field, typed);
        }
        QCOMPARE(field->text(), shown);
    }

    void numberFieldCommits_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("focus moves to another cell") << "click";
        QTest::newRow("enter") << "enter";
        QTest::newRow("the grid scrolls") << "scroll";
        QTest::newRow("page change") << "hide";
    }
    void numberFieldCommits()
    {
        QFETCH(QString, how);
        // Fifty rows give the vertical scroll bar a range for the "scroll" row.
        sample_.rows = 50; // room to scroll
        view().refresh();
        QLineEdit *field = openField(0, TimerColumn);
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("42"));
        // Typing alone commits nothing; only the way of leaving chosen by the row does.
        QVERIFY(sample_.commits.isEmpty());
        // Four ways of leaving: a click on another cell, Enter, a scroll by 3 and hideEditors();
        // each must commit "42" as a string and close the field.
        if (how == u"click")
            click(1, MarkColumn);
        else if (how == u"enter")
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == u"scroll")
            view().verticalScrollBar()->setValue(view().verticalScrollBar()->value() + 3);
        else
            view().hideEditors();
        QTRY_VERIFY(!sample_.commits.isEmpty());
        QCOMPARE(sample_.commits.at(0), std::make_tuple(0, int(TimerColumn), QVariant(QStringLiteral("42"))));
        QCOMPARE(view().gridModel()->data(at(0, TimerColumn)).toString(), QStringLiteral("42"));
        QTRY_VERIFY(!view().gridDelegate()->openEditor());
        QTRY_VERIFY(!field->isVisible());
    }

    // An empty timer has no value yet; Enter and Tab commit it all the same
    // (the page makes it 1), as leaving the cell does.
    void emptiedNumberFieldCommits_data()
    {
        // The key is kept as an int in the data column; Enter keeps the timer cell current, Tab
        // moves to the text column.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("enter") << int(Qt::Key_Return) << int(TimerColumn);
        QTest::newRow("tab") << int(Qt::Key_Tab) << int(TextColumn);
    }
    void emptiedNumberFieldCommits()
    {
        QFETCH(int, key);
        QFETCH(int, nextColumn);
        QLineEdit *field = openField(0, TimerColumn);
        QVERIFY(field);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString());
        // The empty field has no acceptable input, yet the key still commits the empty string.
        QVERIFY(!field->hasAcceptableInput());
        QTest::keyClick(field, Qt::Key(key));
        QCOMPARE(sample_.commits.size(), 1);
        QCOMPARE(std::get<2>(sample_.commits.at(0)).toString(), QString());
        QCOMPARE(view().currentIndex(), at(0, nextColumn));
    }

    // Opening a field and closing it without typing commits nothing, and "1" typed then dropped
    // with Escape commits nothing either.
    void unchangedOrEscapedFieldCommitsNothing()
    {
        QLineEdit *field = openField(0, TimerColumn);
        QVERIFY(field);
        view().hideEditors();
        field = openField(1, TimerColumn);
        QVERIFY(field);
        QTest::keyClicks(field, QStringLiteral("1"));
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!view().gridDelegate()->openEditor());
        QVERIFY(sample_.commits.isEmpty());
    }

    void typedKeyOpensTheField()
    {
        view().setCurrentIndex(at(2, TimerColumn));
        // A digit typed on a current cell opens its field with that digit as the whole text,
        // replacing the "7" the cell showed.
        QTest::keyClick(&view(), Qt::Key_9);
        auto *field = openEditor<QLineEdit>();
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("9"));
    }

    void descriptionTextIsUpperCasedAndWarnsOnLatin()
    {
        QSignalSpy refused(view().gridDelegate(), &GridDelegate::inputRefused);
        QLineEdit *field = openField(0, TextColumn);
        QVERIFY(field);
        // Typing at position 0 puts the letters before "ДОМ", upper-cased, which gives "ЛЕС ДОМ".
        field->setCursorPosition(0);
        typeText(field, QStringLiteral("лес "));
        QCOMPARE(field->text(), QStringLiteral("ЛЕС ДОМ"));
        // Each Latin letter is refused, leaving the text as it was and raising inputRefused once,
        // with the cell's index and the message.
        QTest::keyClicks(field, QStringLiteral("ab"));
        QCOMPARE(field->text(), QStringLiteral("ЛЕС ДОМ"));
        QTRY_COMPARE(refused.count(), 2);
        QCOMPARE(refused.at(0).at(0).value<QModelIndex>(), at(0, TextColumn));
        QCOMPARE(refused.at(0).at(1).value<UserMessage>().text, QStringLiteral("Текст должен быть на русском языке."));
        // The field is filled with 16 letters, and one more is refused.
        field->setText(QStringLiteral("АБВГДЕЖЗИЙКЛМНОП"));
        typeText(field, QStringLiteral("Р"));
        QCOMPARE(field->text(), QStringLiteral("АБВГДЕЖЗИЙКЛМНОП"));
    }

    void passwordCommitsAtFourCharactersAndMovesDown()
    {
        QLineEdit *field = openField(1, PasswordColumn);
        QVERIFY(field);
        // Three digits commit nothing; the fourth commits "1234" and makes the cell below current.
        QTest::keyClicks(field, QStringLiteral("123"));
        QVERIFY(sample_.commits.isEmpty());
        QTest::keyClicks(field, QStringLiteral("4"));
        QCOMPARE(sample_.commits.size(), 1);
        QCOMPARE(sample_.commits.at(0), std::make_tuple(1, int(PasswordColumn), QVariant(QStringLiteral("1234"))));
        QCOMPARE(view().currentIndex(), at(2, PasswordColumn));
        QTRY_VERIFY(!view().gridDelegate()->openEditor());

        // Emptying a password commits too (the page deletes the user).
        field = openField(1, PasswordColumn);
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("1234"));
        field->end(false);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(sample_.commits.size(), 2);
        QCOMPARE(std::get<2>(sample_.commits.at(1)).toString(), QString());
    }

    void buttonCellEmitsButtonClicked()
    {
        // A click opens a "..." tool button inside the cell, and clicking it emits buttonClicked
        // with the cell's index; Space on a current button cell emits it directly; neither
        // commits.
        QSignalSpy clicked(view().gridDelegate(), &GridDelegate::buttonClicked);
        click(0, ListColumn);
        auto *button = openEditor<QToolButton>();
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("..."));
        QVERIFY(view().visualRect(at(0, ListColumn)).contains(button->geometry()));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), at(0, ListColumn));
        QTRY_VERIFY(!view().gridDelegate()->openEditor());

        view().setFocus();
        view().setCurrentIndex(at(2, ListColumn));
        QTest::keyClick(&view(), Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.at(1).at(0).value<QModelIndex>(), at(2, ListColumn));
        QVERIFY(sample_.commits.isEmpty());
    }

    // The relay table's number field opens on the number, not the cell's
    // text, with its caption before it.
    void numberFieldWithEditTextAndCaption()
    {
        QSignalSpy opened(view().gridDelegate(), &GridDelegate::editorOpened);
        QLineEdit *field = openField(1, AlgorithmColumn);
        QVERIFY(field);
        QTRY_COMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<QModelIndex>(), at(1, AlgorithmColumn));
        // The field opens on editText, "5", not on the shown text; its accessible name is the
        // caption without the leading spaces, and the caption label is narrower than the field.
        QCOMPARE(field->text(), QStringLiteral("5"));
        QCOMPARE(field->accessibleName(), QStringLiteral("Алгоритм:"));
        auto *caption = field->findChild<QLabel *>();
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("  Алгоритм:"));
        QVERIFY(field->width() > caption->width());
        field->selectAll();
        // Only "12" of "123" is kept; Enter commits it and the cell then shows "Алгоритм 12".
        QTest::keyClicks(field, QStringLiteral("123"));
        QCOMPARE(field->text(), QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(sample_.commits.size(), 1);
        QCOMPARE(sample_.commits.at(0), std::make_tuple(1, int(AlgorithmColumn), QVariant(QStringLiteral("12"))));
        QCOMPARE(view().gridModel()->data(at(1, AlgorithmColumn)).toString(), QStringLiteral("Алгоритм 12"));
    }

    // A click on a cell cut off at the grid's edge brings it into view
    // before its editor opens, so no later scroll closes the editor.
    void partlyVisibleCellScrollsBeforeItsEditorOpens()
    {
        // The width stops 40 px past the start of the timer column, counting the row header, so
        // that cell is cut off at the right edge.
        view().resize(view().columnViewportPosition(TimerColumn) + view().verticalHeader()->width() + 40, 300);
        QTRY_VERIFY(view().horizontalScrollBar()->maximum() > 0);
        const QRect before = view().visualRect(at(0, TimerColumn));
        QVERIFY(!view().viewport()->rect().contains(before));
        // The click lands 10 px into the visible part; the cell must be fully in view right after
        // it, and its editor open.
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, QPoint(before.left() + 10, before.center().y()));
        QVERIFY(view().viewport()->rect().contains(view().visualRect(at(0, TimerColumn))));
        QVERIFY(openEditor<QLineEdit>());
    }

    // Each line of a cell: trimmed, bold, centred; the first 2 px below the
    // top, the next a third of the row height lower.
    void cellTextDrawingRule()
    {
        // A 60 px cell; the text has blanks around the first line and a \r before the second.
        const QRect rect(10, 20, 120, 60);
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            // The row height passed is 60, so the second line starts a third of it, 20 px, below
            // the first.
            GridDelegate::paintCellText(&painter, rect, QStringLiteral("   ШШ  \rШШШШ"), rect.height());
        }
        // The ink of each line: its rows and columns.
        const auto inkIn = [&image](int top, int bottom) {
            QRect ink;
            for (int y = top; y < bottom; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        const int lineHeight = QFontMetrics(QFont()).height();
        // The first line is looked for in the cell's top 20 px and the second from there to the
        // cell's bottom.
        const QRect first = inkIn(rect.top(), rect.top() + 20);
        const QRect second = inkIn(rect.top() + 20, rect.bottom());
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        // The first line's ink starts at least 2 px below the cell's top and within half a line of
        // that point.
        QVERIFY(first.top() >= rect.top() + 2);
        QVERIFY(first.top() < rect.top() + 2 + lineHeight / 2);
        QVERIFY(second.top() >= rect.top() + 2 + rect.height() / 3);
        QVERIFY(second.top() < rect.top() + 2 + rect.height() / 3 + lineHeight / 2);
        // Centred, the blanks trimmed: both lines share their middle.
        QVERIFY(qAbs(first.center().x() - rect.center().x()) <= 2);
        QVERIFY(qAbs(second.center().x() - rect.center().x()) <= 2);
        // Four letters against two must be more than half as wide again.
        QVERIFY(second.width() > first.width() * 3 / 2);

        // Bold: thicker strokes than the same text drawn plain.
        QImage plain(200, 120, QImage::Format_RGB32);
        plain.fill(Qt::white);
        {
            QPainter painter(&plain);
            painter.setPen(Qt::black);
            // The plain reference uses the painter's default font with no bold.
            painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("ШШ"));
        }
        const auto inkPixels = [](const QImage &img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += qGray(img.pixel(x, y)) < 128;
            return n;
        };
        int firstInk = 0;
        // Counts the dark pixels in the rows of the first line only.
        for (int y = first.top(); y <= first.bottom(); ++y)
            for (int x = 0; x < image.width(); ++x)
                firstInk += qGray(image.pixel(x, y)) < 128;
        // More ink than the same text drawn plain means the line was drawn bold.
        QVERIFY(firstInk > inkPixels(plain));
    }

    // Tab and Shift+Tab go from cell to cell and leave the grid past its
    // last or before its first cell, to the fields around it; Ctrl+Tab and
    // Ctrl+Shift+Tab leave it from any cell.
    void tabLeavesTheGridAtItsEnds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("modifiers");
        // "before" and "after" are the line edits placed around the grid; "grid" means the focus
        // stays in it.
        QTest::addColumn<QString>("focus"); // "before", "after" or "grid"
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("tab to the next cell") << 0 << 0 << none << "grid" << 0 << 1;
        // Tab from the last column goes on to column 0 of the next row.
        QTest::newRow("tab to the next row") << 1 << int(AlgorithmColumn) << none << "grid" << 2 << 0;
        // Row 3 is the last of the four rows, so Tab from its last cell leaves the grid and the
        // current cell stays put.
        QTest::newRow("tab past the last cell")
            << 3 << int(AlgorithmColumn) << none << "after" << 3 << int(AlgorithmColumn);
        QTest::newRow("shift+tab to the row before") << 1 << 0 << shift << "grid" << 0 << int(AlgorithmColumn);
        QTest::newRow("shift+tab before the first cell") << 0 << 0 << shift << "before" << 0 << 0;
        // Ctrl+Tab leaves from a middle cell and the current cell is unchanged.
        QTest::newRow("ctrl+tab from the middle") << 1 << 2 << ctrl << "after" << 1 << 2;
        QTest::newRow("ctrl+shift+tab from the middle") << 1 << 2 << (ctrl | shift) << "before" << 1 << 2;
    }
    void tabLeavesTheGridAtItsEnds()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, modifiers);
        QFETCH(QString, focus);
        // A separate window with a line edit above and below a second grid built on the same
        // Sample.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *before = new QLineEdit(&window);
        auto *grid = new GridTableView(QStringLiteral("focusGrid"), sample_.source(), &window);
        auto *after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        window.resize(900, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTRY_VERIFY(grid->hasFocus());
        // The key goes to whichever widget has the focus, as a real key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        QWidget *expected = focus == u"before"  ? static_cast<QWidget *>(before)
                            : focus == u"after" ? static_cast<QWidget *>(after)
                                                : grid;
        QTRY_COMPARE(QApplication::focusWidget(), expected);
        // QTEST compares with the row's "nextRow" and "nextColumn" columns.
        QTEST(grid->currentIndex().row(), "nextRow");
        QTEST(grid->currentIndex().column(), "nextColumn");
    }

    // Tab in the last cell's open field commits it and leaves the grid
    // instead of opening the first cell's editor.
    void tabOutOfTheLastFieldLeavesTheGrid()
    {
        // With no locked row the last row is editable, so F2 can open its field.
        sample_.lockedRow = -1;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *grid = new GridTableView(QStringLiteral("focusGrid"), sample_.source(), &window);
        auto *after = new QLineEdit(&window);
        layout->addWidget(grid);
        layout->addWidget(after);
        window.resize(900, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QModelIndex last = grid->model()->index(sample_.rows - 1, AlgorithmColumn);
        grid->setFocus();
        grid->setCurrentIndex(last);
        QTest::keyClick(grid, Qt::Key_F2);
        auto *field = qobject_cast<QLineEdit *>(grid->gridDelegate()->openEditor());
        QVERIFY(field);
        QTRY_COMPARE(QApplication::focusWidget(), field);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("7"));
        // Tab commits "7" and moves the focus to the line edit below; no editor is left open and
        // the current cell stays the last one.
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), after);
        QCOMPARE(sample_.commits.size(), 1);
        QCOMPARE(sample_.commits.first(),
                 std::make_tuple(sample_.rows - 1, int(AlgorithmColumn), QVariant(QStringLiteral("7"))));
        QVERIFY(!grid->gridDelegate()->openEditor());
        QCOMPARE(grid->currentIndex(), last);
    }

    void readOnlyCellOpensNoEditor()
    {
        // Each column that opens an editor when unlocked is tried on the locked row; the mark
        // column is left out because a toggle opens none anyway.
        for (int column : {TypeColumn, TimerColumn, TextColumn, ListColumn}) {
            click(sample_.lockedRow, column);
            QVERIFY2(!view().gridDelegate()->openEditor(), qPrintable(QString::number(column)));
        }
    }
};

// QTEST_MAIN creates the application and runs every slot, with init() and cleanup() around each.
QTEST_MAIN(GridTest)
#include "tst_grid.moc"
