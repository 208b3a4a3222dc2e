/*
 * Edits the relay algorithms, their event lists and the relay bindings, and builds the two tables
 * and the pages that show them. An algorithm's type decides what else it may hold:
 * setAlgorithmType resets the source and lists to fit, and the source and list cells are editable
 * only for the event-driven types. A binding row is filled in order: choosing an output clears the
 * row, committing an algorithm clears the object number, and the object field is offered only once
 * the bound algorithm has a source. Table cells count rows from 0, the setters from 1.
 */
#include "relay_editor.h"

#include "model/captions.h"
#include "model/event_code.h"
#include "tree_nodes.h"

#include <algorithm>

namespace {
bool validAlgorithm(int n)
{
    return n >= 1 && n <= AlgorithmCount;
}
bool validRow(int r)
{
    return r >= 1 && r <= RelayBindingCount;
}

// Rows count from 1 and are not checked here; every caller has passed validRow first.
RelayBinding &binding(Configuration &config, int row)
{
    return config.RelayBindings[size_t(row - 1)];
}
const RelayBinding &binding(const Configuration &config, int row)
{
    return config.RelayBindings[size_t(row - 1)];
}

// The source kind of the algorithm a row is bound to, None without one.
EventSource rowSource(const Configuration &config, const RelayBinding &b)
{
    // An algorithm number outside 1..AlgorithmCount means the row is bound to nothing, so it has
    // no source.
    return validAlgorithm(b.Algorithm) ? config.algorithm(b.Algorithm).Source : EventSource::None;
}

UserMessage inputError(const QString &text)
{
    return infoMessage(text, QStringLiteral("Ошибка ввода..."));
}

// A committed number field: nullopt for an empty or non-numeric text.
std::optional<int> fieldValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Negative numbers are treated like non-numbers, so the commit leaves the binding as it was.
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

QStringList listLines(const EventList &list)
{
    QStringList lines;
    for (EventCode code : list)
        lines << eventName(code);
    // An empty list still gives the page one line to show.
    if (lines.isEmpty())
        lines << QStringLiteral("Список пуст");
    return lines;
}
} // namespace

void setAlgorithmType(Configuration &config, NavigationTree &tree, int algorithm, AlgorithmType type)
{
    if (!validAlgorithm(algorithm))
        return;
    RelayAlgorithm &a = config.algorithm(algorithm);
    NavigationTree::Node *algorithms = tree.topLevel(NavigationTree::AlgorithmsNode);
    if (type == AlgorithmType::NotUsed) {
        // NotUsed resets the whole algorithm to its defaults and drops its tree node.
        a = RelayAlgorithm{};
        tree.remove(algorithms, TreeText::algorithm(algorithm));
        return;
    }
    tree.ensure(algorithms, TreeText::algorithm(algorithm), Page::Algorithm);
    if (usesEventLists(type)) {
        // Lists survive a change between the event-driven types; coming from
        // any other type they start empty.
        if (!usesEventLists(a.Type)) {
            a.OnEvents.clear();
            a.OffEvents.clear();
        }
        // Every event-driven type starts from the Partition source, even when switching between
        // two of them after another source was chosen.
        a.Source = EventSource::Partition;
    } else {
        a.OnEvents.clear();
        a.OffEvents.clear();
        // Every non-list type except GeneralLight gets the Partition source; GeneralLight gets
        // none.
        a.Source = type == AlgorithmType::GeneralLight ? EventSource::None : EventSource::Partition;
    }
    // The type is stored last because the list check above reads the previous type.
    a.Type = type;
}

bool sourceAllowed(AlgorithmType type, EventSource source)
{
    if (source == EventSource::None)
        return false;
    if (usesEventLists(type))
        return true;
    // Event-driven types take any real source. Siren and PartitionLight take only Partition, and
    // every other type takes none.
    return (type == AlgorithmType::Siren || type == AlgorithmType::PartitionLight) && source == EventSource::Partition;
}

bool setAlgorithmSource(Configuration &config, int algorithm, EventSource source)
{
    if (!validAlgorithm(algorithm) || !sourceAllowed(config.algorithm(algorithm).Type, source))
        return false;
    config.algorithm(algorithm).Source = source;
    return true;
}

