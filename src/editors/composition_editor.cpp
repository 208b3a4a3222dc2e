/*
 * Keeps the device composition and the composition branch of the navigation tree in step. The
 * kinds table gives each module kind its group text, the pages of its group and address nodes, its
 * address count, and whether it is a single box. withPresence maps a kind to its address set; the
 * ГН-13 flag and the reader's Enabled flag lie outside that mapping. setModulePresent is the entry
 * point: it checks range and the rules of isModuleBoxEnabled, then changes presence with cascades
 * to ГН-3, ГН-11, addressable and radio detectors, and keypad rows. The rest derives page enabling
 * and checks radio expander and reader settings.
 */
#include "composition_editor.h"

#include "model/node_texts.h"

namespace {

// One row per module kind: addresses is the highest valid address, and single marks a kind whose
// group node has no address children.
struct KindInfo {
    const char16_t *group;
    Page groupPage;
    Page addressPage;
    int addresses;
    bool single; // one box, no address children
};

// In ModuleKind order.
const KindInfo kinds[ModuleKindCount] = {
    {u"ГН-2", Page::KeypadsPartitions, Page::KeypadPartitions, 16, false},
    {u"ГН-3", Page::Composition, Page::Composition, 10, false},
    {u"ГН-6", Page::Composition, Page::Composition, 4, false},
    {u"ГН-5", Page::Composition, Page::Composition, 4, false},
    {u"ГН-13", Page::Composition, Page::Composition, 1, true},
    {u"Список адресных извещателей", Page::AddressableDetectors, Page::AddressableDetectors, 64, false},
    {u"ГН-11", Page::Composition, Page::Composition, 8, false},
    // ГН-7 has its boxes on the first composition page; its nodes lead there.
    {u"ГН-7", Page::Composition, Page::Composition, 4, false},
    {u"ГН-8", Page::ArmingDevicesPartitions, Page::ArmingDevicePartitions, 16, false},
    {u"ГН-4.2", Page::CompositionArming, Page::CompositionArming, 5, false},
    {u"Считыватель ГН-1", Page::ReaderPartitions, Page::ReaderPartitions, 1, true},
    {u"ГН-9", Page::CompositionDialler, Page::CompositionDialler, 2, false},
    {u"Список радиоканальных извещателей", Page::RadioDetectors, Page::RadioDetectorSettings, 80, false},
};

// Indexes kinds by the enum value, so the table must stay in ModuleKind order and kind must be
// below ModuleKindCount.
const KindInfo &info(ModuleKind kind)
{
    return kinds[int(kind)];
}

// Reads or writes the presence of one (kind, address) in the model.
template<typename Fn>
auto withPresence(Configuration &config, ModuleKind kind, Fn fn)
{
    // Each case passes the kind's address set to fn and returns fn's result. AddressableLoopModule
    // and CentralReader have no set and reach Q_UNREACHABLE, so callers must handle those two
    // first.
    DeviceComposition &dc = config.Composition;
    switch (kind) {
    case ModuleKind::Keypad:
        return fn(dc.KeypadAddresses);
    case ModuleKind::LoopExpanderEx:
        return fn(dc.LoopExpanderExAddresses);
    case ModuleKind::IndicationUnit:
        return fn(dc.IndicationUnitAddresses);
    case ModuleKind::RelayUnit:
        return fn(dc.RelayUnitAddresses);
    case ModuleKind::AddressableDetector:
        return fn(dc.AddressableDetectors);
    case ModuleKind::OutputUnit:
        return fn(dc.OutputUnitAddresses);
    case ModuleKind::PowerUnit:
        return fn(dc.PowerUnitAddresses);
    case ModuleKind::ArmingDevice:
        return fn(dc.ArmingDeviceAddresses);
    case ModuleKind::RadioExpander:
        return fn(dc.RadioExpanderAddresses);
    case ModuleKind::Dialler:
        return fn(dc.DiallerAddresses);
    case ModuleKind::RadioDetector:
        return fn(dc.RadioDetectors);
    case ModuleKind::AddressableLoopModule:
    case ModuleKind::CentralReader:
        break;
    }
    Q_UNREACHABLE();
}

NavigationTree::Node *compositionNode(NavigationTree &tree)
{
    return tree.topLevel(NavigationTree::CompositionNode);
}

const QString &partitionNodeText(int p)
{
    return TreeText::partition(p);
}

void addNodes(Configuration &config, NavigationTree &tree, ModuleKind kind, int address)
{
    const KindInfo &k = info(kind);
    NavigationTree::Node *group = tree.ensure(compositionNode(tree), QString::fromUtf16(k.group), k.groupPage);
    // The reader gets one child per checked partition rather than an address node, whatever
    // address was passed.
    if (kind == ModuleKind::CentralReader) {
        // One child per checked reader partition box.
        for (int p : config.Reader.Partitions.toList())
            tree.ensure(group, partitionNodeText(p), Page::PartitionZones);
        return;
    }
    if (k.single)
        return;
    NavigationTree::Node *node = tree.ensure(group, addressNodeText(address), k.addressPage);
    // A ГН-8 keeps its partitions while absent; show them again.
    if (kind == ModuleKind::ArmingDevice || kind == ModuleKind::Keypad) {
        // address is already within 1..16 here because setModulePresent checks the range before
        // any node is added.
        const PartitionSet &row = kind == ModuleKind::Keypad ? config.KeypadPartitions[size_t(address - 1)]
                                                             : config.ArmingDevicePartitions[size_t(address - 1)];
        for (int p : row.toList())
            tree.ensure(node, partitionNodeText(p), Page::PartitionZones);
    }
}

void removeNodes(NavigationTree &tree, ModuleKind kind, int address)
{
    const KindInfo &k = info(kind);
    NavigationTree::Node *group = compositionNode(tree)->child(QString::fromUtf16(k.group));
    // Without a group node there is nothing to remove.
    if (!group)
        return;
    // Single kinds lose their whole group node.
    if (k.single) {
        tree.removeNode(group);
        return;
    }
    tree.remove(group, addressNodeText(address));
    // The group goes with its last address child, so an empty group node never stays in the tree.
    if (group->childCount() == 0)
        tree.removeNode(group);
}

// Takes the radio expander set; any present expander enables the radio detector boxes.
bool anyPresent(const NumberSet<5> &set)
{
    return !set.isEmpty();
}

void setPlain(Configuration &config, NavigationTree &tree, ModuleKind kind, int address, bool present)
{
    // Writes the bit and mirrors it in the tree, with no enabling check and no cascade; those
    // belong to setModulePresent.
    withPresence(config, kind, [&](auto &set) { set.set(address, present); });
    if (present)
        addNodes(config, tree, kind, address);
    else
        removeNodes(tree, kind, address);
}

void removeAll(Configuration &config, NavigationTree &tree, ModuleKind kind)
{
    // Only present addresses are cleared, so absent ones cause no tree lookups.
    for (int a = 1; a <= info(kind).addresses; ++a)
        if (isModulePresent(config, kind, a))
            setPlain(config, tree, kind, a, false);
}

// ГН-3 at k and ГН-11 at 2k-1, 2k would provide the same zones; without
// ГН-13 the later choice is blocked and, when ГН-13 goes, ГН-11 wins.
void applyExclusivity(Configuration &config, NavigationTree &tree)
{
    // dc refers to the live composition, so removals made by setPlain are seen at once. Example:
    // ГН-3 at 2 together with ГН-11 at 3 (2·2−1) removes ГН-3 at 2, and ГН-11 stays.
    const DeviceComposition &dc = config.Composition;
    for (int k = 1; k <= 4; ++k)
        if (dc.LoopExpanderExAddresses.contains(k)
            && (dc.OutputUnitAddresses.contains(2 * k - 1) || dc.OutputUnitAddresses.contains(2 * k)))
            setPlain(config, tree, ModuleKind::LoopExpanderEx, k, false);
    for (int k = 1; k <= 4; ++k)
        if (dc.LoopExpanderExAddresses.contains(k))
            for (int a : {2 * k - 1, 2 * k})
                if (dc.OutputUnitAddresses.contains(a))
                    setPlain(config, tree, ModuleKind::OutputUnit, a, false);
}

} // namespace

