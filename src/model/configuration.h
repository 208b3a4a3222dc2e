#pragma once

// The configuration of one protected object, as values. Enumerations are
// declared in the order of their editor lists (the caption tables in
// captions.h follow the same order); stored image codes are given beside
// each enumerator and converted by the image codec, never by the editors.

#include "number_set.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

constexpr int ZoneCount = 80;
constexpr int PartitionCount = 32;
constexpr int UserCount = 99;
constexpr int KeypadCount = 16;
constexpr int ArmingDeviceCount = 16;
constexpr int AlgorithmCount = 16;
constexpr int ZoneListCount = 32;
constexpr int RelayBindingCount = 64;
constexpr int TimerCount = 6;
constexpr int RadioExpanderCount = 5;
constexpr int RouterCount = 7;
constexpr int AddressableDetectorCount = 64;
constexpr int RadioDetectorCount = 80;
constexpr int MaxEventListLength = 32;
constexpr int TextLength = 16;

using ZoneSet = NumberSet<ZoneCount>;
using PartitionSet = NumberSet<PartitionCount>;

// An event of the panel's catalogue, by its byte code (see event_code.h).
using EventCode = std::uint8_t;
using EventList = QList<EventCode>;

// Module kinds whose tamper can be supervised, in the list order that fixes
// their bits ("Контроль саботажа блоков").
enum class SabotageKind {
    Gn1,
    Gn2,
    Gn3Ex,
    Gn4,
    Gn5,
    Gn6,
    Gn7,
    Gn8,
    Gn9,
    Gn11,
    Gn12v2,
};
constexpr int SabotageKindCount = 11;

struct DeviceComposition {
    NumberSet<16> KeypadAddresses;             // ГН-2
    NumberSet<4> RelayUnitAddresses;           // ГН-5
    NumberSet<10> LoopExpanderExAddresses;     // ГН-3(ЕХ)
    NumberSet<4> IndicationUnitAddresses;      // ГН-6
    NumberSet<4> PowerUnitAddresses;           // ГН-7
    NumberSet<16> ArmingDeviceAddresses;       // ГН-8
    NumberSet<2> DiallerAddresses;             // ГН-9
    NumberSet<8> OutputUnitAddresses;          // ГН-11
    NumberSet<5> RadioExpanderAddresses;       // ГН-4.2
    bool AddressableLoopModulePresent = false; // ГН-13
    NumberSet<AddressableDetectorCount> AddressableDetectors;
    NumberSet<RadioDetectorCount> RadioDetectors;
    NumberSet<SabotageKindCount> SabotageControl; // number = SabotageKind + 1
    NumberSet<KeypadCount> SystemKeypads;

    bool sabotageControlled(SabotageKind kind) const { return SabotageControl.contains(int(kind) + 1); }
    void setSabotageControlled(SabotageKind kind, bool on) { SabotageControl.set(int(kind) + 1, on); }

    friend bool operator==(const DeviceComposition &, const DeviceComposition &) = default;
};

// Editor list order; stored codes: Immediate 5, EntryExit 1 (Т1) / 2 (Т2),
// PassThrough 7 (Т3) / 8 (Т4), TwentyFourHour 3, TwentyFourHourSilent 4,
// Fire 6, Sabotage 9, Dependent 10, ArmDisarm 11, Technological 12,
// SignalGas 13, SignalWater 14, Ukpt 15, Off 255 (whole byte).
enum class ZoneType {
    Immediate,
    EntryExit,
    PassThrough,
    TwentyFourHour,
    TwentyFourHourSilent,
    Fire,
    Sabotage,
    Dependent,
    ArmDisarm,
    Technological,
    SignalGas,
    SignalWater,
    Ukpt,
    Off,
};
constexpr int ZoneTypeCount = 14;

// "24х часовая", 24-hour silent and "Пожарная".
constexpr bool isTwentyFourHourType(ZoneType t)
{
    return t == ZoneType::TwentyFourHour || t == ZoneType::TwentyFourHourSilent || t == ZoneType::Fire;
}

enum class DelayTimer { None, T1, T2, T3, T4 };

// Stored 1..4 in this order; None is shown as an empty cell.
enum class LoopType { None, Addressable, EndOfLineResistor, Supervised, HighInformative };

// Stored 0..5.
enum class RadioPeriod { Sec10, Sec15, Sec30, Min1, Min5, Min10 };
constexpr int RadioPeriodCount = 6;