QString eventListCellText(const RelayAlgorithm &algorithm, const EventList &list)
{
    if (!usesEventLists(algorithm.Type))
        return QString();
    // Non-list types show an empty cell, so the table does not suggest a list they cannot hold.
    return list.isEmpty() ? QStringLiteral("Пуст") : QStringLiteral("Заполнен");
}

bool algorithmSourceCellEditable(const RelayAlgorithm &algorithm)
{
    return usesEventLists(algorithm.Type);
}
bool algorithmListCellsEditable(const RelayAlgorithm &algorithm)
{
    return usesEventLists(algorithm.Type);
}

GridView algorithmsGrid(const Configuration &config)
{
    GridView grid;
    grid.columnHeaders
        = QStringList{QStringLiteral("\rТип алгоритма"), QStringLiteral("Источник\rсобытий"),
                      QStringLiteral("Сп. событий\rвкл. реле"), QStringLiteral("Сп. событий\rвыкл. реле")};
    for (int n = 1; n <= AlgorithmCount; ++n) {
        const RelayAlgorithm &a = config.algorithm(n);
        grid.rowHeaders << TreeText::algorithm(n);
        grid.cells << QStringList{caption(a.Type), caption(a.Source), eventListCellText(a, a.OnEvents),
                                  eventListCellText(a, a.OffEvents)};
    }
    return grid;
}

AlgorithmView algorithmView(const Configuration &config, int algorithm)
{
    AlgorithmView page;
    page.caption = TreeText::algorithm(algorithm);
    page.typeChoices = {AlgorithmType::ByEventsLatched, AlgorithmType::ByEventsT5,   AlgorithmType::ByEventsT6,
                        AlgorithmType::Siren,           AlgorithmType::GeneralLight, AlgorithmType::PartitionLight};
    page.sourceChoices = {EventSource::Partition, EventSource::ZoneList, EventSource::User};
    page.listMenuEntry = QStringLiteral("Добавить / Удалить ");
    // An invalid number shows a default algorithm instead of failing.
    const RelayAlgorithm a = validAlgorithm(algorithm) ? config.algorithm(algorithm) : RelayAlgorithm{};
    page.type = a.Type;
    page.source = a.Source;
    for (EventSource s : page.sourceChoices)
        page.sourceEnabled << sourceAllowed(a.Type, s);
    page.listsEnabled = usesEventLists(a.Type);
    page.onList = listLines(a.OnEvents);
    page.offList = listLines(a.OffEvents);
    return page;
}

int EventListView::checkedCount() const
{
    return int(std::count(checked.cbegin(), checked.cend(), true));
}

std::optional<UserMessage> EventListView::toggle(int index)
{
    if (index < 0 || index >= checked.size())
        return std::nullopt;
    // Checking a 33rd event is refused with a message. Unchecking is always allowed, so a full
    // list can still be edited.
    if (!checked.at(index) && checkedCount() >= MaxEventListLength)
        return eventListFullMessage();
    checked[index] = !checked.at(index);
    return std::nullopt;
}

EventList EventListView::checkedEvents() const
{
    EventList events;
    const auto &catalogue = eventCatalogue();
    // Events come out in catalogue order, not in the order they were checked. An index outside
    // either list is skipped.
    for (int i = 0; i < catalogue.size() && i < checked.size(); ++i)
        if (checked.at(i))
            events << catalogue.at(i).Code;
    return events;
}

UserMessage eventListFullMessage()
{
    return inputError(QStringLiteral("В списке не может быть больше 32 событий."));
}

