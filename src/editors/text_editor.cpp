/*
 * Reads and edits the text descriptions of partitions and zones, and builds the two one-column
 * tables that show them. Every entry point checks the number against 1..PartitionCount or
 * 1..ZoneCount. An out-of-range number gives an empty text, no change, or empty cell traits. A
 * typed key goes through filterTextKey and applyKey. A whole text goes through
 * checkDescriptionText and padDescriptionText before it is stored.
 */
#include "text_editor.h"

#include "key_filters.h"
#include "member_cells.h"
#include "tree_nodes.h"

namespace {
// Returns a pointer into the configuration so callers can edit the stored text in place. It is
// null for an out-of-range number, which every caller treats as "change nothing". Any target other
// than Partition is read as a zone.
QString *textOf(Configuration &config, TextTarget target, int number)
{
    if (target == TextTarget::Partition)
        return number >= 1 && number <= PartitionCount ? &config.partition(number).Text : nullptr;
    return number >= 1 && number <= ZoneCount ? &config.zone(number).Text : nullptr;
}

GridView textsGrid(const Configuration &config, TextTarget target, int count)
{
    GridView grid;
    grid.columnHeaders << QStringLiteral("Текстовое описание");
    for (int n = 1; n <= count; ++n) {
        grid.rowHeaders << (target == TextTarget::Partition ? TreeText::partition(n) : TreeText::zone(n));
        grid.cells << QStringList{descriptionText(config, target, n)};
    }
    return grid;
}
} // namespace

QString descriptionText(const Configuration &config, TextTarget target, int number)
{
    if (target == TextTarget::Partition)
        return number >= 1 && number <= PartitionCount ? config.partition(number).Text : QString();
    return number >= 1 && number <= ZoneCount ? config.zone(number).Text : QString();
}

std::optional<UserMessage> typeDescriptionKey(Configuration &config, TextTarget target, int number, QChar key)
{
    QString *text = textOf(config, target, number);
    if (!text)
        return std::nullopt;
    // The key is applied only when the filter accepts it. The filter's message is returned in
    // every case, so a refused key can report why.
    const TextKeyResult result = filterTextKey(*text, key);
    if (result.accepted)
        *text = applyKey(*text, result.key);
    return result.message;
}

bool setDescriptionText(Configuration &config, TextTarget target, int number, const QString &text)
{
    QString *stored = textOf(config, target, number);
    const TextCheck check = checkDescriptionText(text);
    // The number and the text are both checked before anything is written, so a refused call
    // leaves the stored text exactly as it was.
    if (!stored || check.state != TextState::Acceptable)
        return false;
    *stored = padDescriptionText(check.text);
    return true;
}

CellTraits descriptionCellTraits(const Configuration &config, TextTarget target, int number)
{
    const bool valid = target == TextTarget::Partition ? number >= 1 && number <= PartitionCount
                                                       : number >= 1 && number <= ZoneCount;
    if (!valid)
        return {};
    CellTraits traits = textCell(DescriptionTextLength);
    traits.textFilter = TextFilter::Description;
    // The cell opens on the text without the blanks that pad it to 16, so the
    // installer can type on at its end.
    QString text = descriptionText(config, target, number);
    // All trailing blanks are stripped, including any the installer typed. For example, "ДВЕРЬ"
    // padded to 16 characters opens as the 5-character "ДВЕРЬ".
    while (text.endsWith(u' '))
        text.chop(1);
    traits.editText = text;
    return traits;
}

void padDescriptionTexts(Configuration &config)
{
    // Runs over every partition and every zone, not only the ones that were edited.
    for (Partition &p : config.Partitions)
        p.Text = padDescriptionText(p.Text);
    for (Zone &z : config.Zones)
        z.Text = padDescriptionText(z.Text);
}

GridView partitionTextsGrid(const Configuration &config)
{
    return textsGrid(config, TextTarget::Partition, PartitionCount);
}

GridView zoneTextsGrid(const Configuration &config)
{
    return textsGrid(config, TextTarget::Zone, ZoneCount);
}
