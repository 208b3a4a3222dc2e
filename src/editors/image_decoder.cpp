/*
 * Rebuilds a Configuration and its NavigationTree from a stored ConfigurationImage. decodeImage
 * opens one tree batch and runs a Decoder. run clears the model and tree, then reads the image
 * section by section. Module presence, partition membership and passwords go through the editors'
 * own functions so that the tree nodes stay in step, while plain settings are written straight
 * into the model. Several steps depend on earlier ones: users before partitions, address lists
 * before per-device partitions, and algorithms before relay bindings. Steps report progress at
 * fixed offsets. A cancel ends the decode at once and leaves the partly rebuilt model in place.
 * One step also writes back into the image.
 */
#include "image_decoder.h"

#include "access_editor.h"
#include "composition_editor.h"
#include "model/node_texts.h"
#include "relay_editor.h"
#include "tree_nodes.h"
#include "user_editor.h"
#include "zone_editor.h"

#include "model/captions.h"
#include "model/cp1251_table.h"
#include "model/event_code.h"
#include "model/image_fields.h"
#include "model/image_layout.h"
#include "model/stored_codes.h"

#include <algorithm>
#include <cmath>

namespace L = ImageLayout;

namespace {

// Walks the image in the encoder's order; a step returns false when the
// progress callback asked to stop.
class Decoder
{
public:
    // Holds references only, so the image, configuration, tree and callback must outlive the
    // decoder.
    Decoder(ConfigurationImage &image, Configuration &config, NavigationTree &tree,
            const DecodeProgressCallback &progress)
        : img_(image)
        , c_(config)
        , tree_(tree)
        , progress_(progress)
    { }

    DecodeOutcome run();

private:
    bool checkpoint(int offset);
    // Only bit 0 of the byte counts.
    bool flag(int offset) const { return img_[offset] & 1; }
    void addressList(const L::AddressList &list, ModuleKind kind);
    void zones();
    void sabotage();
    void users();
    bool partitions();
    bool keypadPartitions();
    bool algorithms();
    bool zoneLists();
    void relayBindings();
    void general();
    void diallerAndReader();
    bool armingDevices();
    void radioAndRest();
    void networkUnit();
    void cards();
    void texts();
    void finalPass();
    EventList eventList(int offset) const;
    QString text(int offset) const;