std::optional<EventListView> openEventListDialog(const Configuration &config, EventListTarget target, int algorithm)
{
    EventListView dialog;
    dialog.target = target;
    EventList stored;
    // The dialler's exclusion list belongs to no algorithm, so the algorithm argument is ignored
    // for it.
    if (target == EventListTarget::DiallerExclusion) {
        dialog.title = QStringLiteral("Сп. событий искл.передачу");
        stored = config.Dialler.ExcludedEvents;
    } else {
        // A list dialog opens only for an event-driven algorithm; for any other type there is
        // nothing to show.
        if (!validAlgorithm(algorithm) || !usesEventLists(config.algorithm(algorithm).Type))
            return std::nullopt;
        dialog.algorithm = algorithm;
        const bool on = target == EventListTarget::AlgorithmOn;
        dialog.title = TreeText::algorithm(algorithm) + QStringLiteral(": ")
                       + (on ? QStringLiteral("Сп. событий ВКЛ реле") : QStringLiteral("Сп. событий ВЫКЛ реле"));
        stored = on ? config.algorithm(algorithm).OnEvents : config.algorithm(algorithm).OffEvents;
    }
    // names and checked run parallel to the catalogue, so one catalogue index addresses both.
    for (const EventCatalogueEntry &e : eventCatalogue()) {
        dialog.names << e.Name;
        dialog.checked << false;
    }
    // A stored list never exceeds 32; should one, only its first 32 events
    // (catalogue order) are offered checked, so saving stays within the image.
    int marked = 0;
    for (EventCode code : sortedByCatalogue(stored)) {
        if (marked == MaxEventListLength)
            break;
        dialog.checked[eventCatalogueIndex(code)] = true;
        ++marked;
    }
    return dialog;
}

void saveEventListDialog(Configuration &config, const EventListView &dialog)
{
    EventList events = dialog.checkedEvents();
    // checkedEvents keeps catalogue order, so a cut keeps the first 32 events in that order.
    if (events.size() > MaxEventListLength)
        events.resize(MaxEventListLength);
    if (dialog.target == EventListTarget::DiallerExclusion) {
        config.Dialler.ExcludedEvents = events;
        return;
    }
    // The algorithm may have changed type since the dialog opened.
    if (!validAlgorithm(dialog.algorithm) || !usesEventLists(config.algorithm(dialog.algorithm).Type))
        return;
    RelayAlgorithm &a = config.algorithm(dialog.algorithm);
    (dialog.target == EventListTarget::AlgorithmOn ? a.OnEvents : a.OffEvents) = events;
}

QStringList relayOutputChoices()
{
    // Position 0 is the caption of the unset output. Position i above 0 stands for
    // allRelayOutputs()[i - 1], the mapping that the table's traits and commit both use.
    QStringList choices{relayOutputCaption(RelayOutput{})};
    for (const RelayOutput &o : allRelayOutputs())
        choices << relayOutputCaption(o);
    return choices;
}

void chooseRelayOutput(Configuration &config, int row, const RelayOutput &output)
{
    if (!validRow(row))
        return;
    RelayBinding &b = binding(config, row);
    // Any output choice clears the row's algorithm and object. An output not in the list leaves
    // the row unset.
    b = RelayBinding{};
    if (allRelayOutputs().contains(output))
        b.Output = output;
}

bool relayAlgorithmFieldAvailable(const Configuration &config, int row)
{
    // The algorithm field appears only once the row has a relay output.
    return validRow(row) && binding(config, row).Output.isSet();
}

bool relayObjectFieldAvailable(const Configuration &config, int row)
{
    // The object field needs a bound algorithm that has a source, so a GeneralLight binding never
    // gets one.
    return relayAlgorithmFieldAvailable(config, row) && rowSource(config, binding(config, row)) != EventSource::None;
}

QString relayAlgorithmFieldCaption()
{
    return QStringLiteral("  Алгоритм:");
}

QString relayObjectFieldCaption(const Configuration &config, int row)
{
    if (!validRow(row))
        return QString();
    // The caption names the bound algorithm's source kind, with the same leading blanks as the
    // algorithm field's caption.
    return QStringLiteral("  ") + caption(rowSource(config, binding(config, row))) + QStringLiteral(":");
}

UserMessages commitRelayAlgorithm(Configuration &config, int row, const QString &text)
{
    if (!relayAlgorithmFieldAvailable(config, row))
        return {};
    const std::optional<int> value = fieldValue(text);
    if (!value)
        return {};
    // 0 passes and unbinds the row, because validAlgorithm rejects it; only numbers above 16 get a
    // message.
    if (*value > AlgorithmCount)
        return {inputError(QStringLiteral("Алгоритм не может быть больше 16"))};
    RelayBinding &b = binding(config, row);
    b.Algorithm = *value;
    // A new algorithm may have another source kind, so the object number is cleared even when the
    // same number is committed again.
    b.SourceNumber = 0;
    return {};
}

