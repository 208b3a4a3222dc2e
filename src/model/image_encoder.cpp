/*
 * Turns a Configuration into the panel's byte image. Encoder writes each area at the offsets that
 * ImageLayout names, section by section in the fixed order of run, and stops at the first field
 * that can't be converted, recording a ConversionError. encodeConfiguration hands it a copy of the
 * image and copies the result back only on success, so a failure leaves the caller's image
 * untouched even when earlier sections of the copy were already overwritten. Bytes that no section
 * writes keep their previous values; the navigation tree is read only for the per-partition zone
 * counts.
 */
#include "image_encoder.h"

#include "cp1251_table.h"
#include "image_fields.h"
#include "image_layout.h"
#include "node_texts.h"
#include "stored_codes.h"

#include <cstring>

namespace L = ImageLayout;

namespace {

// Raised (as a return value) when a field can't be turned into its bytes; the
// scratch image is then dropped.
struct ConversionError {
    QString message;
};

// Holds references to the inputs and to the image being filled. Methods returning bool set error_
// before they return false, and run hands back error_ at the first such failure.
class Encoder
{
public:
    Encoder(const Configuration &config, const NavigationTree &tree, ConfigurationImage &image)
        : c_(config)
        , tree_(tree)
        , img_(image)
    { }

    std::optional<ConversionError> run();

private:
    void fill(int offset, int length, quint8 value) { std::memset(img_.data() + offset, value, size_t(length)); }
    bool byteValue(int value, const QString &what, int offset);
    template<int N, size_t M>
    void addressList(const L::AddressList &list, const NumberSet<N> &present, const std::array<int, M> &order);
    template<int N>
    void addressList(const L::AddressList &list, const NumberSet<N> &present);
    void composition();
    void zoneAttributes();
    void zones();
    void sabotageAndCounts();
    void memberships();
    bool algorithms();
    void relayBindings();
    bool users();
    bool general();
    bool dialler();
    void radio();
    bool networkUnit();
    bool cards();
    bool texts();
    bool text(int offset, const QString &text, const QString &what);
    bool digits(int offset, int length, const QString &text, const QString &what);
    bool eventList(int offset, const EventList &events, const QString &what);

