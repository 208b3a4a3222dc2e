// Sections of the relay table and the relay algorithms.

#include "app/section_parts.h"

#include "editors/relay_editor.h"
#include "model/event_code.h"

using namespace SectionParts;

namespace {

// An event list as the algorithm's page lists it ("Список пуст" when
// empty), with the events as members so a comparison names them.
SectionCell eventListCell(const EventList &events, const QStringList &pageLines)
{
    // Codes and names are kept in step, so member i is named by name i and a comparison matches
    // events by code.
    QList<int> codes;
    QStringList names;
    for (EventCode code : events) {
        codes << int(code);
        names << eventName(code);
    }
    SectionCell cell = namedMemberCell(codes, names);
    // The text is replaced by the page's own lines joined with ", ". The cell then reads as the
    // page shows it, while the members still come from the stored events.
    cell.text = pageLines.join(QStringLiteral(", "));
    return cell;
}

} // namespace

// The event lists of one algorithm, for the dialler's list too.
SectionCell eventListSectionCell(const EventList &events)
{
    // Builds the page lines from the event names itself, using the single line "Список пуст" for
    // an empty list.
    QStringList names;
    for (EventCode code : events)
        names << eventName(code);
    return eventListCell(events, names.isEmpty() ? QStringList{QStringLiteral("Список пуст")} : names);
}

ConfigurationSection relaysSection(const ConfigurationView &view)
{
    const GridView grid = relayBindingsGrid(view.config, view.tree);
    ConfigurationSection s = section(QStringLiteral("relays"), QStringLiteral("Работа реле"), QStringLiteral("Строка"),
                                     grid.columnHeaders);
    // Rows whose relay is "Не задан" are unused.
    for (int r = 0; r < grid.rowCount(); ++r) {
        // Looks up the binding at the same index r, so grid rows are taken to line up one to one
        // with RelayBindings.
        if (!view.config.RelayBindings[size_t(r)].Output.isSet())
            continue;
        QList<SectionCell> cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << textCell(grid.cell(r, column));
        addRow(s, QStringLiteral("Строка ") + grid.rowHeaders.at(r), pageTarget(Page::RelayWork), cells);
    }
    return s;
}

ConfigurationSection algorithmsSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    const GridView grid = algorithmsGrid(c);
    QStringList columns;
    for (const QString &header : grid.columnHeaders)
        columns << headerText(header);
    ConfigurationSection s = section(QStringLiteral("algorithms"), QStringLiteral("Алгоритмы работы реле"),
                                     QStringLiteral("Алгоритм"), columns);
    // Algorithms are numbered from 1 and grid rows from 0, hence n - 1 for every grid lookup.
    for (int n = 1; n <= AlgorithmCount; ++n) {
        const RelayAlgorithm &a = c.algorithm(n);
        if (a.Type == AlgorithmType::NotUsed)
            continue;
        QList<SectionCell> cells{textCell(grid.cell(n - 1, AlgorithmTypeColumn)),
                                 textCell(grid.cell(n - 1, AlgorithmSourceColumn))};
        if (usesEventLists(a.Type)) {
            const AlgorithmView page = algorithmView(c, n);
            cells << eventListCell(a.OnEvents, page.onList) << eventListCell(a.OffEvents, page.offList);
        } else {
            // Types without event lists still get two empty cells, so the row keeps the same four
            // cells as rows with lists.
            cells << textCell(QString()) << textCell(QString());
        }
        addRow(s, grid.rowHeaders.at(n - 1), nodeTarget(NodeKind::Algorithm, n), cells);
    }
    return s;
}