int moduleAddressCount(ModuleKind kind)
{
    return info(kind).addresses;
}

QString moduleGroupText(ModuleKind kind)
{
    return QString::fromUtf16(info(kind).group);
}

Page moduleGroupPage(ModuleKind kind)
{
    return info(kind).groupPage;
}

Page moduleAddressPage(ModuleKind kind)
{
    return info(kind).addressPage;
}

QString addressNodeText(int address)
{
    return TreeText::address(address);
}

bool isModulePresent(const Configuration &config, ModuleKind kind, int address)
{
    // For these two kinds the address is ignored and a single flag answers.
    if (kind == ModuleKind::AddressableLoopModule)
        return config.Composition.AddressableLoopModulePresent;
    if (kind == ModuleKind::CentralReader)
        return config.Reader.Enabled;
    // withPresence takes a non-const configuration; this lambda only reads the set.
    return withPresence(const_cast<Configuration &>(config), kind,
                        [&](const auto &set) { return set.contains(address); });
}

bool isModuleBoxEnabled(const Configuration &config, ModuleKind kind, int address)
{
    const DeviceComposition &dc = config.Composition;
    const bool gn13 = dc.AddressableLoopModulePresent;
    switch (kind) {
    case ModuleKind::LoopExpanderEx:
        // With ГН-13 present, only ГН-3 boxes 1 and 2 are enabled, whatever ГН-11 holds.
        if (gn13)
            return address == 1 || address == 2;
        // Without ГН-13, ГН-3 at 3 is enabled only while neither ГН-11 at 5 nor ГН-11 at 6 is
        // present.
        if (address >= 1 && address <= 4)
            return !dc.OutputUnitAddresses.contains(2 * address - 1) && !dc.OutputUnitAddresses.contains(2 * address);
        return true;
    case ModuleKind::OutputUnit:
        if (gn13)
            return true;
        // The partner ГН-3 is at (address + 1) / 2: ГН-11 at 5 or 6 is blocked by ГН-3 at 3.
        return !dc.LoopExpanderExAddresses.contains((address + 1) / 2);
    case ModuleKind::AddressableDetector:
        return gn13;
    case ModuleKind::RadioDetector:
        return anyPresent(dc.RadioExpanderAddresses);
    default:
        return true;
    }
}