void openRelayObjectField(Configuration &config, int row)
{
    // An empty object field starts at 1 when it is opened.
    if (relayObjectFieldAvailable(config, row) && binding(config, row).SourceNumber == 0)
        binding(config, row).SourceNumber = 1;
}

UserMessages commitRelayObject(Configuration &config, int row, const QString &text)
{
    if (!relayObjectFieldAvailable(config, row))
        return {};
    const std::optional<int> value = fieldValue(text);
    if (!value)
        return {};
    RelayBinding &b = binding(config, row);
    const EventSource source = rowSource(config, b);
    // Partition and zone-list numbers above 32 are refused with a message naming the source kind.
    if (source != EventSource::User && *value > PartitionCount)
        return {inputError(caption(source) + QStringLiteral(" не может быть больше 32"))};
    if (*value > UserCount)
        return {}; // the field's key filter keeps users below 100
    b.SourceNumber = *value;
    return {};
}

QString relayAlgorithmCellText(const RelayBinding &b)
{
    return validAlgorithm(b.Algorithm) ? TreeText::algorithm(b.Algorithm) : QString();
}

QString relayObjectCellText(const Configuration &config, const RelayBinding &b)
{
    const EventSource source = rowSource(config, b);
    // An object number of 0 reads as no object, so the cell stays empty.
    if (source == EventSource::None || b.SourceNumber == 0)
        return QString();
    return caption(source) + QLatin1Char(' ') + QString::number(b.SourceNumber);
}

QString relayStatusText(const Configuration &config, const NavigationTree &tree, const RelayBinding &b)
{
    // A row shows a status only once its object cell has text, which rules out object number 0 in
    // the lookups below.
    if (relayObjectCellText(config, b).isEmpty())
        return QString();
    const int n = b.SourceNumber;
    switch (rowSource(config, b)) {
    case EventSource::Partition: {
        // A partition counts as set while the tree holds its node.
        const bool set = tree.topLevel(NavigationTree::PartitionsNode)->child(TreeText::partition(n));
        return set ? QStringLiteral("Раздел задан") : QStringLiteral("Раздел пуст");
    }
    case EventSource::ZoneList: {
        // Every list keeps its node, so the node cannot tell: a list is set
        // while it holds a zone.
        const bool set = n <= ZoneListCount && !config.ZoneLists[size_t(n - 1)].isEmpty();
        return set ? QStringLiteral("Список зон задан") : QStringLiteral("Список зон пуст");
    }
    case EventSource::User: {
        // A user counts as present while the tree holds its node.
        const bool set = tree.topLevel(NavigationTree::UsersNode)->child(TreeText::user(n));
        return set ? QStringLiteral("Пользователь есть") : QStringLiteral("Пользователя нет");
    }
    case EventSource::None:
        break;
    }
    return QString();
}

GridView relayBindingsGrid(const Configuration &config, const NavigationTree &tree)
{
    GridView grid;
    grid.columnHeaders = QStringList{QStringLiteral("Реле"), QStringLiteral("Алгоритм"), QStringLiteral("Объект"),
                                     QStringLiteral("Состояние")};
    for (int r = 1; r <= RelayBindingCount; ++r) {
        const RelayBinding &b = binding(config, r);
        grid.rowHeaders << QString::number(r);
        // A row without a relay shows nothing beyond "Не задан".
        if (!b.Output.isSet()) {
            grid.cells << QStringList{relayOutputCaption(b.Output), QString(), QString(), QString()};
            continue;
        }
        grid.cells << QStringList{relayOutputCaption(b.Output), relayAlgorithmCellText(b),
                                  relayObjectCellText(config, b), relayStatusText(config, tree, b)};
    }
    return grid;
}