struct Zone {
    ZoneType Type = ZoneType::Off;
    DelayTimer Delay = DelayTimer::None;
    LoopType Loop = LoopType::None;
    bool CrossZone = false;
    bool DoubleViolation = false;
    bool ExcludableAtPartialArming = false;
    bool NotExcludable = false;
    bool AutoReset = false;
    bool AutoRestore = false;
    RadioPeriod Period = RadioPeriod::Sec10;
    bool RadioLightIndication = false;
    bool RadioSoundIndication = false;
    QString Text;

    friend bool operator==(const Zone &, const Zone &) = default;
};

struct Partition {
    ZoneSet Zones;
    QString Text;
    std::uint8_t AccountSuffix = 0; // carried through, never edited

    friend bool operator==(const Partition &, const Partition &) = default;
};

enum class ReaderType { Universal, OlvekR }; // stored 0, 1

struct CentralReader {
    bool Enabled = false;
    PartitionSet Partitions;
    ReaderType Type = ReaderType::OlvekR;

    friend bool operator==(const CentralReader &, const CentralReader &) = default;
};

// Table column order of the user editor (columns 2..8).
struct UserRights {
    bool Arm = false;
    bool Disarm = false;
    bool Bypass = false;
    bool ViewLog = false;
    bool ClearFaults = false;
    bool RelayControl = false;
    bool Administrator = false;

    friend bool operator==(const UserRights &, const UserRights &) = default;
};

struct User {
    QString Password; // empty (no such user) or exactly four decimal digits
    QString Card;     // empty or exactly 14 upper-case hexadecimal digits
    UserRights Rights;
    PartitionSet Partitions;

    bool exists() const { return !Password.isEmpty(); }

    friend bool operator==(const User &, const User &) = default;
};

// Editor list order; stored codes: ByEventsLatched 255, ByEventsT5 4,
// ByEventsT6 5, Siren 3, GeneralLight 2, PartitionLight 1, NotUsed 0.
enum class AlgorithmType {
    ByEventsLatched,
    ByEventsT5,
    ByEventsT6,
    Siren,
    GeneralLight,
    PartitionLight,
    NotUsed,
};
constexpr int AlgorithmTypeCount = 7;

constexpr bool usesEventLists(AlgorithmType t)
{
    return t == AlgorithmType::ByEventsLatched || t == AlgorithmType::ByEventsT5 || t == AlgorithmType::ByEventsT6;
}

// Editor list order "Раздел", "Список зон", "Пользователь"; stored codes
// ZoneList 0, Partition 1, User 2. None is the empty source cell.
enum class EventSource { None, Partition, ZoneList, User };

struct RelayAlgorithm {
    AlgorithmType Type = AlgorithmType::NotUsed;
    EventSource Source = EventSource::None;
    EventList OnEvents;  // at most 32, catalogue order
    EventList OffEvents; // at most 32, catalogue order

    friend bool operator==(const RelayAlgorithm &, const RelayAlgorithm &) = default;
};

// A relay output as the image stores it: unit code 0 = central unit
// (relay 1..3), 1..4 = ГН-5 at that address (relay 1..8), 5..12 = ГН-11 at
// address unit-4 (output 1..4). Unit -1 is "Не задан".
struct RelayOutput {
    int Unit = -1;
    int Number = 0;

    bool isSet() const { return Unit >= 0; }
    friend bool operator==(const RelayOutput &, const RelayOutput &) = default;
};

struct RelayBinding {
    RelayOutput Output;
    int Algorithm = 0;    // 0 = "Не задан", else 1..16
    int SourceNumber = 0; // 0 = empty, else 1..99

    friend bool operator==(const RelayBinding &, const RelayBinding &) = default;
};

struct SirenSettings {
    int DelaySeconds = 1; // 1..255
    int RunMinutes = 1;   // 1..15
    int TriggerLimit = 0; // 0 "без ограничений", 1 "одно на зону", 2 "одно на раздел"
    bool LowPowerOperation = false;
    bool InverseOperation = false;
    int CentralRelayMode = 0; // 0 "Сирена и световая инд.", 1 "Программируемые реле"

    friend bool operator==(const SirenSettings &, const SirenSettings &) = default;
};

struct KeypadSettings {
    int SoundMode = 0; // 0 "отключение в ручную", 1 "отключение по таймеру", 2 "отключить"
    int SoundTime = 1; // 1..255
    bool TextOutput = false;
    bool ArmedIndicationAfterReport = false;

    friend bool operator==(const KeypadSettings &, const KeypadSettings &) = default;
};