    ConfigurationImage &img_;
    Configuration &c_;
    NavigationTree &tree_;
    const DecodeProgressCallback &progress_;
};

// With no callback the decode never stops early.
bool Decoder::checkpoint(int offset)
{
    if (!progress_)
        return true;
    // The offset is scaled to a percentage of DecodeProgressMaximum. Example: an offset of half
    // the maximum is reported as "50%".
    const int percent = int(std::lround(100.0 * offset / DecodeProgressMaximum));
    return progress_(DecodeProgress{offset, offset, QString::number(percent) + QLatin1Char('%')});
}

// Counts are bounded to the list's capacity; addresses without a box are
// ignored by the composition editor itself. The boxes are checked in the
// editor's check-box order, the order the encoder writes, so the tree's
// "Адрес" nodes come out the same whatever order the list was stored in.
void Decoder::addressList(const L::AddressList &list, ModuleKind kind)
{
    // A stored count above the list's capacity is cut to the capacity.
    const int count = qMin(int(img_[list.CountOffset]), list.Capacity);
    // The flags are indexed by the raw byte, so any address 0..255 fits, and an address listed
    // twice is marked once.
    std::array<bool, 256> listed{};
    for (int i = 0; i < count; ++i)
        listed[img_[list.listOffset() + i]] = true;
    const auto check = [&](int address) {
        if (listed[size_t(address)])
            setModulePresent(c_, tree_, kind, address, true);
    };
    if (kind == ModuleKind::Keypad)
        std::for_each(L::KeypadOrder.begin(), L::KeypadOrder.end(), check);
    else if (kind == ModuleKind::PowerUnit)
        std::for_each(L::PowerUnitOrder.begin(), L::PowerUnitOrder.end(), check);
    else if (kind == ModuleKind::ArmingDevice)
        std::for_each(L::ArmingDeviceOrder.begin(), L::ArmingDeviceOrder.end(), check);
    else
        for (int a = 1; a <= moduleAddressCount(kind); ++a)
            check(a);
}

void Decoder::zones()
{
    const ZoneSet notExcludable = readBitSet<ZoneCount>(img_, L::NotExcludable, 10);
    const ZoneSet excludable = readBitSet<ZoneCount>(img_, L::ExcludableAtPartialArming, 10);
    const ZoneSet autoReset = readBitSet<ZoneCount>(img_, L::AutoReset, 10);
    const ZoneSet autoRestore = readBitSet<ZoneCount>(img_, L::AutoRestore, 10);
    for (int z = 1; z <= ZoneCount; ++z) {
        Zone &zone = c_.zone(z);
        // Bits 0-4 hold the type code, bit 7 marks double violation and bit 6 marks cross zone.
        // 0xFF means the zone is off.
        const int byte = img_[L::ZoneTypes + z - 1];
        const auto decoded = byte == 255 ? std::nullopt : zoneTypeFromCode(byte & 0x1F);
        // An unknown type code is taken as a switched-off zone.
        if (decoded) {
            zone.Type = decoded->type;
            zone.Delay = decoded->delay;
            zone.DoubleViolation = byte & 0x80;
            zone.CrossZone = byte & 0x40;
            const int loop = img_[L::LoopTypes + z - 1];
            // A loop code the editor can't show becomes the zone's default.
            zone.Loop = loop >= 1 && loop <= 4 ? LoopType(loop) : defaultLoopType(z);
        } else {
            zone.Type = ZoneType::Off;
            zone.Delay = DelayTimer::None;
            zone.Loop = LoopType::None;
        }
        // These sets are read for every zone, including off ones; finalPass later clears them for
        // dependent zones.
        zone.NotExcludable = notExcludable.contains(z);
        zone.ExcludableAtPartialArming = excludable.contains(z);
        zone.AutoReset = autoReset.contains(z);
        zone.AutoRestore = autoRestore.contains(z);
    }
}

void Decoder::sabotage()
{
    // Bits are taken from the most significant end. Example: kind 0 is bit 0x80 of the first byte,
    // and kind 9 is bit 0x40 of the second byte.
    for (int kind = 0; kind < SabotageKindCount; ++kind)
        c_.Composition.setSabotageControlled(SabotageKind(kind),
                                             img_[L::SabotageControl + kind / 8] & (0x80u >> (kind % 8)));
}

void Decoder::users()
{
    // The row is chosen by the user-number byte, not the record's place; a
    // later record for the same user replaces an earlier one. Passwords are
    // committed in user order so duplicate passwords always give the node to
    // the lowest user number.
    std::array<int, UserCount + 1> recordOf;
    recordOf.fill(-1);
    for (int r = 0; r < L::UserRecords; ++r) {
        // Each record is 8 bytes. Bytes 0 and 1 are the two password pairs, bytes 2-5 the
        // partitions, byte 6 the user number and byte 7 the rights bits.
        const int base = L::Users + 8 * r;
        const int u = img_[base + 6];
        // A pair above 99 has no two-digit form: such a record is no user.
        if (img_[base] == 0xFF || u < 1 || u > UserCount || img_[base] > 99 || img_[base + 1] > 99)
            continue;
        recordOf[size_t(u)] = base;
    }
    for (int u = 1; u <= UserCount; ++u) {
        const int base = recordOf[size_t(u)];
        if (base < 0)
            continue;
        // Each pair byte becomes two decimal digits. Example: bytes 12 and 34 give password
        // "1234".
        const QChar digits[4] = {QChar(u'0' + img_[base] / 10), QChar(u'0' + img_[base] % 10),
                                 QChar(u'0' + img_[base + 1] / 10), QChar(u'0' + img_[base + 1] % 10)};
        const QString password(digits, 4);
        commitUserPassword(c_, tree_, u, password);
        User &user = c_.user(u);
        user.Partitions = readBitSet<PartitionCount>(img_, base + 2, 4);
        const int bits = img_[base + 7];
        user.Rights.Arm = bits & 0x01;
        user.Rights.Disarm = bits & 0x02;
        user.Rights.ViewLog = bits & 0x04;
        user.Rights.RelayControl = bits & 0x08;
        user.Rights.Bypass = bits & 0x10;
        user.Rights.ClearFaults = bits & 0x20;
        user.Rights.Administrator = bits & 0x40;
    }
}

bool Decoder::partitions()
{
    // Only partitions some user can reach come back. The stored union is
    // also checked against the decoded users, so a partition no user reaches
    // can't be restored here and lost on the next save.
    const PartitionSet inUse = readBitSet<PartitionCount>(img_, L::PartitionsInUse, 4) & c_.partitionsInUse();
    // Every partition advances the progress, whether used or not, so a cancel is seen between
    // partitions.
    for (int p = 1; p <= PartitionCount; ++p) {
        if (inUse.contains(p)) {
            const ZoneSet zones = readBitSet<ZoneCount>(img_, L::PartitionZones + 10 * (p - 1), 10);
            for (int z = ZoneCount; z >= 1; --z)
                if (zones.contains(z))
                    setPartitionZone(c_, tree_, p, z, true);
        }
        if (!checkpoint(L::PartitionZones + 10 * p))
            return false;
    }
    return true;
}

bool Decoder::keypadPartitions()
{
    // Only fitted keypads carry partitions: removing a keypad empties its row.
    for (int a = 1; a <= KeypadCount; ++a) {
        // Depends on the keypad address list that run decoded before this step.
        if (c_.Composition.KeypadAddresses.contains(a)) {
            const PartitionSet set = readBitSet<PartitionCount>(img_, L::KeypadPartitions + 4 * (a - 1), 4);
            for (int p = PartitionCount; p >= 1; --p)
                if (set.contains(p))
                    setKeypadPartition(c_, tree_, a, p, true);
        }
        if (!checkpoint(L::KeypadPartitions + 4 * a))
            return false;
    }
    return true;
}

EventList Decoder::eventList(int offset) const
{
    EventList events;
    // Every slot is scanned, not only up to the first 0xFF, so empty slots in the middle are
    // skipped. Codes that are not catalogued are dropped.
    for (int i = 0; i < MaxEventListLength; ++i) {
        const quint8 code = img_[offset + i];
        if (code != 0xFF && isCatalogued(code))
            events.append(code);
    }
    return events;
}

bool Decoder::algorithms()
{
    for (int n = 1; n <= AlgorithmCount; ++n) {
        // Byte 0 holds the event source, byte 1 the type code, and the on and off event lists
        // start at offsets 2 and 34.
        const int base = L::Algorithms + L::AlgorithmRecord * (n - 1);
        // An unknown type code leaves the algorithm unused.
        const AlgorithmType type = algorithmTypeFromCode(img_[base + 1]).value_or(AlgorithmType::NotUsed);
        if (type == AlgorithmType::NotUsed)
            continue;
        // setAlgorithmType is called before the fields below, so it can set its defaults before
        // they are overwritten.
        setAlgorithmType(c_, tree_, n, type);
        RelayAlgorithm &a = c_.algorithm(n);
        if (usesEventLists(type)) {
            // The type change chose "Раздел"; a code with no source keeps it.
            if (const auto source = eventSourceFromCode(img_[base]))
                a.Source = *source;
            a.OnEvents = eventList(base + 2);
            a.OffEvents = eventList(base + 34);
        }
    }
    // Progress is reported once, after all algorithms.
    return checkpoint(L::ZoneLists);
}

bool Decoder::zoneLists()
{
    NavigationTree::Node *lists = tree_.topLevel(NavigationTree::ZoneListsNode);
    for (int l = 1; l <= ZoneListCount; ++l) {
        const ZoneSet zones = readBitSet<ZoneCount>(img_, L::ZoneLists + 10 * (l - 1), 10);
        // Zone lists are written straight into the model, and the tree nodes are built here rather
        // than through an editor function.
        c_.ZoneLists[size_t(l - 1)] = zones;
        NavigationTree::Node *node = tree_.ensure(lists, TreeText::zoneList(l), Page::PartitionZones);
        for (int z = ZoneCount; z >= 1; --z)
            if (zones.contains(z))
                tree_.append(node, TreeText::zone(z), Page::ZoneSettings);
        if (!checkpoint(L::ZoneLists + 10 * l))
            return false;
    }
    return true;
}

void Decoder::relayBindings()
{
    static const QList<RelayOutput> outputs = allRelayOutputs();
    for (int r = 0; r < RelayBindingCount; ++r) {
        // Each binding row is 4 bytes: algorithm number, source number and a two-byte output.
        const int base = L::RelayBindings + 4 * r;
        const int algorithm = img_[base];
        const RelayOutput output{img_[base + 2], img_[base + 3]};
        // A row naming no algorithm 1..16 or no existing output is left unused.
        if (algorithm < 1 || algorithm > AlgorithmCount || !outputs.contains(output))
            continue;
        RelayBinding &b = c_.RelayBindings[size_t(r)];
        b.Output = output;
        b.Algorithm = algorithm;
        const int source = img_[base + 1];
        // Needs algorithms to have been decoded already. A source number is kept only when the
        // bound algorithm has an event source; otherwise it keeps its default.
        if (c_.algorithm(algorithm).Source != EventSource::None && source >= 1 && source <= UserCount)
            b.SourceNumber = source;
    }
}

void Decoder::general()
{
    // T1 to T4 are stored together; T5 and T6 are in a separate pair of bytes.
    for (int t = 0; t < 4; ++t)
        c_.Timers[size_t(t)] = img_[L::TimersT1toT4 + t];
    c_.Timers[4] = img_[L::TimersT5T6];
    c_.Timers[5] = img_[L::TimersT5T6 + 1];
    SirenSettings &s = c_.Siren;
    s.DelaySeconds = img_[L::SirenDelay];
    s.RunMinutes = img_[L::SirenRunMinutes];
    const int flags = img_[L::SirenFlags];
    s.LowPowerOperation = flags & 0x01;
    // Bits 1-2 hold the trigger limit, so the stored value is 0..3.
    s.TriggerLimit = (flags >> 1) & 3;
    if (s.TriggerLimit > 2) // no such choice: "без ограничений"
        s.TriggerLimit = 0;
    s.InverseOperation = flags & 0x08;
    // Any set bit among bits 4-5 selects mode 1.
    s.CentralRelayMode = (flags & 0x30) ? 1 : 0;
    NetworkUnitSettings &n = c_.NetworkUnit;
    n.CentralUnitAddress = img_[L::NetworkCentralAddress];
    n.Enabled = img_[L::NetworkFlags] & 1;
    n.RemoteProgramming = img_[L::NetworkFlags] & 2;
}

void Decoder::diallerAndReader()
{
    DiallerSettings &d = c_.Dialler;
    // Four nibbles; one that is no digit is read as "1", the digit the
    // identifier field pads with.
    d.Account.clear();
    for (int i = 0; i < 4; ++i) {
        // The high nibble comes first. Example: bytes 0x12 0x3F give "1231", because F is no digit
        // and becomes "1".
        const int nibble = (img_[L::DiallerAccount + i / 2] >> (i % 2 ? 0 : 4)) & 0xF;
        d.Account += nibble <= 9 ? QChar(u'0' + nibble) : QLatin1Char('1');
    }
    for (int i = 0; i < 3; ++i)
        d.Phones[size_t(i)] = readDigitString(img_, L::DiallerPhones + 8 * i, 8);
    const int flags = img_[L::DiallerFlags];
    // Bits 0-3 hold the attempts (0..15), bit 4 selects pulse dialling, bit 5 waits for a tone and
    // bits 6-7 hold the retry delay.
    d.AttemptsPerNumber = flags & 0x0F;
    d.Dial = flags & 0x10 ? DialType::Pulse : DialType::Tone;
    d.WaitTone = flags & 0x20;
    d.RetryDelay = flags >> 6;
    d.SeriesCount = img_[L::DiallerSeries] >> 6;
    // Only a low-bit value of 2 gives Voice; any other value, including 0 and 3, gives ContactId.
    const int protocol = (img_[L::DiallerProtocol] & 3) - 1;
    d.Protocol = protocol == 1 ? DiallerProtocol::Voice : DiallerProtocol::ContactId;
    c_.Keypad.ArmedIndicationAfterReport = flag(L::ArmedIndicationAfterReport);
    const int soundMode = img_[L::KeypadSoundMode];
    c_.Keypad.SoundMode = soundMode <= 2 ? soundMode : 0;
    c_.Keypad.SoundTime = img_[L::KeypadSoundTime];
    setModulePresent(c_, tree_, ModuleKind::CentralReader, 1, flag(L::ReaderEnabled));
    c_.Reader.Type = img_[L::ReaderType] == 0 ? ReaderType::Universal : ReaderType::OlvekR;
    const PartitionSet readerPartitions = readBitSet<PartitionCount>(img_, L::ReaderPartitions, 4);
    for (int p = 1; p <= PartitionCount; ++p)
        if (readerPartitions.contains(p))
            setReaderPartition(c_, tree_, p, true);
}

bool Decoder::armingDevices()
{
    // The address list must be read first, because the partition loop below only fills devices
    // that are present.
    addressList(L::ArmingDevices, ModuleKind::ArmingDevice);
    for (int a = 1; a <= ArmingDeviceCount; ++a) {
        if (c_.Composition.ArmingDeviceAddresses.contains(a)) {
            const PartitionSet set = readBitSet<PartitionCount>(img_, L::ArmingDevicePartitions + 4 * (a - 1), 4);
            for (int p = PartitionCount; p >= 1; --p)
                if (set.contains(p))
                    setArmingDevicePartition(c_, tree_, a, p, true);
        }
        if (!checkpoint(L::ArmingDevicePartitions + 4 * a))
            return false;
    }
    return true;
}

void Decoder::radioAndRest()
{
    c_.Dialler.ExcludedEvents = eventList(L::DiallerExcludedEvents);
    for (int p = 1; p <= PartitionCount; ++p) {
        const int suffix = img_[L::AccountSuffixes + p - 1];
        // A suffix above 99 is replaced by the partition's own number.
        c_.partition(p).AccountSuffix = quint8(suffix <= 99 ? suffix : p);
    }
    addressList(L::OutputUnits, ModuleKind::OutputUnit);
    const NumberSet<RadioDetectorCount> detectors = readBitSet<RadioDetectorCount>(img_, L::RadioDetectors, 10);
    for (int k = 1; k <= RadioDetectorCount; ++k)
        if (detectors.contains(k))
            setModulePresent(c_, tree_, ModuleKind::RadioDetector, k, true);
    const ZoneSet light = readBitSet<ZoneCount>(img_, L::RadioLight, 10);
    const ZoneSet sound = readBitSet<ZoneCount>(img_, L::RadioSound, 10);
    for (int z = 1; z <= ZoneCount; ++z) {
        const int byte = img_[L::RadioPeriods + (z - 1) / 2];
        // Two zones share a byte, with the odd zone in the high nibble. Example: zone 1 is the
        // high nibble of the first byte, and zone 2 is its low nibble.
        const int nibble = z % 2 ? byte >> 4 : byte & 0xF;
        c_.zone(z).Period = nibble < RadioPeriodCount ? RadioPeriod(nibble) : RadioPeriod::Sec10;
        c_.zone(z).RadioLightIndication = light.contains(z);
        c_.zone(z).RadioSoundIndication = sound.contains(z);
    }
    for (int a = 1; a <= RadioExpanderCount; ++a) {
        RadioExpander &e = c_.RadioExpanders[size_t(a - 1)];
        const int number = img_[L::RadioExpanderSettings + 2 * (a - 1)];
        // The stored number goes through the same normalisation as a typed network number.
        e.NetworkNumber = normalizedNetworkNumber(QString::number(number)).toInt();
        quint8 &letter = img_[L::RadioExpanderSettings + 2 * (a - 1) + 1];
        if (letter >= 1 && letter <= 4)
            e.FrequencyLetter = letter;
        else
            letter = 0; // the editor keeps its letter
        for (int r = 1; r <= RouterCount; ++r)
            e.Routers.set(r, img_[L::Routers + a - 1] & (1u << (r - 1)));
    }
    for (int i = 0; i < KeypadCount; ++i) {
        const int k = img_[L::SystemKeypads + i];
        // Bytes outside 1..KeypadCount are skipped.
        if (k >= 1 && k <= KeypadCount)
            c_.Composition.SystemKeypads.set(k);
    }
}

void Decoder::networkUnit()
{
    NetworkUnitSettings &n = c_.NetworkUnit;
    for (int i = 0; i < 4; ++i)
        n.Phones[size_t(i)] = readDigitString(img_, L::NetworkPhones + 8 * i, 8);
    n.Account = readDigitString(img_, L::NetworkAccount, 2);
    const int dial = img_[L::NetworkDial];
    // Gives the value of the low three bits, with 0 turned into 1. Example: 0x23 gives 3, and 0x20
    // gives ((0x1F & 7) + 1) = 8, which is then replaced by 1.
    const int attempts = ((dial - 1) & 7) + 1;
    n.Attempts = attempts <= 7 ? attempts : 1;
    n.Lines[0].Dial = dial & 0x08 ? DialType::Pulse : DialType::Tone;
    n.Lines[1].Dial = dial & 0x10 ? DialType::Pulse : DialType::Tone;
    n.Lines[0].WaitTone = dial & 0x20;
    n.Lines[1].WaitTone = dial & 0x40;
    const int delays = img_[L::NetworkDelays];
    // Bits 0-1 hold the retry delay, bits 2-4 the series delay (values above 4 become 0) and bits
    // 5-7 the series count.
    n.RetryDelay = delays & 3;
    n.SeriesDelay = (delays >> 2) & 7;
    if (n.SeriesDelay > 4)
        n.SeriesDelay = 0;
    n.SeriesCount = delays >> 5;
    const int mode = img_[L::NetworkMode];
    n.Mode = (mode & 3) <= 2 ? mode & 3 : 0;
    n.TestPeriod = (mode >> 2) & 7;
}

void Decoder::cards()
{
    // 100 records of 8 bytes. Bytes 0-6 are the card, shown as 14 upper-case hex digits, and byte
    // 7 is the user. A later record for the same user overwrites an earlier one.
    for (int r = 0; r < 100; ++r) {
        const int base = L::Cards + 8 * r;
        const int u = img_[base + 7];
        if (u < 1 || u > UserCount)
            continue;
        const QByteArray bytes(reinterpret_cast<const char *>(img_.data() + base), 7);
        c_.user(u).Card = QString::fromLatin1(bytes.toHex().toUpper());
    }
}

// Bytes 0x00 and 0xFF are left out. The shorter text is then padded with
// blanks to 16, as the text editor pads every text: the encoder stores any
// text of another length as 16 blanks, so an unpadded text would be wiped by
// the next save.
QString Decoder::text(int offset) const
{
    QString out(TextLength, QLatin1Char(' '));
    QChar *chars = out.data();
    int length = 0;
    // Kept characters are moved to the front in their stored order. Example: the bytes 'A', 0x00,
    // 'B' give "AB" followed by 14 blanks.
    for (int i = 0; i < TextLength; ++i) {
        const quint8 b = img_[offset + i];
        if (b == 0x00 || b == 0xFF)
            continue;
        // A byte the code page leaves undefined is dropped like a filler.
        if (const QChar c = cp1251Char(b); !c.isNull())
            chars[length++] = c;
    }
    return out;
}

void Decoder::texts()
{
    for (int p = 1; p <= PartitionCount; ++p)
        c_.partition(p).Text = text(L::PartitionTexts + 16 * (p - 1));
    for (int z = 1; z <= ZoneCount; ++z)
        c_.zone(z).Text = text(L::ZoneTexts + 16 * (z - 1));
}

void Decoder::finalPass()
{
    // Dependent zones lose every loop, delay and exclusion attribute decoded earlier, whatever the
    // image stored.
    for (Zone &zone : c_.Zones) {
        if (zone.Type != ZoneType::Dependent)
            continue;
        zone.Loop = LoopType::None;
        zone.Delay = DelayTimer::None;
        zone.CrossZone = zone.DoubleViolation = zone.ExcludableAtPartialArming = false;
        zone.NotExcludable = zone.AutoReset = zone.AutoRestore = false;
    }
}

DecodeOutcome Decoder::run()
{
    // Nothing of the previous configuration survives a decode.
    c_ = Configuration{};
    tree_.reset();

    // Keypads are listed first so that keypadPartitions can find them.
    addressList(L::Keypads, ModuleKind::Keypad);
    c_.Keypad.TextOutput = flag(L::TextOutput);
    addressList(L::RelayUnits, ModuleKind::RelayUnit);
    addressList(L::LoopExpanders, ModuleKind::LoopExpanderEx);
    if (!checkpoint(L::ZoneAttributes))
        return DecodeOutcome::Cancelled;
    addressList(L::IndicationUnits, ModuleKind::IndicationUnit);
    setModulePresent(c_, tree_, ModuleKind::AddressableLoopModule, 1, flag(L::AddressableLoopModule));
    const auto detectors = readBitSet<AddressableDetectorCount>(img_, L::AddressableDetectors, 8);
    for (int k = 1; k <= AddressableDetectorCount; ++k)
        if (detectors.contains(k))
            setModulePresent(c_, tree_, ModuleKind::AddressableDetector, k, true);
    zones();
    sabotage();
    if (!checkpoint(L::PartitionZoneCounts))
        return DecodeOutcome::Cancelled;
    // Users come first: the partitions decoded depend on them.
    users();
    // Each of these steps reports its own progress. The first one that is cancelled ends the
    // decode, and the later steps do not run.
    if (!partitions() || !keypadPartitions() || !algorithms() || !zoneLists())
        return DecodeOutcome::Cancelled;
    // Must follow algorithms(), whose event sources decide which source numbers are kept.
    relayBindings();
    if (!checkpoint(L::Users) || !checkpoint(L::TimersT1toT4))
        return DecodeOutcome::Cancelled;
    general();
    if (!checkpoint(L::RadioExpanders.CountOffset))
        return DecodeOutcome::Cancelled;
    addressList(L::RadioExpanders, ModuleKind::RadioExpander);
    addressList(L::PowerUnits, ModuleKind::PowerUnit);
    addressList(L::Diallers, ModuleKind::Dialler);
    diallerAndReader();
    if (!armingDevices())
        return DecodeOutcome::Cancelled;
    radioAndRest();
    networkUnit();
    if (!checkpoint(DecodeProgressMaximum))
        return DecodeOutcome::Cancelled;
    cards();
    texts();
    c_.Description.Present = img_.isDescribed();
    for (int i = 0; i < ConfigurationImage::DescriptionLineCount; ++i)
        c_.Description.Lines[size_t(i)] = img_.descriptionLine(i);
    c_.InstallerPassword = img_.installerPassword();
    // Runs last, so the cleared zone attributes are not overwritten by any earlier step.
    finalPass();
    return DecodeOutcome::Completed;
}

} // namespace

DecodeOutcome decodeImage(ConfigurationImage &image, Configuration &config, NavigationTree &tree,
                          const DecodeProgressCallback &progress)
{
    // Views of the tree hear one reset for the whole decode.
    NavigationTree::Batch batch(tree);
    return Decoder(image, config, tree, progress).run();
}