CellTraits algorithmsGridTraits(const Configuration &config, int row, int column)
{
    CellTraits t;
    // Rows count from 0; rows past the last algorithm keep default, non-editable traits.
    if (!validAlgorithm(row + 1))
        return t;
    const RelayAlgorithm &a = config.algorithm(row + 1);
    switch (column) {
    case AlgorithmTypeColumn:
        t.kind = CellKind::Choice;
        t.choices = algorithmTypeCaptions();
        // The type list is indexed by enum value, so the current choice is the type itself, and
        // the commit casts the choice back.
        t.currentChoice = int(a.Type);
        break;
    case AlgorithmSourceColumn:
        if (!algorithmSourceCellEditable(a))
            break;
        t.kind = CellKind::Choice;
        // The None entry is dropped, so list position p stands for source value p + 1;
        // commitAlgorithmsGridChoice adds the 1 back.
        t.choices = eventSourceCaptions().mid(1);
        t.currentChoice = int(a.Source) - 1;
        break;
    case AlgorithmOnListColumn:
    case AlgorithmOffListColumn:
        if (algorithmListCellsEditable(a))
            t.kind = CellKind::Button;
        break;
    default:
        break;
    }
    return t;
}

void commitAlgorithmsGridChoice(Configuration &config, NavigationTree &tree, int row, int column, int choice)
{
    const int n = row + 1;
    if (!validAlgorithm(n))
        return;
    if (column == AlgorithmTypeColumn && choice >= 0 && choice < AlgorithmTypeCount)
        setAlgorithmType(config, tree, n, AlgorithmType(choice));
    else if (column == AlgorithmSourceColumn && choice >= 0 && choice < 3)
        setAlgorithmSource(config, n, EventSource(choice + 1));
}

std::optional<EventListTarget> algorithmsGridListTarget(int column)
{
    if (column == AlgorithmOnListColumn)
        return EventListTarget::AlgorithmOn;
    if (column == AlgorithmOffListColumn)
        return EventListTarget::AlgorithmOff;
    return std::nullopt;
}

CellTraits relayBindingsGridTraits(const Configuration &config, int row, int column)
{
    CellTraits t;
    const int r = row + 1;
    if (!validRow(r))
        return t;
    const RelayBinding &b = binding(config, r);
    switch (column) {
    case RelayOutputColumn:
        t.kind = CellKind::Choice;
        t.choices = relayOutputChoices();
        // The output's list position is shifted by one for the unset entry at position 0.
        t.currentChoice = b.Output.isSet() ? int(allRelayOutputs().indexOf(b.Output)) + 1 : 0;
        break;
    case RelayAlgorithmColumn:
        if (!relayAlgorithmFieldAvailable(config, r))
            break;
        t.kind = CellKind::Number;
        // Both number cells take the RelayUserNumber key filter, while the range messages come
        // from the commits.
        t.numericField = NumericField::RelayUserNumber;
        t.editCaption = relayAlgorithmFieldCaption();
        t.editText = validAlgorithm(b.Algorithm) ? QString::number(b.Algorithm) : QString();
        break;
    case RelayObjectColumn:
        if (!relayObjectFieldAvailable(config, r))
            break;
        t.kind = CellKind::Number;
        t.numericField = NumericField::RelayUserNumber;
        t.editCaption = relayObjectFieldCaption(config, r);
        // Object number 0 shows as an empty field.
        t.editText = b.SourceNumber > 0 ? QString::number(b.SourceNumber) : QString();
        break;
    default:
        break;
    }
    return t;
}

UserMessages commitRelayBindingsCell(Configuration &config, int row, int column, const QVariant &value)
{
    const int r = row + 1;
    if (!validRow(r))
        return {};
    switch (column) {
    case RelayOutputColumn: {
        const int choice = value.toInt();
        const QList<RelayOutput> outputs = allRelayOutputs();
        // Choice 0 clears the row; a choice beyond the output list is ignored.
        if (choice == 0)
            chooseRelayOutput(config, r, RelayOutput{});
        else if (choice > 0 && choice <= outputs.size())
            chooseRelayOutput(config, r, outputs.at(choice - 1));
        return {};
    }
    case RelayAlgorithmColumn:
        return commitRelayAlgorithm(config, r, value.toString());
    case RelayObjectColumn:
        return commitRelayObject(config, r, value.toString());
    default:
        return {};
    }
}
