#pragma once

// Byte offsets of the configuration image, shared by the encoder, the
// decoder and the tests. All offsets are decimal from the image start.

#include <array>

namespace ImageLayout {

// An address list: count at CountOffset, the kept byte after it, then
// Capacity one-byte slots (0xFF when unused).
struct AddressList {
    int CountOffset;
    int Capacity;
    int listOffset() const { return CountOffset + 2; }
};

constexpr AddressList Keypads{0, 32};
constexpr int TextOutput = 1;
constexpr AddressList RelayUnits{34, 4};
constexpr AddressList LoopExpanders{40, 10};
constexpr int ZoneAttributes = 52; // 10 groups of three bytes
constexpr int ZoneAttributesLength = 30;
constexpr AddressList IndicationUnits{82, 4};
constexpr int AddressableLoopModule = 88;
constexpr int AddressableDetectors = 90; // 8 bytes
constexpr int ZoneTypes = 98;            // 80 bytes
constexpr int LoopTypes = 178;           // 80 bytes
constexpr int NotExcludable = 258;       // 10-byte zone sets
constexpr int ExcludableAtPartialArming = 268;
constexpr int AutoReset = 278;
constexpr int SabotageControl = 290;        // 2 bytes
constexpr int PartitionZoneCounts = 292;    // 31 bytes
constexpr int PartitionZoneCountsEnd = 323; // constant 160
constexpr int PartitionZones = 326;         // 32 x 10
constexpr int KeypadPartitions = 646;       // 16 x 4
constexpr int Algorithms = 710;             // 16 x 66
constexpr int AlgorithmRecord = 66;
constexpr int ZoneLists = 1766;     // 32 x 10
constexpr int RelayBindings = 2086; // 64 x 4
constexpr int Users = 2342;         // 100 x 8
constexpr int UserRecords = 100;
constexpr int TimersT1toT4 = 3142;
constexpr int SirenDelay = 3146;
constexpr int SirenRunMinutes = 3147;
constexpr int SirenFlags = 3148;
constexpr int InstallerPassword = 3150;
constexpr int AutoRestore = 3160;
constexpr int PartitionsInUse = 3170; // 4 bytes
constexpr int TimersT5T6 = 3174;
constexpr int NetworkCentralAddress = 3176;
constexpr int NetworkFlags = 3177;
constexpr AddressList RadioExpanders{3178, 8};
constexpr AddressList PowerUnits{3188, 4};
constexpr int ConstantOnes = 3194; // 5 bytes of 1, then 3199 = 0
constexpr AddressList Diallers{3200, 2};
constexpr int DiallerAccount = 3204; // 2 bytes
constexpr int DiallerPhones = 3206;  // 3 x 8
constexpr int DiallerFlags = 3230;
constexpr int DiallerSeries = 3231;
constexpr int DiallerProtocol = 3232;
constexpr int ArmedIndicationAfterReport = 3233;
constexpr int KeypadSoundMode = 3234;
constexpr int KeypadSoundTime = 3235;
constexpr int ReaderEnabled = 3236;
constexpr int ReaderType = 3237;
constexpr int ReaderPartitions = 3238; // 4 bytes
constexpr AddressList ArmingDevices{3242, 16};
constexpr int ArmingDevicePartitions = 3260; // 16 x 4
constexpr int ConstantOne = 3324;            // then 3325 = 0
constexpr int DiallerExcludedEvents = 3326;  // 32 bytes
constexpr int AccountSuffixes = 3358;        // 32 bytes
constexpr AddressList OutputUnits{3390, 8};
constexpr int RadioDetectors = 3400; // 10 bytes
constexpr int RadioPeriods = 3410;   // 40 nibble pairs
constexpr int RadioLight = 3450;
constexpr int RadioSound = 3460;
constexpr int RadioExpanderSettings = 3470; // 5 x (network number, letter)
constexpr int SystemKeypads = 3480;         // 16 bytes
constexpr int Routers = 3496;               // 5 bytes
constexpr int NetworkPhones = 3502;         // 4 x 8
constexpr int NetworkAccount = 3534;        // 2 bytes
constexpr int NetworkDial = 3536;
constexpr int NetworkDelays = 3537;
constexpr int NetworkMode = 3538;
constexpr int Description = 3648;
constexpr int Cards = 4160;          // 100 x 8
constexpr int PartitionTexts = 6400; // 32 x 16
constexpr int ZoneTexts = 6912;      // 80 x 16

// Check-box order of each address list as the encoder writes it.
constexpr std::array<int, 16> KeypadOrder{1, 2, 8, 3, 4, 5, 6, 7, 9, 10, 11, 13, 12, 14, 15, 16};
constexpr std::array<int, 4> PowerUnitOrder{1, 2, 4, 3};
constexpr std::array<int, 16> ArmingDeviceOrder{1, 2, 3, 4, 5, 6, 7, 8, 16, 15, 14, 13, 12, 11, 10, 9};

} // namespace ImageLayout
