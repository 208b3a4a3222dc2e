#pragma once

// The main window's pages; tree nodes carry these numbers and the page-chain
// buttons use them literally.
enum class Page {
    Composition = 0,
    ZoneTable = 1,
    AddressableDetectors = 2,
    PartitionZones = 3, // one partition or one zone list
    Partitions = 4,
    ZoneSettings = 5,
    KeypadPartitions = 6, // one ГН-2
    KeypadsPartitions = 7,
    Users = 8,
    User = 9,
    ZoneLists = 10,
    Algorithm = 11,
    Algorithms = 12,
    General = 13,
    EventLog = 14,
    Nothing = 15,
    RelayWork = 16,
    Errors = 17,
    CompositionArming = 18,
    Texts = 19,
    ArmingDevicesPartitions = 20,
    ArmingDevicePartitions = 21, // one ГН-8
    ReaderPartitions = 22,
    Service = 23,
    CompositionDialler = 24,
    RadioDetectors = 25,
    RadioDetectorSettings = 26,
    RadioRouters = 27,
    NetworkUnit = 28,
    NetworkUnitTcp = 29,
};
constexpr int PageCount = 30;
