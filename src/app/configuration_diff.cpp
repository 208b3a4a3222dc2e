#include "app/configuration_diff.h"

#include "app/object_description.h"
#include "editors/image_decoder.h"
#include "model/image_encoder.h"

#include <QHash>

#include <array>

namespace {

// Sections whose rows are feminine in Russian: "Зона 5: добавлена",
// "Строка 3: удалена".
bool feminineRows(const QString &sectionId)
{
    return sectionId == QLatin1String("zones") || sectionId == QLatin1String("relays");
}

QString addedText(const QString &sectionId)
{
    return feminineRows(sectionId) ? QStringLiteral("добавлена") : QStringLiteral("добавлен");
}

QString removedText(const QString &sectionId)
{
    return feminineRows(sectionId) ? QStringLiteral("удалена") : QStringLiteral("удалён");
}

// "Тип зоны" -> "тип зоны"; an abbreviation ("ГН-4.2") keeps its case.
QString columnInText(const QString &column)
{
    if (column.size() >= 2 && column.at(1).isUpper())
        return column;
    QString out = column;
    if (!out.isEmpty())
        out[0] = out.at(0).toLower();
    return out;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString arrow()
{
    return QStringLiteral(" \u2192 ");
}

// "+7 +8 −12", or with names "+"Тревога в зоне" −"Пожар в зоне"".
QString memberChange(const SectionCell &before, const SectionCell &after)
{
    const QList<int> &old = *before.members;
    const QList<int> &now = *after.members;
    const auto name = [](const SectionCell &cell, int i) {
        const QString number = QString::number(cell.members->at(i));
        return i < cell.memberTexts.size() ? quoted(cell.memberTexts.at(i)) : number;
    };
    QStringList parts;
    for (int i = 0; i < now.size(); ++i)
        if (!old.contains(now.at(i)))
            parts << QLatin1Char('+') + name(after, i);
    for (int i = 0; i < old.size(); ++i)
        if (!now.contains(old.at(i)))
            parts << QChar(0x2212) + name(before, i);
    return parts.join(QLatin1Char(' '));
}

bool sameMembers(const QList<int> &a, const QList<int> &b)
{
    if (a.size() != b.size())
        return false;
    for (int k : a)
        if (!b.contains(k))
            return false;
    return true;
}

// What changed in one cell, after "<key>: "; empty when nothing did.
QString cellChange(const QString &column, bool onlyColumn, const SectionCell &before, const SectionCell &after)
{
    const QString head = onlyColumn ? QString() : columnInText(column) + QLatin1Char(' ');
    if (before.secret || after.secret) {
        if (before.text == after.text)
            return QString();
        return head + QStringLiteral("изменён");
    }
    if (before.members && after.members && !sameMembers(*before.members, *after.members))
        return head + memberChange(before, after);
    if (before.text == after.text)
        return QString();
    return head + quoted(before.text) + arrow() + quoted(after.text);
}

// Keys of both sides in one order: the builders emit rows in a fixed order,
// so a row of one side goes after the row that precedes it there.
QStringList unitedKeys(const ConfigurationSection &before, const ConfigurationSection &after)
{
    QStringList keys;
    for (const SectionRow &row : before.rows)
        keys << row.key;
    qsizetype at = 0;
    for (const SectionRow &row : after.rows) {
        const qsizetype found = keys.indexOf(row.key);
        if (found >= 0) {
            at = found + 1;
        } else {
            keys.insert(at, row.key);
            ++at;
        }
    }
    return keys;
}

void compareSection(const ConfigurationSection &before, const ConfigurationSection &after,
                    QList<ConfigurationDifference> &out)
{
    QHash<QString, const SectionRow *> old, now;
    for (const SectionRow &row : before.rows)
        old.insert(row.key, &row);
    for (const SectionRow &row : after.rows)
        now.insert(row.key, &row);
    const auto add = [&](const SectionTarget &target, const QString &text) {
        out.append(ConfigurationDifference{after.id, after.title, text, target});
    };
    // A parameter has one value: "Время работы, мин: "1" → "2"".
    const bool onlyColumn = after.columns == QStringList{QStringLiteral("Значение")};
    for (const QString &key : unitedKeys(before, after)) {
        const SectionRow *b = old.value(key), *a = now.value(key);
        if (!b) {
            add(a->target, key + QStringLiteral(": ") + addedText(after.id));
            continue;
        }
        if (!a) {
            add(b->target, key + QStringLiteral(": ") + removedText(after.id));
            continue;
        }
        for (int c = 0; c < after.columns.size(); ++c) {
            const QString change = cellChange(after.columns.at(c), onlyColumn, b->cells.value(c), a->cells.value(c));
            if (!change.isEmpty())
                add(a->target, key + QStringLiteral(": ") + change);
        }
    }
}

using ByteMask = std::array<bool, ConfigurationImage::Size>;

// Bytes the encoder leaves alone for this model: those that come out
// differently over an image of 0x00 and one of 0xFF.
void addKeptBytes(const ConfigurationView &view, ByteMask &mask)
{
    ConfigurationImage zeros, ones;
    std::fill(ones.data(), ones.data() + ConfigurationImage::Size, quint8(0xFF));
    encodeConfiguration(view.config, view.tree, zeros);
    encodeConfiguration(view.config, view.tree, ones);
    for (int i = 0; i < ConfigurationImage::Size; ++i)
        if (zeros[i] != ones[i])
            mask[size_t(i)] = true;
}

// The image as saving would leave it: every byte of the model written anew,
// so what still differs lies outside the model.
ConfigurationImage reencoded(const ConfigurationView &view)
{
    ConfigurationImage image = view.image;
    encodeConfiguration(view.config, view.tree, image);
    return image;
}

QString hex(int offset)
{
    return QStringLiteral("0x") + QString::number(offset, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString keptRangeText(int first, int last)
{
    if (first == last)
        return QStringLiteral("Байт %1, которого нет в настройках: различается").arg(hex(first));
    return QStringLiteral("Байты %1\u2013%2, которых нет в настройках: различаются").arg(hex(first), hex(last));
}

void compareKeptBytes(const ConfigurationView &before, const ConfigurationView &after, const ByteMask &reported,
                      QList<ConfigurationDifference> &out)
{
    ByteMask kept{};
    addKeptBytes(before, kept);
    addKeptBytes(after, kept);
    const ConfigurationImage a = reencoded(before), b = reencoded(after);
    SectionTarget root; // the tree's root: bytes belong to no page
    int first = -1;
    for (int i = 0; i <= ConfigurationImage::Size; ++i) {
        const bool differs = i < ConfigurationImage::Size && kept[size_t(i)] && !reported[size_t(i)] && a[i] != b[i];
        if (differs && first < 0)
            first = i;
        if (!differs && first >= 0) {
            out.append(ConfigurationDifference{keptBytesSectionId(), keptBytesSectionTitle(),
                                               keptRangeText(first, i - 1), root});
            first = -1;
        }
    }
}

// The image areas that the description section shows, reported there
// when their text differs.
void markArea(ByteMask &mask, int offset, int length)
{
    for (int i = offset; i < offset + length; ++i)
        mask[size_t(i)] = true;
}

} // namespace

QString keptBytesSectionId()
{
    return QStringLiteral("kept");
}

QString keptBytesSectionTitle()
{
    return QStringLiteral("Байты образа вне настроек");
}

QList<ConfigurationDifference> compareConfigurations(const ConfigurationView &before, const ConfigurationView &after)
{
    // Passwords are compared in full and never shown in a difference. Every
    // zone is compared setting by setting: a zone is never added or removed.
    const SectionOptions options{.showPasswords = true, .everyZone = true};
    const QList<ConfigurationSection> old = configurationSections(before, options);
    const QList<ConfigurationSection> now = configurationSections(after, options);
    QList<ConfigurationDifference> out;
    for (qsizetype s = 0; s < now.size() && s < old.size(); ++s)
        compareSection(old.at(s), now.at(s), out);

    // The description lines and the installer password live only in the
    // image; where their texts differ the description section said so, and
    // their bytes are not told again. Bytes that differ under equal texts
    // (behind a line's end, an unset password) are kept bytes like others.
    ByteMask reported{};
    if (initialDescriptionValues(before.image, DescriptionMode::Description)
        != initialDescriptionValues(after.image, DescriptionMode::Description))
        markArea(reported, ConfigurationImage::DescriptionOffset,
                 ConfigurationImage::DescriptionLineCount * ConfigurationImage::DescriptionLineLength);
    if (before.image.installerPassword() != after.image.installerPassword())
        markArea(reported, ConfigurationImage::InstallerPasswordOffset, 3);
    compareKeptBytes(before, after, reported, out);
    return out;
}

LoadResult loadConfigurationForComparison(const QString &path, LoadedConfiguration &loaded)
{
    LoadResult result = loadConfigurationFile(path, loaded.image);
    if (result.ok)
        decodeImage(loaded.image, loaded.config, loaded.tree);
    return result;
}