bool setModulePresent(Configuration &config, NavigationTree &tree, ModuleKind kind, int address, bool present)
{
    const KindInfo &k = info(kind);
    // Single kinds always use address 1, whatever the caller passed.
    if (k.single)
        address = 1;
    if (address < 1 || address > k.addresses)
        return false;
    // A disabled box refuses removal as well as adding, and false is returned.
    if (!isModuleBoxEnabled(config, kind, address))
        return false;
    // An unchanged state still counts as success and leaves the tree as it is.
    if (isModulePresent(config, kind, address) == present)
        return true;

    switch (kind) {
    case ModuleKind::AddressableLoopModule:
        config.Composition.AddressableLoopModulePresent = present;
        if (present) {
            addNodes(config, tree, kind, 1);
            // Addressable detectors take zones 1..64; ГН-3 at 1 and 2 take 65..80.
            for (int a = 3; a <= 10; ++a)
                if (config.Composition.LoopExpanderExAddresses.contains(a))
                    setPlain(config, tree, ModuleKind::LoopExpanderEx, a, false);
        } else {
            // The flag is already false, so applyExclusivity now resolves ГН-3 and ГН-11 pairs
            // that coexisted under ГН-13 in favour of ГН-11. All addressable detectors are then
            // cleared.
            removeNodes(tree, kind, 1);
            applyExclusivity(config, tree);
            removeAll(config, tree, ModuleKind::AddressableDetector);
        }
        return true;
    case ModuleKind::CentralReader:
        config.Reader.Enabled = present;
        if (present)
            addNodes(config, tree, kind, 1);
        else
            removeNodes(tree, kind, 1);
        return true;
    case ModuleKind::Keypad:
        setPlain(config, tree, kind, address, present);
        // The row is cleared after removal, so a re-added keypad starts with no partitions, unlike
        // a ГН-8.
        if (!present)
            config.KeypadPartitions[size_t(address - 1)].clear();
        return true;
    case ModuleKind::RadioExpander:
        setPlain(config, tree, kind, address, present);
        // Radio detectors go only with the last radio expander; removing one of several keeps
        // them.
        if (!present && config.Composition.RadioExpanderAddresses.isEmpty())
            removeAll(config, tree, ModuleKind::RadioDetector);
        return true;
    default:
        setPlain(config, tree, kind, address, present);
        return true;
    }
}

