// Sections of the object and its devices: the object description, the
// modules fitted, which partitions the keypads, ГН-8 devices and the reader
// reach, and the radio expanders and detectors.

#include "app/section_parts.h"

#include "app/object_description.h"
#include "editors/access_editor.h"
#include "editors/composition_editor.h"
#include "editors/composition_pages.h"
#include "editors/page_captions.h"
#include "editors/radio_editor.h"
#include "model/captions.h"
#include "model/node_texts.h"

using namespace SectionParts;

namespace {

QList<int> checkedNumbers(const CheckBoxViews &boxes)
{
    QList<int> numbers;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes.at(i).checked)
            numbers << i + 1;
    return numbers;
}

// The kinds in the order of the composition pages, then the detector lists.
QList<ModuleKind> compositionOrder()
{
    QList<ModuleKind> kinds;
    for (Page page : {Page::Composition, Page::CompositionArming, Page::CompositionDialler, Page::AddressableDetectors,
                      Page::RadioDetectors})
        kinds << pageModuleKinds(page);
    return kinds;
}

} // namespace

ConfigurationSection descriptionSection(const ConfigurationView &view, const SectionOptions &options)
{
    // The description and the installer password live in the image alone:
    // their dialogs write it directly.
    ConfigurationSection s = section(QStringLiteral("description"), QStringLiteral("Описание объекта"),
                                     QStringLiteral("Параметр"), {QStringLiteral("Значение")});
    const QStringList values = initialDescriptionValues(view.image, DescriptionMode::Description);
    const QStringList &keys = ConfigurationImage::descriptionKeys();
    for (int i = 0; i < keys.size(); ++i)
        addRow(s, keys.at(i), pageTarget(Page::General), {textCell(values.value(i))});
    const QString password = view.image.installerPassword();
    SectionCell cell = secretCell(password, options.showPasswords);
    if (password.isEmpty())
        cell.text = QStringLiteral("не задан");
    addRow(s, QStringLiteral("Пароль установщика"), pageTarget(Page::General), {cell});
    return s;
}

ConfigurationSection compositionSection(const ConfigurationView &view)
{
    ConfigurationSection s = section(QStringLiteral("composition"), QStringLiteral("Состав прибора"),
                                     QStringLiteral("Модуль"), {QStringLiteral("Состав"), QStringLiteral("Адреса")});
    for (ModuleKind kind : compositionOrder()) {
        const int count = moduleAddressCount(kind);
        QList<int> addresses;
        for (int a = 1; a <= count; ++a)
            if (isModulePresent(view.config, kind, a))
                addresses << a;
        if (addresses.isEmpty())
            continue;
        // ГН-13 and the reader are one box each: present or not, no address.
        const SectionCell where = count > 1 ? memberCell(addresses) : textCell(QString());
        addRow(s, moduleGroupText(kind), groupTarget(moduleGroupText(kind)),
               {textCell(moduleGroupCaption(kind).trimmed()), where});
    }
    return s;
}

ConfigurationSection accessSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    ConfigurationSection s
        = section(QStringLiteral("access"), QStringLiteral("Клавиатуры и устройства на разделы"),
                  QStringLiteral("Устройство"), {QStringLiteral("Разделы"), captionKey(PageCaptions::readerType())});
    // An absent keypad or ГН-8 is listed only when the image still gives it
    // partitions: the panel holds them whether or not the device is fitted.
    for (int a = 1; a <= KeypadCount; ++a) {
        if (!c.Composition.KeypadAddresses.contains(a) && c.KeypadPartitions[size_t(a - 1)].isEmpty())
            continue;
        const DevicePartitionsView page = keypadPartitionsView(c, a);
        addRow(s, page.caption, addressTarget(moduleGroupText(ModuleKind::Keypad), a),
               {memberCell(checkedNumbers(page.partitions)), textCell(QString())});
    }
    for (int a = 1; a <= ArmingDeviceCount; ++a) {
        if (!c.Composition.ArmingDeviceAddresses.contains(a) && c.ArmingDevicePartitions[size_t(a - 1)].isEmpty())
            continue;
        const DevicePartitionsView page = armingDevicePartitionsView(c, a);
        addRow(s, page.caption, addressTarget(moduleGroupText(ModuleKind::ArmingDevice), a),
               {memberCell(checkedNumbers(page.partitions)), textCell(QString())});
    }
    // The reader keeps its partitions while it is switched off.
    if (c.Reader.Enabled || !c.Reader.Partitions.isEmpty())
        addRow(s, TreeText::reader(), groupTarget(TreeText::reader()),
               {memberCell(checkedNumbers(readerPartitionBoxes(c))), textCell(caption(c.Reader.Type))});
    return s;
}

ConfigurationSection radioExpandersSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    ConfigurationSection s = section(
        QStringLiteral("radioExpanders"), moduleGroupCaption(ModuleKind::RadioExpander), QStringLiteral("ГН-4.2"),
        {PageCaptions::frequencyLetter(), PageCaptions::networkNumber(), PageCaptions::radioRouters()});
    const QList<RouterGroup> routers = routerGroups(c);
    const QStringList letters = frequencyLetterChoices();
    for (int e = 1; e <= RadioExpanderCount; ++e) {
        const RadioExpander &expander = c.RadioExpanders[size_t(e - 1)];
        // An absent expander is listed only when it keeps settings.
        if (!c.Composition.RadioExpanderAddresses.contains(e) && expander == RadioExpander{})
            continue;
        const RadioExpanderFields fields = radioExpanderFields(c, e);
        const RouterGroup &group = routers.at(e - 1);
        addRow(s, group.caption, addressTarget(moduleGroupText(ModuleKind::RadioExpander), e),
               {textCell(letters.value(fields.letter, QString::number(expander.FrequencyLetter))),
                textCell(fields.network), memberCell(checkedNumbers(group.routers))});
    }
    return s;
}

ConfigurationSection radioDetectorsSection(const ConfigurationView &view)
{
    const Configuration &c = view.config;
    const GridView grid = radioDetectorSettingsGrid(c);
    QStringList columns;
    for (const QString &header : grid.columnHeaders)
        columns << headerText(header);
    ConfigurationSection s
        = section(QStringLiteral("radioDetectors"), QStringLiteral("Настройка радиоканальных извещателей"),
                  QStringLiteral("Извещатель"), columns);
    const QString group = moduleGroupText(ModuleKind::RadioDetector);
    for (int a = 1; a <= RadioDetectorCount; ++a) {
        const Zone &zone = c.zone(a);
        // Settings rows exist for every address; an absent detector is
        // listed only when its row differs from the default.
        const bool defaults
            = zone.Period == RadioPeriod::Sec10 && !zone.RadioLightIndication && !zone.RadioSoundIndication;
        if (!c.Composition.RadioDetectors.contains(a) && defaults)
            continue;
        QList<SectionCell> cells;
        for (int column = 0; column < grid.columnCount(); ++column)
            cells << textCell(grid.cell(a - 1, column));
        addRow(s, grid.rowHeaders.at(a - 1), addressTarget(group, a), cells);
    }
    return s;
}
