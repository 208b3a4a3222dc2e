/*
 * Builds the sections of the configuration report and maps any row back to a node of the
 * navigation tree. The SectionParts helpers make cells (plain, one-line, member lists, masked
 * secrets), sections and rows, which the individual section builders assemble.
 * configurationSections calls fourteen builders in a fixed order, and that order is the order of
 * the report. sectionTargetNode resolves a row's SectionTarget to the closest node that exists,
 * falling back to a parent, a top-level node or the root when the exact node is missing.
 */
#include "app/configuration_sections.h"

#include "app/section_parts.h"

#include "model/node_texts.h"

namespace SectionParts {

// Runs of three or more consecutive numbers collapse to "first–last" with an en dash, and shorter
// runs are listed one by one. For example, {1,2,3,5,6,9}: i=0 extends j to 2 and gives "1–3"; i=3
// reaches j=4 (only two numbers) and gives "5" and "6"; i=5 gives "9". The result is "1–3, 5, 6,
// 9". An empty list gives an empty string.
QString numberRanges(const QList<int> &numbers)
{
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
            ++j;
        // j - i >= 2 means at least three numbers in the run; a pair such as 5, 6 stays as two
        // entries.
        if (j - i >= 2) {
            parts << QString::number(numbers.at(i)) + QChar(0x2013) + QString::number(numbers.at(j));
        } else {
            for (qsizetype k = i; k <= j; ++k)
                parts << QString::number(numbers.at(k));
        }
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

SectionCell textCell(const QString &text)
{
    SectionCell cell;
    cell.text = text;
    return cell;
}

SectionCell displayLineCell(const QString &text)
{
    SectionCell cell = textCell(text);
    cell.oneLine = true;
    return cell;
}

SectionCell memberCell(const QList<int> &members)
{
    SectionCell cell;
    // The text is for display and the raw numbers stay in members alongside it.
    cell.text = numberRanges(members);
    cell.members = members;
    return cell;
}

SectionCell namedMemberCell(const QList<int> &members, const QStringList &names)
{
    SectionCell cell;
    cell.text = names.join(QStringLiteral(", "));
    cell.members = members;
    cell.memberTexts = names;
    return cell;
}

SectionCell secretCell(const QString &text, bool show)
{
    SectionCell cell;
    // Masked as "****" unless show is set; an empty value stays empty, so the mask appears only
    // over a value that exists. The cell is marked secret either way.
    cell.text = show || text.isEmpty() ? text : QStringLiteral("****");
    cell.secret = true;
    return cell;
}

QString flagText(bool on)
{
    return on ? QStringLiteral("Включено") : QStringLiteral("Выключено");
}

QString headerText(const QString &header)
{
    QString out;
    // A header may be split over lines with '\r'. Each piece is trimmed, empty pieces are dropped,
    // and the pieces are joined with a blank, except after a piece ending in '-'. That way
    // "Вход-\rной" becomes "Вход-ной" rather than "Вход- ной".
    for (const QString &part : header.split(QLatin1Char('\r'))) {
        const QString line = part.trimmed();
        if (line.isEmpty())
            continue;
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('-')))
            out += QLatin1Char(' ');
        out += line;
    }
    return out;
}

QString captionKey(const QString &caption)
{
    QString key = caption.trimmed();
    // Only one trailing colon is removed, after trimming: "Адрес: " becomes "Адрес".
    if (key.endsWith(QLatin1Char(':')))
        key.chop(1);
    return key;
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    // Only trailing spaces are cut; leading blanks and other whitespace such as tabs are kept.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

SectionTarget pageTarget(Page page)
{
    // The fields not set here keep their defaults, so the target is matched by page alone.
    SectionTarget target;
    target.page = page;
    return target;
}

SectionTarget nodeTarget(NodeKind kind, int number)
{
    SectionTarget target;
    target.kind = kind;
    target.number = number;
    return target;
}

SectionTarget groupTarget(const QString &group)
{
    SectionTarget target;
    target.kind = NodeKind::ModuleGroup;
    target.group = group;
    return target;
}

SectionTarget addressTarget(const QString &group, int address)
{
    SectionTarget target;
    target.kind = NodeKind::ModuleAddress;
    target.number = address;
    target.group = group;
    return target;
}

ConfigurationSection section(const QString &id, const QString &title, const QString &keyColumn,
                             const QStringList &columns)
{
    ConfigurationSection s;
    s.id = id;
    s.title = title;
    s.keyColumn = keyColumn;
    s.columns = columns;
    return s;
}

void addRow(ConfigurationSection &section, const QString &key, const SectionTarget &target,
            const QList<SectionCell> &cells)
{
    // Rows keep the order of the calls, and that order is the order they print in.
    section.rows.append(SectionRow{key, target, cells});
}

} // namespace SectionParts

