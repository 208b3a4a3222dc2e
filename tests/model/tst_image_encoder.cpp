// The encoder's byte map: one row per field layout that the panel reads,
// the bytes it must keep, and conversion errors that must leave the image
// untouched.

#include "model/configuration_image.h"
#include "model/cp1251.h"
#include "model/factory_defaults.h"
#include "model/image_encoder.h"
#include "model/navigation_tree.h"

#include <QtTest>

#include <functional>

using Setup = std::function<void(Configuration &, NavigationTree &)>;
// Lets a std::function sit in a QTest data column, so each row carries the lambda that sets up its
// configuration and tree.
Q_DECLARE_METATYPE(Setup)

namespace {

// Builds a byte array from ints, keeping only the low 8 bits of each, so rows can spell the
// expected bytes as numbers.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(quint8(v)));
    return out;
}

QByteArray repeat(int value, int count)
{
    return QByteArray(count, char(quint8(value)));
}

// Adds "Раздел p" with the given number of zone children, as the zone editor
// would have left it.
void partitionNode(NavigationTree &tree, int p, int zones)
{
    // Because ensure reuses an existing node, a call for a partition that already has a node adds
    // no duplicate, and a new node ends up with exactly the given number of zone children.
    auto *node = tree.ensure(tree.topLevel(NavigationTree::PartitionsNode), QStringLiteral("Раздел %1").arg(p),
                             Page::PartitionZones);
    for (int z = 1; z <= zones; ++z)
        tree.ensure(node, QStringLiteral("Зона %1").arg(z), Page::ZoneSettings);
}

User userWith(const QString &password, const QString &card = {})
{
    User u;
    u.Password = password;
    u.Card = card;
    return u;
}

ConfigurationImage encodeOrFail(const Configuration &config, const NavigationTree &tree)
{
    // Starting from the factory image means bytes the encoder does not write keep their factory
    // values, which rows such as the constants at 3194 rely on.
    ConfigurationImage image = makeFactoryDefaultImage();
    QString error;
    // A failure is only logged, and the image is still returned, so the row's byte comparison
    // shows what went wrong.
    if (!encodeConfiguration(config, tree, image, &error))
        qWarning() << "encode failed:" << error;
    return image;
}

} // namespace

class ImageEncoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byteMap_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("expected");

        auto none = [](Configuration &, NavigationTree &) {};
        // Each row names an offset and the bytes expected there after encoding the factory
        // configuration as changed by the row's lambda. At 0 come a keypad count, the text-output
        // flag, then 32 slot bytes that are 0xFF when empty.
        QTest::newRow("no keypads: count 0, slots 0xFF") << Setup(none) << 0 << (bytes({0, 0}) + repeat(0xFF, 32));
        QTest::newRow("no relay units") << Setup(none) << 34 << bytes({0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
        QTest::newRow("no output units") << Setup(none) << 3390 << (bytes({0, 0}) + repeat(0xFF, 8));
        // Keypad slots follow the order named in the row, 1, 2, 8, 3, rather than ascending order:
        // addresses {3, 8, 1} give a count of 3 and then 1, 8, 3.
        QTest::newRow("keypads in check-box order 1,2,8,3") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.KeypadAddresses = {3, 8, 1};
        }) << 0 << bytes({3, 0, 1, 8, 3, 0xFF});
        QTest::newRow("keypad 13 before 12") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.KeypadAddresses = {12, 13};
        }) << 2 << bytes({13, 12, 0xFF});
        QTest::newRow("power units 4 before 3") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.PowerUnitAddresses = {3, 4};
        }) << 3188 << bytes({2, 0, 4, 3, 0xFF, 0xFF});
        QTest::newRow("arming devices 1..8 then 16 down to 9") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.ArmingDeviceAddresses = {9, 16, 2};
        }) << 3242 << bytes({3, 0, 2, 16, 9, 0xFF});
        // Radio expanders are written in ascending order after a count, and padded with 0xFF up to
        // eight slots.
        QTest::newRow("radio expanders ascending, 8 slots") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.RadioExpanderAddresses = {5, 2};
        }) << 3178 << (bytes({2, 0, 2, 5}) + repeat(0xFF, 6));
        QTest::newRow("text output flag")
            << Setup([](Configuration &c, NavigationTree &) { c.Keypad.TextOutput = true; }) << 1 << bytes({1});

        // In the factory configuration zone 70 is switched off: its type byte at 98 plus index is
        // 255 and its loop byte at 178 plus index is 2, while zone 10's loop byte is 1.
        QTest::newRow("switched-off zone 70: type 255, loop 2") << Setup(none) << 98 + 69 << bytes({255});
        QTest::newRow("switched-off zone 70: loop byte 2") << Setup(none) << 178 + 69 << bytes({2});
        QTest::newRow("switched-off zone 10: loop byte 1") << Setup(none) << 178 + 9 << bytes({1});
        // The attribute area at 52 holds three bytes per group of eight zones. Switched-off zones
        // set every bit of the first byte, the byte that marks zones that are not dependent.
        QTest::newRow("off zones count as not dependent in the attribute triples")
            << Setup(none) << 52 << bytes({0xFF, 0, 0, 0xFF, 0, 0});
        // The group for zones 65..72 starts at 52 + 8 * 3 = 76, and a group's first zone is the
        // lowest bit. Dependent zone 70 clears bit 5, so the first byte reads 0xDF; auto-reset
        // zone 66 sets 0x02 in the second byte; fire zone 65 sets 0x01 in the third.
        QTest::newRow("dependent zone 70 clears its bit; fire and auto-reset set theirs")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.zone(70).Type = ZoneType::Dependent;
                   c.zone(65).Type = ZoneType::Fire;
                   c.zone(66).AutoReset = true;
               })
            << 52 + 24 << bytes({0xDF, 0x02, 0x01});
        // With the addressable loop module present, only zones 65..80 are written, into the first
        // two groups. Fire zone 72 is bit 7 of the first group's third byte, auto-reset zone 73 is
        // bit 0 of the second group's second byte, zone 1's fire flag is not written, and the
        // other 24 bytes are 0.
        QTest::newRow("with ГН-13 only zones 65..80, in the first two groups")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.Composition.AddressableLoopModulePresent = true;
                   c.zone(1).Type = ZoneType::Fire;
                   c.zone(72).Type = ZoneType::Fire;
                   c.zone(73).AutoReset = true;
               })
            << 52 << (bytes({0xFF, 0x00, 0x80, 0xFF, 0x01, 0x00}) + repeat(0, 24));
        QTest::newRow("fire zone with double violation is 0x86") << Setup([](Configuration &c, NavigationTree &) {
            c.zone(3).Type = ZoneType::Fire;
            c.zone(3).DoubleViolation = true;
        }) << 98 + 2 << bytes({0x86});
        QTest::newRow("entry/exit Т2 with cross zone is 0x42") << Setup([](Configuration &c, NavigationTree &) {
            c.zone(4).Type = ZoneType::EntryExit;
            c.zone(4).Delay = DelayTimer::T2;
            c.zone(4).CrossZone = true;
        }) << 98 + 3 << bytes({0x42});
        QTest::newRow("pass-through Т4 is 8") << Setup([](Configuration &c, NavigationTree &) {
            c.zone(5).Type = ZoneType::PassThrough;
            c.zone(5).Delay = DelayTimer::T4;
        }) << 98 + 4 << bytes({8});
        QTest::newRow("loop type code") << Setup([](Configuration &c, NavigationTree &) {
            c.zone(10).Type = ZoneType::Immediate;
            c.zone(10).Loop = LoopType::HighInformative;
        }) << 178 + 9 << bytes({4});
        // A zone set is an 80-bit number with zone n at bit n-1, written most significant byte
        // first. Zone 80 gives 0x80 in the first byte, zone 1 gives 0x01 in the last, and zone 9
        // gives 0x01 in the byte before the last.
        QTest::newRow("zone bit set: most significant byte first") << Setup([](Configuration &c, NavigationTree &) {
            c.zone(1).NotExcludable = true;
            c.zone(9).NotExcludable = true;
            c.zone(80).NotExcludable = true;
        }) << 258 << bytes({0x80, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x01});
        // Same layout: zone 16 is bit 15, which is 0x80 in the ninth of the ten bytes.
        QTest::newRow("auto-restore set")
            << Setup([](Configuration &c, NavigationTree &) { c.zone(16).AutoRestore = true; }) << 3160
            << (repeat(0, 8) + bytes({0x80, 0}));
        // Detectors use an eight-byte set in the same order, so detector 64 gives a leading 0x80
        // and detector 1 a final 0x01.
        QTest::newRow("addressable detectors 1 and 64") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.AddressableDetectors = {1, 64};
        }) << 90 << (bytes({0x80}) + repeat(0, 6) + bytes({0x01}));

        QTest::newRow("sabotage ГН-1 and ГН-8 in byte 290, ГН-9 and ГН-12 in 291")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.Composition.setSabotageControlled(SabotageKind::Gn1, true);
                   c.Composition.setSabotageControlled(SabotageKind::Gn8, true);
                   c.Composition.setSabotageControlled(SabotageKind::Gn9, true);
                   c.Composition.setSabotageControlled(SabotageKind::Gn12v2, true);
               })
            << 290 << bytes({0x81, 0xA0});
        // Each table byte is a running total of twice the zone counts of the partition nodes so
        // far. Partition 1 with 3 zones gives 6; partition 2 has no node and repeats 6; partition
        // 3 adds 4 for 10; the total carries on to partition 4.
        QTest::newRow("zone-count table: running total of twice the nodes' zones")
            << Setup([](Configuration &, NavigationTree &t) {
                   partitionNode(t, 1, 3);
                   partitionNode(t, 3, 2);
               })
            << 292 << bytes({6, 6, 10, 10});
        // Byte 321 is partition 30's entry and reads 0, and partition 31 with one zone gives 2.
        // Byte 323 reads 160 even though partition 32 has five zones, so that partition's zones
        // never enter the total.
        QTest::newRow("zone-count table: partition 32 not counted, 323 is 160")
            << Setup([](Configuration &, NavigationTree &t) {
                   partitionNode(t, 31, 1);
                   partitionNode(t, 32, 5);
               })
            << 321 << bytes({0, 2, 160});
        // 80 zones give 160, and 80 more bring the total to 320, which in one byte is 320 - 256 =
        // 64.
        QTest::newRow("zone-count table keeps the low 8 bits") << Setup([](Configuration &, NavigationTree &t) {
            partitionNode(t, 1, 80);
            partitionNode(t, 2, 80);
        }) << 292 << bytes({160, 64});
        QTest::newRow("partition zone set") << Setup([](Configuration &c, NavigationTree &) {
            c.partition(2).Zones = {1, 80};
        }) << 336 << (bytes({0x80}) + repeat(0, 8) + bytes({0x01}));
        // Keypad partition sets take four bytes each, so address 16 starts 15 * 4 = 60 bytes in.
        // Partition 32 is the high bit of the first byte and partition 1 the low bit of the last.
        QTest::newRow("keypad partitions of address 16") << Setup([](Configuration &c, NavigationTree &) {
            c.KeypadPartitions[15] = {1, 32};
        }) << 646 + 60 << bytes({0x80, 0, 0, 0x01});

        // Each algorithm record is 66 bytes: a source byte, a type byte, then 32 on-event slots
        // and 32 off-event slots, with unused slots 0xFF. Record 2 therefore starts at 710 + 66.
        QTest::newRow("relay algorithm record") << Setup([](Configuration &c, NavigationTree &) {
            RelayAlgorithm &a = c.algorithm(2);
            a.Type = AlgorithmType::ByEventsT5;
            a.Source = EventSource::User;
            a.OnEvents = {1, 192};
            a.OffEvents = {121};
        }) << 710 + 66 << (bytes({2, 4, 1, 192}) + repeat(0xFF, 30) + bytes({121}) + repeat(0xFF, 31));
        QTest::newRow("latched algorithm is 255, zone list source 0") << Setup([](Configuration &c, NavigationTree &) {
            c.algorithm(16).Type = AlgorithmType::ByEventsLatched;
            c.algorithm(16).Source = EventSource::ZoneList;
        }) << 710 + 66 * 15 << bytes({0, 255, 0xFF});
        // Zone lists take ten bytes each, so list 32 starts 310 bytes in, and zone 2 is bit 1 of
        // its last byte.
        QTest::newRow("zone list 32") << Setup([](Configuration &c, NavigationTree &) { c.ZoneLists[31] = {2}; })
                                      << 1766 + 310 << (repeat(0, 9) + bytes({0x02}));
        QTest::newRow("relay binding: ГН-11 address 3 output 4") << Setup([](Configuration &c, NavigationTree &) {
            c.RelayBindings[0] = RelayBinding{RelayOutput{7, 4}, 5, 7};
        }) << 2086 << bytes({5, 7, 7, 4, 0, 0xFF, 0xFF, 0xFF});
        // Bindings take four bytes each, so the one at index 63 starts 252 bytes in.
        QTest::newRow("relay binding without algorithm stays unused") << Setup([](Configuration &c, NavigationTree &) {
            c.RelayBindings[63] = RelayBinding{RelayOutput{0, 1}, 0, 0};
        }) << 2086 + 252 << bytes({0, 0xFF, 0xFF, 0xFF});

        // User records take eight bytes: two password bytes from the pairs "07" and "12", four
        // partition-set bytes in which partitions 1 and 9 each put 0x01 in one of the last two,
        // the user number 5, then the rights byte.
        QTest::newRow("user record: pairs, partitions, number, rights")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.user(5) = userWith(QStringLiteral("0712"));
                   c.user(5).Partitions = {1, 9};
                   c.user(5).Rights.Arm = true;
                   c.user(5).Rights.Administrator = true;
                   c.user(5).Rights.Bypass = true;
               })
            << 2342 + 32 << bytes({7, 12, 0, 0, 1, 1, 5, 0x51});
        // 2342 + 8 * 98 is the start of user 99's record, so these 16 bytes cover users 99 and
        // 100, neither of which has a password.
        QTest::newRow("user without password is all 0xFF; record 100 too")
            << Setup(none) << 2342 + 8 * 98 << repeat(0xFF, 16);
        // Only users with a password add their partitions, so user 3's partition 9 is missing and
        // the bytes hold just partitions 1 and 32.
        QTest::newRow("partitions in use: union of users with a password")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.user(1) = userWith(QStringLiteral("1111"));
                   c.user(1).Partitions = {1};
                   c.user(2) = userWith(QStringLiteral("2222"));
                   c.user(2).Partitions = {32};
                   c.user(3).Partitions = {9}; // no password: not counted
               })
            << 3170 << bytes({0x80, 0, 0, 0x01});
        // Card records are eight bytes: the 14 hexadecimal digits packed into seven bytes, then
        // the user number. User 7 has a card but no password and is still written. A zero record
        // follows the last card, and the rest is 0xFF.
        QTest::newRow("cards of users 3 and 7: packed, zero record, then 0xFF")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.user(3) = userWith(QStringLiteral("1234"), QStringLiteral("0102030405060A"));
                   c.user(7).Card = QStringLiteral("FFEEDDCCBBAA99");
                   c.user(9).Card = QStringLiteral("123"); // not 14 digits: no card
               })
            << 4160
            << (bytes({1, 2, 3, 4, 5, 6, 10, 3, 0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 7}) + repeat(0, 8)
                + repeat(0xFF, 8));

        // T1..T4 occupy 3142..3145, followed by two siren bytes and a flag byte. T5 and T6 are
        // written separately, at 3174.
        QTest::newRow("timers T1..T4, siren, flags") << Setup([](Configuration &c, NavigationTree &) {
            c.Timers = {1, 2, 3, 4, 250, 255};
            c.Siren = SirenSettings{30, 15, 2, true, true, 1};
        }) << 3142 << bytes({1, 2, 3, 4, 30, 15, 0x1D});
        QTest::newRow("timers T5, T6 and network unit address and flags")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.Timers = {1, 2, 3, 4, 250, 255};
                   c.NetworkUnit.CentralUnitAddress = 42;
                   c.NetworkUnit.RemoteProgramming = true;
               })
            << 3174 << bytes({250, 255, 42, 2});
        QTest::newRow("constants 3194..3199") << Setup(none) << 3194 << bytes({1, 1, 1, 1, 1, 0});
        QTest::newRow("constants 3324, 3325") << Setup(none) << 3324 << bytes({1, 0});
        // Digit strings are packed two to a byte and padded with F: account "4046" becomes 0x40
        // 0x46, phone "123" becomes 0x12 0x3F, and the phone's unused bytes are 0xFF. A 16-digit
        // phone fills all eight of its bytes.
        QTest::newRow("dialler account, phones, flags")
            << Setup([](Configuration &c, NavigationTree &) {
                   c.Composition.DiallerAddresses = {2};
                   DiallerSettings &d = c.Dialler;
                   d.Account = QStringLiteral("4046");
                   d.Phones[0] = QStringLiteral("123");
                   d.Phones[2] = QStringLiteral("0123456789012345");
                   d.AttemptsPerNumber = 5;
                   d.Dial = DialType::Pulse;
                   d.WaitTone = true;
                   d.RetryDelay = 2;
                   d.SeriesCount = 3;
                   d.Protocol = DiallerProtocol::Voice;
               })
            << 3200
            << (bytes({1, 0, 2, 0xFF, 0x40, 0x46, 0x12, 0x3F}) + repeat(0xFF, 14)
                + bytes({0x01, 0x23, 0x45, 0x67, 0x89, 0x01, 0x23, 0x45, 0xB5, 0xC0, 2}));
        QTest::newRow("keypad sound and reader") << Setup([](Configuration &c, NavigationTree &) {
            c.Keypad.ArmedIndicationAfterReport = true;
            c.Keypad.SoundMode = 2;
            c.Keypad.SoundTime = 200;
            c.Reader.Enabled = true;
            c.Reader.Type = ReaderType::Universal;
            c.Reader.Partitions = {32};
        }) << 3233 << bytes({1, 2, 200, 1, 0, 0x80, 0, 0, 0});
        QTest::newRow("arming device partitions of address 1")
            << Setup([](Configuration &c, NavigationTree &) { c.ArmingDevicePartitions[0] = {2}; }) << 3260
            << bytes({0, 0, 0, 0x02});
        // Excluded events keep the order they were given in rather than catalogue order, followed
        // by 0xFF up to 32 slots.
        QTest::newRow("excluded events in list order") << Setup([](Configuration &c, NavigationTree &) {
            c.Dialler.ExcludedEvents = {121, 4};
        }) << 3326 << (bytes({121, 4}) + repeat(0xFF, 30));
        // Suffix bytes otherwise keep the factory value of the partition number, so partitions 2
        // and 3 read 2 and 3.
        QTest::newRow("account suffix written back")
            << Setup([](Configuration &c, NavigationTree &) { c.partition(1).AccountSuffix = 42; }) << 3358
            << bytes({42, 2, 3});
        QTest::newRow("radio: detectors, periods, light, sound") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.RadioDetectors = {1};
            c.zone(1).Period = RadioPeriod::Min10;
            c.zone(2).Period = RadioPeriod::Sec15;
            c.zone(80).RadioSoundIndication = true;
        }) << 3400 << (repeat(0, 9) + bytes({1, 0x51}));
        QTest::newRow("radio sound bit set")
            << Setup([](Configuration &c, NavigationTree &) { c.zone(80).RadioSoundIndication = true; }) << 3460
            << (bytes({0x80}) + repeat(0, 9));
        // Radio expander settings take two bytes each, 1 and 1 by default, so expander 3's network
        // number and frequency letter land at 3474 and 3475.
        QTest::newRow("radio expander 3 settings") << Setup([](Configuration &c, NavigationTree &) {
            c.RadioExpanders[2].NetworkNumber = 200;
            c.RadioExpanders[2].FrequencyLetter = 4;
        }) << 3470 << bytes({1, 1, 1, 1, 200, 4, 1, 1});
        // Slot n holds n when keypad n is a system keypad and 0xFF otherwise.
        QTest::newRow("system keypads 1 and 16") << Setup([](Configuration &c, NavigationTree &) {
            c.Composition.SystemKeypads = {1, 16};
        }) << 3480 << (bytes({1}) + repeat(0xFF, 14) + bytes({16}));
        // Routers 1 and 7 set bits 0 and 6 of expander 2's byte, which gives 0x41.
        QTest::newRow("routers 1 and 7 of expander 2") << Setup([](Configuration &c, NavigationTree &) {
            c.RadioExpanders[1].Routers = {1, 7};
        }) << 3496 << bytes({0, 0x41, 0, 0, 0});
        QTest::newRow("network unit block") << Setup([](Configuration &c, NavigationTree &) {
            NetworkUnitSettings &n = c.NetworkUnit;
            n.Phones[3] = QStringLiteral("7");
            n.Account = QStringLiteral("12");
            n.Attempts = 7;
            n.Lines[0].Dial = DialType::Pulse;
            n.Lines[1].WaitTone = true;
            n.RetryDelay = 3;
            n.SeriesDelay = 4;
            n.SeriesCount = 7;
            n.Mode = 2;
            n.TestPeriod = 7;
        }) << 3526 << (bytes({0x7F}) + repeat(0xFF, 7) + bytes({0x12, 0xFF, 0x4F, 0xF3, 0x1E}));
        // A 15-character partition text is not copied; its 16 bytes become blanks instead, whereas
        // the zone row below copies a full 16-character text byte for byte.
        QTest::newRow("partition text of 15 characters becomes 16 blanks")
            << Setup([](Configuration &c, NavigationTree &) { c.partition(1).Text = QString(15, QChar(u'А')); }) << 6400
            << repeat(0x20, 16);
        QTest::newRow("zone text of 16 characters is copied in cp1251")
            << Setup([](Configuration &c, NavigationTree &) { c.zone(80).Text = QStringLiteral("ВХОД 1 ЭТАЖ №1 ?"); })
            << 6912 + 16 * 79 << toCp1251(QStringLiteral("ВХОД 1 ЭТАЖ №1 ?"));
    }

    void byteMap()
    {
        QFETCH(Setup, setup);
        QFETCH(int, offset);
        QFETCH(QByteArray, expected);
        Configuration config = factoryDefaultConfiguration();
        NavigationTree tree;
        setup(config, tree);
        const ConfigurationImage image = encodeOrFail(config, tree);
        // Comparing hex strings separated by spaces makes a failure print both byte runs in
        // readable form.
        QCOMPARE(image.toByteArray().mid(offset, expected.size()).toHex(' '), expected.toHex(' '));
    }

    void keptBytesDescriptionAndInstallerPasswordSurvive()
    {
        ConfigurationImage image;
        // Every byte is set to 0xA5 before a minimal configuration is encoded, so any listed byte
        // that changes shows a write into a range the encoder must keep.
        std::memset(image.data(), 0xA5, ConfigurationImage::Size);
        Configuration config;
        config.zone(1).Type = ZoneType::Fire;
        config.user(1) = userWith(QStringLiteral("1234"));
        QVERIFY(encodeConfiguration(config, NavigationTree(), image));
        // The kept ranges include 3150..3152, which hold the installer password, and the 448 bytes
        // from 3648, which hold the description.
        const QList<QPair<int, int>> kept{{35, 1},     {41, 1},     {83, 1},    {89, 1},     {288, 2},
                                          {324, 2},    {3149, 1},   {3150, 3},  {3153, 7},   {3179, 1},
                                          {3189, 1},   {3201, 1},   {3243, 1},  {3391, 1},   {3501, 1},
                                          {3539, 109}, {3648, 448}, {4096, 64}, {4960, 1440}};
        for (const auto &[offset, length] : kept)
            for (int i = offset; i < offset + length; ++i)
                QVERIFY2(image[i] == 0xA5, qPrintable(QStringLiteral("byte %1 was overwritten").arg(i)));
    }

    void encodingTwiceGivesIdenticalImages()
    {
        Configuration config = factoryDefaultConfiguration();
        config.zone(12).Type = ZoneType::EntryExit;
        config.user(4) = userWith(QStringLiteral("9876"), QStringLiteral("00112233445566"));
        config.Dialler.ExcludedEvents = {1, 2, 3};
        NavigationTree tree;
        partitionNode(tree, 4, 7);
        ConfigurationImage first = makeFactoryDefaultImage();
        QVERIFY(encodeConfiguration(config, tree, first));
        // The second encoding runs on an image that has already been encoded once, so any step
        // that depends on the image's prior contents would make the two differ.
        ConfigurationImage second = first;
        QVERIFY(encodeConfiguration(config, tree, second));
        QVERIFY(first == second);
    }

    void conversionErrorLeavesImageUntouched_data()
    {
        QTest::addColumn<Setup>("setup");
        // Each row breaks one conversion rule: password length or digits, phone digits or length,
        // account digits, card digits, the timer range, event-list length, or code-page text.
        QTest::newRow("password of three digits")
            << Setup([](Configuration &c, NavigationTree &) { c.user(2).Password = QStringLiteral("123"); });
        QTest::newRow("password with a letter")
            << Setup([](Configuration &c, NavigationTree &) { c.user(99).Password = QStringLiteral("12A4"); });
        QTest::newRow("phone digit other than 0..9")
            << Setup([](Configuration &c, NavigationTree &) { c.Dialler.Phones[1] = QStringLiteral("12-34"); });
        QTest::newRow("phone of 17 digits")
            << Setup([](Configuration &c, NavigationTree &) { c.NetworkUnit.Phones[0] = QString(17, u'1'); });
        QTest::newRow("dialler account with a letter")
            << Setup([](Configuration &c, NavigationTree &) { c.Dialler.Account = QStringLiteral("40x6"); });
        QTest::newRow("card of 14 characters that are not hexadecimal")
            << Setup([](Configuration &c, NavigationTree &) { c.user(1).Card = QStringLiteral("0011223344556G"); });
        QTest::newRow("timer above 255") << Setup([](Configuration &c, NavigationTree &) { c.Timers[5] = 256; });
        QTest::newRow("event list of 33 entries")
            << Setup([](Configuration &c, NavigationTree &) { c.algorithm(1).OnEvents = EventList(33, 1); });
        QTest::newRow("16-character text outside cp1251")
            << Setup([](Configuration &c, NavigationTree &) { c.zone(1).Text = QString(16, QChar(0x4E2D)); });
    }

    void conversionErrorLeavesImageUntouched()
    {
        QFETCH(Setup, setup);
        Configuration config = factoryDefaultConfiguration();
        // Fields early in the map change too, so a partial write would show.
        config.Composition.KeypadAddresses = {1};
        config.zone(1).Type = ZoneType::Fire;
        NavigationTree tree;
        setup(config, tree);
        ConfigurationImage image = makeFactoryDefaultImage();
        const ConfigurationImage before = image;
        QString error;
        // Encoding must fail with a non-empty message and leave the image equal to the copy taken
        // before the call.
        QVERIFY(!encodeConfiguration(config, tree, image, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(image == before);
    }

    void factoryImageIsTheDocumentedOne()
    {
        const ConfigurationImage image = makeFactoryDefaultImage();
        QVERIFY(!image.isDescribed());
        // The factory image holds installer password 123456, type 255 for zone 1 at 98, 5 at 3142,
        // 0x40 as the account's first byte, and suffix 32 for partition 32.
        QCOMPARE(image.installerPassword(), QStringLiteral("123456"));
        QCOMPARE(image[98], quint8(255));
        QCOMPARE(image[3142], quint8(5));
        QCOMPARE(image[3204], quint8(0x40));
        QCOMPARE(image[3358 + 31], quint8(32));
    }
};

QTEST_GUILESS_MAIN(ImageEncoderTest)
#include "tst_image_encoder.moc"
