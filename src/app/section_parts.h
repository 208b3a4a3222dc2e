#pragma once

// Pieces the section builders share: cells, targets and the texts of number
// sets, and one builder per family of sections.

#include "app/configuration_sections.h"

#include "model/number_set.h"

namespace SectionParts {

// "1–5, 7, 9–12": members in ascending order, runs of three or more joined.
QString numberRanges(const QList<int> &numbers);

SectionCell textCell(const QString &text);
// A zone's or a partition's text: one line of the keypad's display.
SectionCell displayLineCell(const QString &text);
SectionCell memberCell(const QList<int> &members);
template<int N>
SectionCell memberCell(const NumberSet<N> &set)
{
    return memberCell(set.toList());
}
// Members with a name each (events, module kinds): the text lists the names.
SectionCell namedMemberCell(const QList<int> &members, const QStringList &names);
SectionCell secretCell(const QString &text, bool show);

// A check box of a page as a cell.
QString flagText(bool on);
// A grid's header cell on one line: "Задержка\rна вход-\rвыход" ->
// "Задержка на вход-выход".
QString headerText(const QString &header);
// A field caption as a row key: "Время работы, мин:" -> "Время работы, мин".
QString captionKey(const QString &caption);
// Texts padded with blanks to 16 are shown without the padding.
QString withoutTrailingBlanks(const QString &text);

SectionTarget pageTarget(Page page);
SectionTarget nodeTarget(NodeKind kind, int number);
SectionTarget groupTarget(const QString &group);
SectionTarget addressTarget(const QString &group, int address);

ConfigurationSection section(const QString &id, const QString &title, const QString &keyColumn,
                             const QStringList &columns);
void addRow(ConfigurationSection &section, const QString &key, const SectionTarget &target,
            const QList<SectionCell> &cells);

} // namespace SectionParts

// An event list as a cell: the names, "Список пуст" when empty, the events
// as members.
SectionCell eventListSectionCell(const EventList &events);

// The builders, in report order.
ConfigurationSection descriptionSection(const ConfigurationView &view, const SectionOptions &options);
ConfigurationSection compositionSection(const ConfigurationView &view);
ConfigurationSection accessSection(const ConfigurationView &view);
ConfigurationSection zonesSection(const ConfigurationView &view, const SectionOptions &options);
ConfigurationSection partitionsSection(const ConfigurationView &view);
ConfigurationSection usersSection(const ConfigurationView &view, const SectionOptions &options);
ConfigurationSection relaysSection(const ConfigurationView &view);
ConfigurationSection algorithmsSection(const ConfigurationView &view);
ConfigurationSection zoneListsSection(const ConfigurationView &view);
ConfigurationSection generalSection(const ConfigurationView &view);
ConfigurationSection diallerSection(const ConfigurationView &view);
ConfigurationSection radioExpandersSection(const ConfigurationView &view);
ConfigurationSection radioDetectorsSection(const ConfigurationView &view);
ConfigurationSection networkUnitSection(const ConfigurationView &view);