    const Configuration &c_;
    const NavigationTree &tree_;
    ConfigurationImage &img_;
    std::optional<ConversionError> error_;
};

QString notANumber(const QString &text, const QString &what)
{
    return QStringLiteral("Ошибка преобразования: \"%1\" не является допустимым значением (%2).").arg(text, what);
}

// Stores an int setting as one byte only when it lies in 0..255; a timer of 300, for example, is
// refused with its label in the message instead of being truncated to 44.
bool Encoder::byteValue(int value, const QString &what, int offset)
{
    if (value < 0 || value > 255) {
        error_ = ConversionError{notANumber(QString::number(value), what)};
        return false;
    }
    img_[offset] = quint8(value);
    return true;
}

// Clears the whole list to 0xFF, writes the present addresses into consecutive slots in the given
// order until Capacity is reached, and stores the number written in the count byte. Addresses
// beyond Capacity are left out; present {3, 1} in ascending order gives slots 1, 3 and a count of
// 2.
template<int N, size_t M>
void Encoder::addressList(const L::AddressList &list, const NumberSet<N> &present, const std::array<int, M> &order)
{
    fill(list.listOffset(), list.Capacity, 0xFF);
    int slot = 0;
    for (int address : order)
        if (present.contains(address) && slot < list.Capacity)
            img_[list.listOffset() + slot++] = quint8(address);
    img_[list.CountOffset] = quint8(slot);
}

template<int N>
void Encoder::addressList(const L::AddressList &list, const NumberSet<N> &present)
{
    // The default order is 1..N, so the list comes out sorted ascending.
    std::array<int, size_t(N)> ascending{};
    for (int i = 0; i < N; ++i)
        ascending[size_t(i)] = i + 1;
    addressList(list, present, ascending);
}

void Encoder::composition()
{
    const DeviceComposition &dc = c_.Composition;
    // The keypad area's fill also covers byte 34, which the ГН-5 count then takes.
    fill(L::Keypads.listOffset(), L::Keypads.Capacity + 1, 0xFF);
    addressList(L::Keypads, dc.KeypadAddresses, L::KeypadOrder);
    img_[L::TextOutput] = c_.Keypad.TextOutput ? 1 : 0;
    addressList(L::RelayUnits, dc.RelayUnitAddresses);
    addressList(L::LoopExpanders, dc.LoopExpanderExAddresses);
    addressList(L::IndicationUnits, dc.IndicationUnitAddresses);
    img_[L::AddressableLoopModule] = dc.AddressableLoopModulePresent ? 1 : 0;
    writeBitSet(img_, L::AddressableDetectors, 8, dc.AddressableDetectors);
}

void Encoder::zoneAttributes()
{
    // Each group of eight zones takes three bytes. Bit j of the first byte is set unless the zone
    // is Dependent, of the second for auto-reset, and of the third for fire; bytes past the
    // written groups stay zero from this fill. Without ГН-13, zone 11 is group 1, bit 2.
    fill(L::ZoneAttributes, L::ZoneAttributesLength, 0);
    // With ГН-13 the addressable detectors take zones 1..64, so only zones
    // 65..80 are described, as the first two groups.
    const bool addressable = c_.Composition.AddressableLoopModulePresent;
    const int firstZone = addressable ? 65 : 1;
    const int groups = addressable ? 2 : 10;
    for (int g = 0; g < groups; ++g) {
        const int base = L::ZoneAttributes + 3 * g;
        for (int j = 0; j < 8; ++j) {
            const Zone &zone = c_.zone(firstZone + 8 * g + j);
            if (zone.Type != ZoneType::Dependent)
                img_[base] |= quint8(1u << j);
            if (zone.AutoReset)
                img_[base + 1] |= quint8(1u << j);
            if (zone.Type == ZoneType::Fire)
                img_[base + 2] |= quint8(1u << j);
        }
    }
}

void Encoder::zones()
{
    ZoneSet notExcludable, excludable, autoReset;
    for (int z = 1; z <= ZoneCount; ++z) {
        const Zone &zone = c_.zone(z);
        // Off zones are stored as 255 instead of a type code; for any other zone, bit 6 adds
        // cross-zone and bit 7 double violation to the zoneTypeCode value.
        if (zone.Type == ZoneType::Off) {
            img_[L::ZoneTypes + z - 1] = 255;
        } else {
            int byte = zoneTypeCode(zone.Type, zone.Delay);
            if (zone.CrossZone)
                byte |= 0x40;
            if (zone.DoubleViolation)
                byte |= 0x80;
            img_[L::ZoneTypes + z - 1] = quint8(byte);
        }
        // A zone with no loop type set takes the default code for its number rather than a loop
        // code.
        img_[L::LoopTypes + z - 1]
            = quint8(zone.Loop == LoopType::None ? defaultLoopTypeCode(z) : loopTypeCode(zone.Loop));
        notExcludable.set(z, zone.NotExcludable);
        excludable.set(z, zone.ExcludableAtPartialArming);
        autoReset.set(z, zone.AutoReset);
    }
    writeBitSet(img_, L::NotExcludable, 10, notExcludable);
    writeBitSet(img_, L::ExcludableAtPartialArming, 10, excludable);
    writeBitSet(img_, L::AutoReset, 10, autoReset);
}

void Encoder::sabotageAndCounts()
{
    // Both bytes are cleared first because the loop only ORs bits in. kind / 8 picks the byte and
    // kind % 8 counts down from bit 7, so kind 9 sets 0x40 in the second byte.
    img_[L::SabotageControl] = 0;
    img_[L::SabotageControl + 1] = 0;
    for (int kind = 0; kind < SabotageKindCount; ++kind) {
        if (!c_.Composition.sabotageControlled(SabotageKind(kind)))
            continue;
        // ГН-1 is bit 7 of the first byte, ГН-9 bit 7 of the second.
        img_[L::SabotageControl + kind / 8] |= quint8(0x80u >> (kind % 8));
    }
    // Running total of twice the zone count listed under each partition node;
    // partition 32 is not counted.
    const NavigationTree::Node *partitions = tree_.topLevel(NavigationTree::PartitionsNode);
    // Example: partition nodes 1 and 2 with 3 and 2 children store 6 and then 10. An absent node
    // adds nothing, and each byte keeps the low eight bits of twice the running total.
    int total = 0;
    for (int n = 1; n <= PartitionCount - 1; ++n) {
        const NavigationTree::Node *node = partitions->child(TreeText::partition(n));
        total += node ? node->childCount() : 0;
        img_[L::PartitionZoneCounts + n - 1] = quint8((2 * total) & 0xFF);
    }
    img_[L::PartitionZoneCountsEnd] = 160;
}

void Encoder::memberships()
{
    // Each partition has a 10-byte zone bitmap and each keypad a 4-byte partition bitmap, laid out
    // back to back by number.
    for (int p = 1; p <= PartitionCount; ++p)
        writeBitSet(img_, L::PartitionZones + 10 * (p - 1), 10, c_.partition(p).Zones);
    for (int a = 1; a <= KeypadCount; ++a)
        writeBitSet(img_, L::KeypadPartitions + 4 * (a - 1), 4, c_.KeypadPartitions[size_t(a - 1)]);
}

bool Encoder::eventList(int offset, const EventList &events, const QString &what)
{
    // Cleared to 0xFF first so that unused slots read as empty; a list longer than
    // MaxEventListLength is refused rather than cut.
    fill(offset, MaxEventListLength, 0xFF);
    if (events.size() > MaxEventListLength) {
        error_ = ConversionError{QStringLiteral("Список событий \"%1\" длиннее %2.").arg(what).arg(MaxEventListLength)};
        return false;
    }
    for (int i = 0; i < events.size(); ++i)
        img_[offset + i] = events.at(i);
    return true;
}

bool Encoder::algorithms()
{
    for (int n = 1; n <= AlgorithmCount; ++n) {
        const RelayAlgorithm &a = c_.algorithm(n);
        // A record holds the source byte, the type byte, the on-events from base + 2 and the
        // off-events from base + 34; error messages name the algorithm by its tree text.
        const int base = L::Algorithms + L::AlgorithmRecord * (n - 1);
        img_[base] = quint8(eventSourceCode(a.Source));
        img_[base + 1] = quint8(algorithmTypeCode(a.Type));
        const QString &name = TreeText::algorithm(n);
        if (!eventList(base + 2, a.OnEvents, name) || !eventList(base + 34, a.OffEvents, name))
            return false;
    }
    return true;
}

void Encoder::relayBindings()
{
    // Every row is first reset to algorithm 0 followed by three 0xFF bytes, so a skipped row reads
    // as empty. The source number is clamped, so 300 is stored as 255.
    for (int r = 0; r < RelayBindingCount; ++r) {
        const int base = L::RelayBindings + 4 * r;
        img_[base] = 0;
        fill(base + 1, 3, 0xFF);
        const RelayBinding &b = c_.RelayBindings[size_t(r)];
        // Only a row with both a relay and an algorithm means anything to the
        // panel; the decoder reads nothing else back.
        if (!b.Output.isSet() || b.Algorithm < 1 || b.Algorithm > AlgorithmCount)
            continue;
        img_[base] = quint8(b.Algorithm);
        img_[base + 1] = quint8(qBound(0, b.SourceNumber, 255));
        img_[base + 2] = quint8(b.Output.Unit);
        img_[base + 3] = quint8(b.Output.Number);
    }
}

bool Encoder::users()
{
    // Each existing user fills the 8 bytes of its own slot: the four-digit password as two
    // two-digit numbers ("0417" gives 4 and 17), a 4-byte partition bitmap, its own number, and a
    // rights byte running from bit 0 (Arm) to bit 6 (Administrator). Users that don't exist keep
    // the 0xFF fill.
    fill(L::Users, 8 * L::UserRecords, 0xFF);
    for (int u = 1; u <= UserCount; ++u) {
        const User &user = c_.user(u);
        if (!user.exists())
            continue;
        if (user.Password.size() != 4 || !isDecimalDigits(user.Password)) {
            error_ = ConversionError{notANumber(user.Password, QStringLiteral("пароль пользователя %1").arg(u))};
            return false;
        }
        const int base = L::Users + 8 * (u - 1);
        img_[base] = quint8(user.Password.left(2).toInt());
        img_[base + 1] = quint8(user.Password.mid(2, 2).toInt());
        writeBitSet(img_, base + 2, 4, user.Partitions);
        img_[base + 6] = quint8(u);
        const UserRights &r = user.Rights;
        img_[base + 7]
            = quint8((r.Arm ? 0x01 : 0) | (r.Disarm ? 0x02 : 0) | (r.ViewLog ? 0x04 : 0) | (r.RelayControl ? 0x08 : 0)
                     | (r.Bypass ? 0x10 : 0) | (r.ClearFaults ? 0x20 : 0) | (r.Administrator ? 0x40 : 0));
    }
    return true;
}

bool Encoder::digits(int offset, int length, const QString &text, const QString &what)
{
    // writeDigitString decides the digit format and padding; this only turns its failure into a
    // message.
    if (writeDigitString(img_, offset, length, text))
        return true;
    error_ = ConversionError{notANumber(text, what)};
    return false;
}

bool Encoder::general()
{
    // T1..T4 go to one block and T5, T6 to another, and each must fit in a byte.
    for (int t = 0; t < 4; ++t)
        if (!byteValue(c_.Timers[size_t(t)], QStringLiteral("таймер Т%1").arg(t + 1), L::TimersT1toT4 + t))
            return false;
    const SirenSettings &s = c_.Siren;
    if (!byteValue(s.DelaySeconds, QStringLiteral("задержка сирены"), L::SirenDelay)
        || !byteValue(s.RunMinutes, QStringLiteral("время работы сирены"), L::SirenRunMinutes))
        return false;
    // Bit 0 is low-power operation, bits 1-2 the trigger limit masked to two bits, bit 3 inverse
    // operation, and bit 4 central relay mode 1; a trigger limit of 3 with inverse operation gives
    // 0x0E.
    img_[L::SirenFlags] = quint8((s.LowPowerOperation ? 0x01 : 0) | ((s.TriggerLimit & 3) << 1)
                                 | (s.InverseOperation ? 0x08 : 0) | (s.CentralRelayMode == 1 ? 0x10 : 0));
    ZoneSet autoRestore;
    for (int z = 1; z <= ZoneCount; ++z)
        autoRestore.set(z, c_.zone(z).AutoRestore);
    writeBitSet(img_, L::AutoRestore, 10, autoRestore);
    writeBitSet(img_, L::PartitionsInUse, 4, c_.partitionsInUse());
    for (int t = 4; t < 6; ++t)
        if (!byteValue(c_.Timers[size_t(t)], QStringLiteral("таймер Т%1").arg(t + 1), L::TimersT5T6 + t - 4))
            return false;
    const NetworkUnitSettings &n = c_.NetworkUnit;
    if (!byteValue(n.CentralUnitAddress, QStringLiteral("адрес ГН-1"), L::NetworkCentralAddress))
        return false;
    img_[L::NetworkFlags] = quint8((n.Enabled ? 1 : 0) | (n.RemoteProgramming ? 2 : 0));
    addressList(L::RadioExpanders, c_.Composition.RadioExpanderAddresses);
    addressList(L::PowerUnits, c_.Composition.PowerUnitAddresses, L::PowerUnitOrder);
    fill(L::ConstantOnes, 5, 1);
    img_[L::ConstantOnes + 5] = 0;
    return true;
}

bool Encoder::dialler()
{
    const DiallerSettings &d = c_.Dialler;
    addressList(L::Diallers, c_.Composition.DiallerAddresses);
    // An account longer than four characters is refused before digits runs. If digits itself
    // failed, its message is kept; otherwise the generic message is set here.
    if (d.Account.size() > 4 || !digits(L::DiallerAccount, 2, d.Account, QStringLiteral("идентификатор Ademco ГН-9"))) {
        if (!error_)
            error_ = ConversionError{notANumber(d.Account, QStringLiteral("идентификатор Ademco ГН-9"))};
        return false;
    }
    for (int i = 0; i < 3; ++i)
        if (!digits(L::DiallerPhones + 8 * i, 8, d.Phones[size_t(i)], QStringLiteral("номер ГН-9 %1").arg(i + 1)))
            return false;
    // Attempts take the low nibble, pulse dialling bit 4, wait-for-tone bit 5 and the retry delay
    // bits 6-7. Five attempts with tone dialling, wait-for-tone and delay 1 give 0x65.
    img_[L::DiallerFlags] = quint8((d.AttemptsPerNumber & 0x0F) | (d.Dial == DialType::Pulse ? 0x10 : 0)
                                   | (d.WaitTone ? 0x20 : 0) | ((d.RetryDelay & 3) << 6));
    img_[L::DiallerSeries] = quint8((d.SeriesCount & 3) << 6);
    // Voice is stored as 2, any other protocol as 1.
    img_[L::DiallerProtocol] = d.Protocol == DiallerProtocol::Voice ? 2 : 1;
    img_[L::ArmedIndicationAfterReport] = c_.Keypad.ArmedIndicationAfterReport ? 1 : 0;
    if (!byteValue(c_.Keypad.SoundMode, QStringLiteral("тип звуковой индикации"), L::KeypadSoundMode)
        || !byteValue(c_.Keypad.SoundTime, QStringLiteral("время работы зв. инд."), L::KeypadSoundTime))
        return false;
    img_[L::ReaderEnabled] = c_.Reader.Enabled ? 1 : 0;
    // A Universal reader is 0, any other type 1.
    img_[L::ReaderType] = c_.Reader.Type == ReaderType::Universal ? 0 : 1;
    writeBitSet(img_, L::ReaderPartitions, 4, c_.Reader.Partitions);
    addressList(L::ArmingDevices, c_.Composition.ArmingDeviceAddresses, L::ArmingDeviceOrder);
    for (int a = 1; a <= ArmingDeviceCount; ++a)
        writeBitSet(img_, L::ArmingDevicePartitions + 4 * (a - 1), 4, c_.ArmingDevicePartitions[size_t(a - 1)]);
    img_[L::ConstantOne] = 1;
    img_[L::ConstantOne + 1] = 0;
    if (!eventList(L::DiallerExcludedEvents, d.ExcludedEvents, QStringLiteral("Искл. извещ.")))
        return false;
    for (int p = 1; p <= PartitionCount; ++p)
        img_[L::AccountSuffixes + p - 1] = c_.partition(p).AccountSuffix;
    addressList(L::OutputUnits, c_.Composition.OutputUnitAddresses);
    return true;
}

void Encoder::radio()
{
    writeBitSet(img_, L::RadioDetectors, 10, c_.Composition.RadioDetectors);
    ZoneSet light, sound;
    // Two zones share each byte, the odd zone in the high nibble: zone 1 with period 3 and zone 2
    // with period 5 give 0x35.
    for (int k = 1; k <= RadioDetectorCount / 2; ++k) {
        const int high = int(c_.zone(2 * k - 1).Period) & 0xF;
        const int low = int(c_.zone(2 * k).Period) & 0xF;
        img_[L::RadioPeriods + k - 1] = quint8((high << 4) | low);
    }
    for (int z = 1; z <= ZoneCount; ++z) {
        light.set(z, c_.zone(z).RadioLightIndication);
        sound.set(z, c_.zone(z).RadioSoundIndication);
    }
    writeBitSet(img_, L::RadioLight, 10, light);
    writeBitSet(img_, L::RadioSound, 10, sound);
    for (int a = 1; a <= RadioExpanderCount; ++a) {
        const RadioExpander &e = c_.RadioExpanders[size_t(a - 1)];
        img_[L::RadioExpanderSettings + 2 * (a - 1)] = quint8(e.NetworkNumber & 0xFF);
        img_[L::RadioExpanderSettings + 2 * (a - 1) + 1] = quint8(e.FrequencyLetter & 0xFF);
    }
    for (int i = 0; i < KeypadCount; ++i)
        img_[L::SystemKeypads + i] = c_.Composition.SystemKeypads.contains(i + 1) ? quint8(i + 1) : 0xFF;
    for (int a = 1; a <= RadioExpanderCount; ++a) {
        quint8 bits = 0;
        // Router r sets bit r - 1 of its expander's byte.
        for (int r = 1; r <= RouterCount; ++r)
            if (c_.RadioExpanders[size_t(a - 1)].Routers.contains(r))
                bits |= quint8(1u << (r - 1));
        img_[L::Routers + a - 1] = bits;
    }
}

bool Encoder::networkUnit()
{
    const NetworkUnitSettings &n = c_.NetworkUnit;
    // Four phone numbers of 8 bytes each, over an area cleared to 0xFF first.
    fill(L::NetworkPhones, 32, 0xFF);
    for (int i = 0; i < 4; ++i)
        if (!digits(L::NetworkPhones + 8 * i, 8, n.Phones[size_t(i)], QStringLiteral("номер ГН-12 %1").arg(i + 1)))
            return false;
    if (!digits(L::NetworkAccount, 2, n.Account, QStringLiteral("идентификатор ГН-12")))
        return false;
    img_[L::NetworkDial] = quint8((n.Attempts & 7) | (n.Lines[0].Dial == DialType::Pulse ? 0x08 : 0)
                                  | (n.Lines[1].Dial == DialType::Pulse ? 0x10 : 0) | (n.Lines[0].WaitTone ? 0x20 : 0)
                                  | (n.Lines[1].WaitTone ? 0x40 : 0));
    // Retry delay takes bits 0-1, series delay bits 2-4, and series count bits 5-7.
    img_[L::NetworkDelays] = quint8((n.RetryDelay & 3) | ((n.SeriesDelay & 7) << 2) | ((n.SeriesCount & 7) << 5));
    img_[L::NetworkMode] = quint8((n.Mode & 3) | ((n.TestPeriod & 7) << 2));
    return true;
}

bool Encoder::cards()
{
    // A user without a 14-character card writes zeros at the current position without advancing,
    // so the next card overwrites them and the last zero record closes the list. With cards only
    // for users 2 and 5, the records land at Cards and Cards + 8, with zeros at Cards + 16.
    fill(L::Cards, 800, 0xFF);
    int position = L::Cards;
    // Packed (card, user) records in user order, closed by one all-zero
    // record; slot 100 never holds a user.
    for (int u = 1; u <= 100; ++u) {
        const QString card = u <= UserCount ? c_.user(u).Card : QString();
        if (card.size() != 14) {
            fill(position, 8, 0);
            continue;
        }
        for (int i = 0; i < 7; ++i) {
            bool ok = false;
            const int value = card.mid(2 * i, 2).toInt(&ok, 16);
            // toInt accepts a sign, so a pair starting with + or - is refused separately; "-1"
            // parses, yet it is rejected here.
            if (!ok || card.at(2 * i) == QLatin1Char('+') || card.at(2 * i) == QLatin1Char('-')) {
                error_ = ConversionError{notANumber(card, QStringLiteral("код доступа пользователя %1").arg(u))};
                return false;
            }
            img_[position + i] = quint8(value);
        }
        img_[position + 7] = quint8(u);
        position += 8;
    }
    return true;
}

bool Encoder::text(int offset, const QString &text, const QString &what)
{
    // Text that is not exactly TextLength characters long is written as all spaces, neither padded
    // nor cut.
    if (text.size() != TextLength) {
        fill(offset, TextLength, 0x20);
        return true;
    }
    // Built in a local buffer so that a character with no code-page byte fails before any byte of
    // the field is written.
    quint8 bytes[TextLength];
    for (int i = 0; i < TextLength; ++i) {
        const int b = cp1251ByteOf(text.at(i));
        if (b < 0) {
            error_ = ConversionError{QStringLiteral("Текст \"%1\" (%2) не может быть записан.").arg(text, what)};
            return false;
        }
        bytes[i] = quint8(b);
    }
    std::memcpy(img_.data() + offset, bytes, TextLength);
    return true;
}

bool Encoder::texts()
{
    for (int p = 1; p <= PartitionCount; ++p)
        if (!text(L::PartitionTexts + 16 * (p - 1), c_.partition(p).Text, QStringLiteral("Раздел %1").arg(p)))
            return false;
    for (int z = 1; z <= ZoneCount; ++z)
        if (!text(L::ZoneTexts + 16 * (z - 1), c_.zone(z).Text, QStringLiteral("Зона %1").arg(z)))
            return false;
    return true;
}

// Sections that can't fail run without checks. A bool section that returns false ends the run at
// once, leaving later sections unwritten in the scratch image. The zone lists are written inline
// as 10-byte bitmaps.
std::optional<ConversionError> Encoder::run()
{
    composition();
    zoneAttributes();
    zones();
    sabotageAndCounts();
    memberships();
    if (!algorithms())
        return error_;
    for (int l = 1; l <= ZoneListCount; ++l)
        writeBitSet(img_, L::ZoneLists + 10 * (l - 1), 10, c_.ZoneLists[size_t(l - 1)]);
    relayBindings();
    if (!users() || !general() || !dialler())
        return error_;
    radio();
    if (!networkUnit() || !cards() || !texts())
        return error_;
    return std::nullopt;
}

} // namespace

bool encodeConfiguration(const Configuration &config, const NavigationTree &tree, ConfigurationImage &image,
                         QString *error)
{
    // Works on a copy so that a failure part way through leaves the caller's image as it was; the
    // copy is assigned back only after run succeeds.
    ConfigurationImage scratch = image;
    Encoder encoder(config, tree, scratch);
    if (const auto failure = encoder.run()) {
        if (error)
            *error = failure->message;
        return false;
    }
    image = scratch;
    return true;
}