enum class DialType { Tone, Pulse };             // stored 0, 1
enum class DiallerProtocol { ContactId, Voice }; // stored 1, 2

struct DiallerSettings {
    std::array<QString, 3> Phones; // up to 16 decimal digits each
    QString Account = QStringLiteral("4046");
    DiallerProtocol Protocol = DiallerProtocol::ContactId;
    int AttemptsPerNumber = 5; // 0..15
    int SeriesCount = 1;       // 0..3
    DialType Dial = DialType::Tone;
    bool WaitTone = false;
    int RetryDelay = 0;       // 0..3
    EventList ExcludedEvents; // at most 32, catalogue order

    friend bool operator==(const DiallerSettings &, const DiallerSettings &) = default;
};

struct SubscriberLine {
    DialType Dial = DialType::Tone;
    bool WaitTone = false;

    friend bool operator==(const SubscriberLine &, const SubscriberLine &) = default;
};

struct NetworkUnitSettings {
    int CentralUnitAddress = 1; // 1..99
    bool Enabled = false;
    bool RemoteProgramming = false;
    int Mode = 0; // 0..2
    std::array<QString, 4> Phones;
    QString Account = QStringLiteral("4046");
    int Attempts = 1; // 1..7
    std::array<SubscriberLine, 2> Lines;
    int RetryDelay = 0;  // 0..3
    int SeriesDelay = 0; // 0..4
    int SeriesCount = 0; // 0..7
    int TestPeriod = 0;  // 0..7

    friend bool operator==(const NetworkUnitSettings &, const NetworkUnitSettings &) = default;
};

struct RadioExpander {
    int NetworkNumber = 1;   // 1..255
    int FrequencyLetter = 1; // 1..4
    NumberSet<RouterCount> Routers;

    friend bool operator==(const RadioExpander &, const RadioExpander &) = default;
};

// Seven lines of the object description as they stand in the image (key,
// "=", value). The description dialog writes the image directly; the codec
// copies it here on decode for display and never encodes it.
struct ObjectDescription {
    bool Present = false; // image byte 3648 is 0xCD
    std::array<QString, 7> Lines;

    friend bool operator==(const ObjectDescription &, const ObjectDescription &) = default;
};

struct Configuration {
    DeviceComposition Composition;
    std::array<Zone, ZoneCount> Zones;                      // zone z at [z-1]
    std::array<Partition, PartitionCount> Partitions;       // partition p at [p-1]
    std::array<PartitionSet, KeypadCount> KeypadPartitions; // keypad address a at [a-1]
    std::array<PartitionSet, ArmingDeviceCount> ArmingDevicePartitions;
    CentralReader Reader;
    std::array<User, UserCount> Users; // user u at [u-1]
    std::array<ZoneSet, ZoneListCount> ZoneLists;
    std::array<RelayAlgorithm, AlgorithmCount> Algorithms;
    std::array<RelayBinding, RelayBindingCount> RelayBindings;
    std::array<int, TimerCount> Timers{5, 5, 5, 5, 5, 5}; // T1..T6, seconds 0..255
    SirenSettings Siren;
    KeypadSettings Keypad;
    DiallerSettings Dialler;
    NetworkUnitSettings NetworkUnit;
    std::array<RadioExpander, RadioExpanderCount> RadioExpanders;
    ObjectDescription Description; // read-only copy of the image area
    QString InstallerPassword;     // read-only copy: six digits, or empty when unset

    Zone &zone(int z) { return Zones[size_t(z - 1)]; }
    const Zone &zone(int z) const { return Zones[size_t(z - 1)]; }
    Partition &partition(int p) { return Partitions[size_t(p - 1)]; }
    const Partition &partition(int p) const { return Partitions[size_t(p - 1)]; }
    User &user(int u) { return Users[size_t(u - 1)]; }
    const User &user(int u) const { return Users[size_t(u - 1)]; }
    RelayAlgorithm &algorithm(int n) { return Algorithms[size_t(n - 1)]; }
    const RelayAlgorithm &algorithm(int n) const { return Algorithms[size_t(n - 1)]; }

    // Union of the partitions of every user that has a password: the
    // partitions "in use" (image bytes 3170..3173).
    PartitionSet partitionsInUse() const
    {
        PartitionSet used;
        for (const User &u : Users)
            if (u.exists())
                used |= u.Partitions;
        return used;
    }

    friend bool operator==(const Configuration &, const Configuration &) = default;
};