// The range is clamped to 1..count, so from 0 to 20 for ГН-3 visits 1..10. Disabled and unchanged
// boxes are skipped; the return value counts the addresses actually changed.
int setModuleRange(Configuration &config, NavigationTree &tree, ModuleKind kind, int from, int to, bool present)
{
    int changed = 0;
    for (int a = qMax(1, from); a <= qMin(to, moduleAddressCount(kind)); ++a) {
        if (!isModuleBoxEnabled(config, kind, a) || isModulePresent(config, kind, a) == present)
            continue;
        if (setModulePresent(config, tree, kind, a, present))
            ++changed;
    }
    return changed;
}

CompositionEnabling compositionEnabling(const Configuration &config)
{
    const DeviceComposition &dc = config.Composition;
    CompositionEnabling e;
    e.addressableDetectorsButton = dc.AddressableLoopModulePresent;
    e.radioDetectorsButton = e.radioRoutersButton = !dc.RadioExpanderAddresses.isEmpty();
    e.readerSettings = config.Reader.Enabled;
    e.diallerSettings = !dc.DiallerAddresses.isEmpty();
    // Each radio expander's fields are enabled only while that address is present.
    for (int a = 1; a <= RadioExpanderCount; ++a)
        e.radioExpanderFields[size_t(a - 1)] = dc.RadioExpanderAddresses.contains(a);
    return e;
}

// Text that does not parse to 1..255 becomes "1"; valid text is returned as typed, so "007" stays
// "007".
QString normalizedNetworkNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (text.isEmpty() || !ok || value <= 0 || value >= 256)
        return QStringLiteral("1");
    return text;
}

namespace {
bool radioExpanderPresent(const Configuration &config, int expander)
{
    return expander >= 1 && expander <= RadioExpanderCount
           && config.Composition.RadioExpanderAddresses.contains(expander);
}
} // namespace

// The letter is kept only for a present expander and only within 1..4.
bool setRadioExpanderLetter(Configuration &config, int expander, int letter)
{
    if (!radioExpanderPresent(config, expander) || letter < 1 || letter > 4)
        return false;
    config.RadioExpanders[size_t(expander - 1)].FrequencyLetter = letter;
    return true;
}

// An empty result means refused: the expander is absent, or the text has more than three
// characters or a non-digit. "256" and "" are both shown and stored as 1, and "42" is stored as
// 42.
QString setRadioExpanderNetworkNumber(Configuration &config, int expander, const QString &text)
{
    if (!radioExpanderPresent(config, expander) || text.size() > 3)
        return QString();
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QString();
    const QString shown = normalizedNetworkNumber(text);
    config.RadioExpanders[size_t(expander - 1)].NetworkNumber = shown.toInt();
    return shown;
}

// The type changes only while the reader is enabled, and only to Universal or OlvekR.
bool setReaderType(Configuration &config, ReaderType type)
{
    if (!config.Reader.Enabled || (type != ReaderType::Universal && type != ReaderType::OlvekR))
        return false;
    config.Reader.Type = type;
    return true;
}