QList<ConfigurationSection> configurationSections(const ConfigurationView &view, const SectionOptions &options)
{
    // The description section is built first; the report takes it out by its id and prints it as
    // lines above the tables.
    return {descriptionSection(view, options),
            compositionSection(view),
            accessSection(view),
            zonesSection(view, options),
            partitionsSection(view),
            usersSection(view, options),
            relaysSection(view),
            algorithmsSection(view),
            zoneListsSection(view),
            generalSection(view),
            diallerSection(view),
            radioExpandersSection(view),
            radioDetectorsSection(view),
            networkUnitSection(view)};
}

namespace {

using Node = NavigationTree::Node;

// Depth-first, in preorder: the node itself is tested before its children, and the first match
// found is returned.
const Node *findInSubtree(const Node *node, const auto &matches)
{
    if (matches(*node))
        return node;
    for (const auto &child : node->children)
        if (const Node *found = findInSubtree(child.get(), matches))
            return found;
    return nullptr;
}

const Node *topLevel(const NavigationTree &tree, NavigationTree::TopLevel which)
{
    return tree.topLevel(which);
}

// Where a row of each kind lives, and what stands for it when its own node
// is missing.
NavigationTree::TopLevel homeOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Partition:
        return NavigationTree::PartitionsNode;
    case NodeKind::ZoneList:
        return NavigationTree::ZoneListsNode;
    case NodeKind::User:
        return NavigationTree::UsersNode;
    case NodeKind::Algorithm:
        return NavigationTree::AlgorithmsNode;
    case NodeKind::Zone:
        return NavigationTree::ZonesNode;
    default:
        return NavigationTree::CompositionNode;
    }
}

// Pages reached through the composition pages' buttons rather than a node
// of their own.
bool compositionChainPage(Page page)
{
    switch (page) {
    case Page::Composition:
    case Page::CompositionArming:
    case Page::CompositionDialler:
    case Page::NetworkUnit:
    case Page::NetworkUnitTcp:
    case Page::AddressableDetectors:
    case Page::RadioDetectors:
    case Page::RadioDetectorSettings:
    case Page::RadioRouters:
        return true;
    default:
        return false;
    }
}

} // namespace

const NavigationTree::Node *sectionTargetNode(const NavigationTree &tree, const SectionTarget &target)
{
    switch (target.kind) {
    case NodeKind::Fixed: {
        // A Fixed target with Page::Nothing skips every search and resolves to the root.
        if (target.page != Page::Nothing) {
            // The fixed nodes first: "Разделы" rather than a partition below a keypad.
            for (const auto &child : tree.root()->children)
                if (child->page == target.page)
                    return child.get();
            if (tree.root()->page == target.page)
                return tree.root();
            // After the top-level children and the root, the whole tree is searched depth-first
            // for a node showing the page.
            if (const Node *found = findInSubtree(tree.root(), [&](const Node &n) { return n.page == target.page; }))
                return found;
            // These pages have no node of their own, so their rows lead to the composition node.
            if (compositionChainPage(target.page))
                return topLevel(tree, NavigationTree::CompositionNode);
        }
        return tree.root();
    }
    case NodeKind::ModuleGroup:
    case NodeKind::ModuleAddress: {
        const Node *composition = topLevel(tree, NavigationTree::CompositionNode);
        const Node *group = composition->child(target.group);
        // A group that is not in the tree falls back to the composition node, and an address that
        // is not found falls back to its group.
        if (!group)
            return composition;
        if (target.kind == NodeKind::ModuleGroup)
            return group;
        const Node *address = group->child(TreeText::address(target.number));
        return address ? address : group;
    }
    case NodeKind::Zone: {
        // A zone is shown below the partitions and zone lists that hold it.
        const auto isZone = [&](const Node &n) { return n.kind == NodeKind::Zone && n.number == target.number; };
        // Partitions are searched before zone lists, so a zone held by both resolves under its
        // partition. With neither, the zones node itself is returned.
        for (auto which : {NavigationTree::PartitionsNode, NavigationTree::ZoneListsNode})
            if (const Node *found = findInSubtree(topLevel(tree, which), isZone))
                return found;
        return topLevel(tree, NavigationTree::ZonesNode);
    }
    default: {
        const Node *home = topLevel(tree, homeOf(target.kind));
        // Only the direct children of the home node are compared, by kind and number; no match
        // returns the home node itself.
        for (const auto &child : home->children)
            if (child->kind == target.kind && child->number == target.number)
                return child.get();
        return home;
    }
    }
}
