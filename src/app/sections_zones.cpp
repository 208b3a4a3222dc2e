// Sections of zones, partitions, users and zone lists.

#include "app/section_parts.h"

#include "editors/partition_editor.h"
#include "editors/text_editor.h"
#include "editors/user_editor.h"
#include "editors/validation.h"
#include "editors/zone_editor.h"
#include "editors/zone_table.h"
#include "model/node_texts.h"

using namespace SectionParts;

ConfigurationSection zonesSection(const ConfigurationView &view, const SectionOptions &options)
{
    const Configuration &c = view.config;
    const GridView table = zoneTableGrid(c);
    const GridView texts = zoneTextsGrid(c);
    QStringList columns;
    for (const QString &header : table.columnHeaders)
        columns << headerText(header);
    columns << QStringLiteral("Разделы") << headerText(texts.columnHeaders.value(0));
    ConfigurationSection s = section(QStringLiteral("zones"), QStringLiteral("Зоны"), QStringLiteral("Зона"), columns);

    // A zone is listed when the fitted modules provide it or when anything
    // of it was set: a type other than "Выключена", a partition, a text. The
    // flags a switched-off zone keeps in the image are not shown by the
    // table either. A comparison lists every zone (options.everyZone).
    const ZoneSet provided = zonesProvided(c.Composition);
    ZoneSet inPartitions;
    for (const Partition &p : c.Partitions)
        inPartitions |= p.Zones;
    for (int z = 1; z <= ZoneCount; ++z) {
        const QString text = withoutTrailingBlanks(texts.cell(z - 1, 0));
        if (!options.everyZone && !provided.contains(z) && c.zone(z).Type == ZoneType::Off && !inPartitions.contains(z)
            && text.isEmpty())
            continue;
        QList<SectionCell> cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << textCell(table.cell(z - 1, column));
        cells << memberCell(partitionsOfZone(c, z)) << displayLineCell(text);
        addRow(s, table.rowHeaders.at(z - 1), nodeTarget(NodeKind::Zone, z), cells);
    }
    return s;
}

ConfigurationSection partitionsSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    const GridView texts = partitionTextsGrid(c);
    ConfigurationSection s = section(QStringLiteral("partitions"), QStringLiteral("Разделы"), QStringLiteral("Раздел"),
                                     {headerText(texts.columnHeaders.value(0)), QStringLiteral("Зоны"),
                                      QStringLiteral("Идентификатор Ademco на раздел")});
    // Listed: partitions with zones, a text, or a user who may operate them.
    const PartitionSet inUse = c.partitionsInUse();
    for (int p = 1; p <= PartitionCount; ++p) {
        const QString text = withoutTrailingBlanks(texts.cell(p - 1, 0));
        const ZoneSet &zones = c.partition(p).Zones;
        if (zones.isEmpty() && text.isEmpty() && !inUse.contains(p))
            continue;
        addRow(s, texts.rowHeaders.at(p - 1), nodeTarget(NodeKind::Partition, p),
               {displayLineCell(text), memberCell(zones), textCell(partitionAccountText(c, p))});
    }
    return s;
}

ConfigurationSection usersSection(const ConfigurationView &view, const SectionOptions &options)
{
    const Configuration &c = view.config;
    const GridView table = usersGrid(c);
    const UserView page = userView(c, 1);
    // Grid columns from 0: password, the seven rights, partitions 1..32, card.
    constexpr int password = UserPasswordColumn - 1;
    constexpr int firstRight = UserFirstRightColumn - 1;
    constexpr int card = UserCardColumn - 1;
    QStringList columns{headerText(table.columnHeaders.value(password))};
    for (const CheckBoxView &right : page.rights)
        columns << right.caption;
    columns << QStringLiteral("Разделы") << headerText(table.columnHeaders.value(card));
    ConfigurationSection s
        = section(QStringLiteral("users"), QStringLiteral("Пользователи"), QStringLiteral("Пользователь"), columns);
    for (int u = 1; u <= UserCount; ++u) {
        const User &user = c.user(u);
        if (!user.exists())
            continue;
        QList<SectionCell> cells{secretCell(table.cell(u - 1, password), options.showPasswords)};
        for (int r = 0; r < UserRightCount; ++r)
            cells << textCell(table.cell(u - 1, firstRight + r));
        cells << memberCell(user.Partitions) << secretCell(table.cell(u - 1, card), options.showPasswords);
        addRow(s, TreeText::user(u), nodeTarget(NodeKind::User, u), cells);
    }
    return s;
}

ConfigurationSection zoneListsSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    ConfigurationSection s = section(QStringLiteral("zoneLists"), QStringLiteral("Списки зон"),
                                     QStringLiteral("Список зон"), {QStringLiteral("Зоны")});
    // Listed: lists with zones (an emptied list keeps its tree node, but
    // the image cannot tell it from one never used).
    for (int l = 1; l <= ZoneListCount; ++l) {
        const ZoneListView page = zoneListView(c, l);
        QList<int> zones;
        for (int z = 0; z < page.zones.size(); ++z)
            if (page.zones.at(z).checked)
                zones << z + 1;
        if (zones.isEmpty())
            continue;
        addRow(s, TreeText::zoneList(l), nodeTarget(NodeKind::ZoneList, l), {memberCell(zones)});
    }
    return s;
}
