// Decoding an image: what the decoder reads differently from the writer,
// the repairs of codes the editors can't show, the tree it builds through the
// editor operations, and progress with cancelling.

#include "editors/image_decoder.h"
#include "model/factory_defaults.h"
#include "model/image_encoder.h"

#include <QtTest>

#include <functional>

namespace {

// Holds the image, configuration and tree produced by one decode. node() looks up a node by its
// path of texts. children() returns an empty list both for a missing node and for one without
// children, so checks for "no node" and "no children" look the same.
struct Decoded {
    ConfigurationImage image;
    Configuration config;
    NavigationTree tree;

    const NavigationTree::Node *node(const QStringList &path) const { return tree.findPath(path); }
    QStringList children(const QStringList &path) const
    {
        const auto *n = node(path);
        return n ? n->childTexts() : QStringList();
    }
};

using Poke = std::function<void(ConfigurationImage &)>;
using Check = std::function<void(const Decoded &)>;

// Writes the bytes one after another from the offset, cutting each int to quint8. For example,
// put(i, 98, {2, 7}) sets bytes 98 and 99.
void put(ConfigurationImage &image, int offset, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        image[offset++] = quint8(b);
}

// User u (record u) with a password and access to the given 4-byte set.
void putUser(ConfigurationImage &image, int u, int pair1, int pair2, std::initializer_list<int> partitions = {})
{
    // User records are 8 bytes apart, so user 3 starts at 2342 + 16 = 2358.
    const int base = 2342 + 8 * (u - 1);
    // The record is laid out as two password pair bytes, four zero bytes, the user number at base
    // + 6, and a final zero.
    put(image, base, {pair1, pair2, 0, 0, 0, 0, u, 0});
    // The partition bytes then overwrite from base + 2. For example, putUser(i, 1, 12, 34, {0, 0,
    // 0, 0x02}) leaves the bytes 12, 34, 0, 0, 0, 0x02, 1, 0 at 2342.
    put(image, base + 2, partitions);
}

// Every case starts from the factory default image, so a poke only has to write the bytes it
// tests. The result is decoded into a new configuration and tree each time.
Decoded decode(const Poke &poke)
{
    Decoded d;
    d.image = makeFactoryDefaultImage();
    poke(d.image);
    decodeImage(d.image, d.config, d.tree);
    return d;
}

} // namespace

// Both std::function aliases must be registered with the metatype system before they can serve as
// QTest data columns.
Q_DECLARE_METATYPE(Poke)
Q_DECLARE_METATYPE(Check)

class DecoderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a poke, which edits the default image, with a check, which runs against the
    // decoded result.
    void cases_data()
    {
        QTest::addColumn<Poke>("poke");
        QTest::addColumn<Check>("check");

        // The empty poke checks the tree built from factory defaults alone: 9 top-level children,
        // and 32 zone lists numbered 1 to 32.
        QTest::newRow("fixed tree: nine children in order and 32 zone lists")
            << Poke([](ConfigurationImage &) {}) << Check([](const Decoded &d) {
                   const auto *root = d.tree.root();
                   QCOMPARE(root->text, QStringLiteral("ППКОП Велнар-А"));
                   QCOMPARE(root->childCount(), 9);
                   QCOMPARE(root->child(8)->text, QStringLiteral("Ошибки программирования"));
                   const QStringList lists = d.children({QStringLiteral("Списки зон")});
                   QCOMPARE(lists.size(), 32);
                   QCOMPARE(lists.first(), QStringLiteral("Список зон 1"));
                   QCOMPARE(lists.last(), QStringLiteral("Список зон 32"));
               });
        // With no user record present, even a fully set zone-set region yields no partition node
        // and no zones for partition 1.
        QTest::newRow("no user: partition zone sets are ignored") << Poke([](ConfigurationImage &i) {
            put(i, 326, {0xFF, 0xFF});
        }) << Check([](const Decoded &d) {
            QVERIFY(d.children({QStringLiteral("Разделы")}).isEmpty());
            QVERIFY(d.config.partition(1).Zones.isEmpty());
        });
        // Setting a bit in the stored union at 3170, plus a byte in the partition region, still
        // gives partition 1 no zones while no user reaches it.
        QTest::newRow("stored union without a user reaching it is ignored") << Poke([](ConfigurationImage &i) {
            put(i, 3170, {0, 0, 0, 0x01});
            put(i, 326 + 9, {0x01});
        }) << Check([](const Decoded &d) { QVERIFY(d.config.partition(1).Zones.isEmpty()); });
        QTest::newRow("partition in use: node, zones descending, off zone stays off") << Poke(
            [](ConfigurationImage &i) {
                // User 1 reaches partition 2 through its bit 0x02. The byte 5 at offset 98, the
                // first zone type byte, sets zone 1's type; the expectations show that the type
                // byte for zone n sits at 98 + n - 1.
                putUser(i, 1, 12, 34, {0, 0, 0, 0x02});
                put(i, 3170, {0, 0, 0, 0x02});
                put(i, 336, {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0x11}); // zones 1, 5, 80
                put(i, 98, {5});                                   // zone 1 immediate, zone 5 and 80 off
            }) << Check([](const Decoded &d) {
            // The partition's zones are expected highest first: 80, then 5, then 1.
            QCOMPARE(d.children({QStringLiteral("Разделы")}), QStringList{QStringLiteral("Раздел 2")});
            QCOMPARE(d.children({QStringLiteral("Разделы"), QStringLiteral("Раздел 2")}),
                     (QStringList{QStringLiteral("Зона 80"), QStringLiteral("Зона 5"), QStringLiteral("Зона 1")}));
            QCOMPARE(d.config.zone(5).Type, ZoneType::Off);
            QCOMPARE(d.config.zone(1).Type, ZoneType::Immediate);
        });
        // A partition that a user reaches but that has no zones gets no node under "Разделы".
        QTest::newRow("partition in use without zones gets no node") << Poke([](ConfigurationImage &i) {
            putUser(i, 1, 12, 34, {0, 0, 0, 0x01});
            put(i, 3170, {0, 0, 0, 0x01});
        }) << Check([](const Decoded &d) { QVERIFY(d.children({QStringLiteral("Разделы")}).isEmpty()); });
        QTest::newRow("keypads 8 and 3 in either order, partitions under their nodes") << Poke(
            [](ConfigurationImage &i) {
                // The list starts with the count 2 at byte 0 and holds addresses 8 and 3 at bytes
                // 2 and 3. The configuration sorts them to {3, 8}, while the tree keeps the image
                // order: 8, then 3.
                put(i, 0, {2, 0, 8, 3});
                // Keypad partition sets are 4 bytes each, starting at 646 + 4 * (address - 1). The
                // value 0x05 sets bits 0 and 2, giving partitions 1 and 3, which are listed in
                // descending order under the node.
                put(i, 646 + 4 * 7, {0, 0, 0, 0x05}); // keypad 8: partitions 1, 3
                put(i, 646 + 4 * 4, {0, 0, 0, 0x01}); // keypad 5 is absent
            }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.Composition.KeypadAddresses.toList(), (QList<int>{3, 8}));
            QCOMPARE(d.children({QStringLiteral("Состав прибора"), QStringLiteral("ГН-2")}),
                     (QStringList{QStringLiteral("Адрес 8"), QStringLiteral("Адрес 3")}));
            QCOMPARE(d.children({QStringLiteral("Состав прибора"), QStringLiteral("ГН-2"), QStringLiteral("Адрес 8")}),
                     (QStringList{QStringLiteral("Раздел 3"), QStringLiteral("Раздел 1")}));
            QVERIFY(d.config.KeypadPartitions[4].isEmpty());
        });
        QTest::newRow("count above the list's capacity is bounded") << Poke([](ConfigurationImage &i) {
            // A count of 255 is expected to keep only addresses 1 and 2, and the ГН-3 list is
            // expected to be empty.
            put(i, 34, {255, 0, 1, 2, 0xFF, 0xFF, 3}); // byte 40 is the ГН-3 count
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.Composition.RelayUnitAddresses.toList(), (QList<int>{1, 2}));
            QCOMPARE(d.config.Composition.LoopExpanderExAddresses.count(), 0);
        });
        QTest::newRow("ГН-11 beside ГН-3 at the same zones is refused") << Poke([](ConfigurationImage &i) {
            // ГН-3 has count 1 with address 2, and the ГН-11 list at 3390 has count 2 with
            // addresses 3 and 5. Only 5 is expected to survive.
            put(i, 40, {1, 0, 2});
            put(i, 3390, {2, 0, 3, 5});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.Composition.OutputUnitAddresses.toList(), QList<int>{5});
        });
        QTest::newRow("ГН-13 removes ГН-3 at addresses 3..10 as the composition page does")
            << Poke([](ConfigurationImage &i) {
                   // The ГН-3 list holds 1, 5 and 10, and byte 88 turns ГН-13 on. Addresses 5 and
                   // 10 fall in 3..10 and are dropped, both from the configuration and from the
                   // tree.
                   put(i, 40, {3, 0, 1, 5, 10});
                   put(i, 88, {1});
               })
            << Check([](const Decoded &d) {
                   QCOMPARE(d.config.Composition.LoopExpanderExAddresses.toList(), QList<int>{1});
                   QCOMPARE(d.children({QStringLiteral("Состав прибора"), QStringLiteral("ГН-3")}),
                            QStringList{QStringLiteral("Адрес 1")});
               });
        QTest::newRow("keypad listed beyond the count is not fitted and gets no row")
            << Poke([](ConfigurationImage &i) {
                   // The count is 1, so only address 2 is fitted. The partition byte at 646 + 4 *
                   // 5 belongs to keypad 6, which is not fitted, and is ignored.
                   put(i, 0, {1, 0, 2, 6});
                   put(i, 646 + 4 * 5, {0, 0, 0, 0x01});
               })
            << Check([](const Decoded &d) {
                   QCOMPARE(d.config.Composition.KeypadAddresses.toList(), QList<int>{2});
                   QVERIFY(d.config.KeypadPartitions[5].isEmpty());
               });
        // Detector bits at 3409 alone leave the detector set empty.
        QTest::newRow("radio detectors need a radio expander")
            << Poke([](ConfigurationImage &i) { put(i, 3409, {0x03}); })
            << Check([](const Decoded &d) { QVERIFY(d.config.Composition.RadioDetectors.isEmpty()); });
        QTest::newRow("radio detectors with an expander get their nodes") << Poke([](ConfigurationImage &i) {
            // The expander list uses the same count-then-address layout, with ГН-4.2 at address 4.
            // The bits 0x03 then give detectors 1 and 2.
            put(i, 3178, {1, 0, 4});
            put(i, 3409, {0x03});
        }) << Check([](const Decoded &d) {
            QCOMPARE(
                d.children({QStringLiteral("Состав прибора"), QStringLiteral("Список радиоканальных извещателей")}),
                (QStringList{QStringLiteral("Адрес 1"), QStringLiteral("Адрес 2")}));
        });
        QTest::newRow("ГН-13 tested in bit 0 only, detectors follow it") << Poke([](ConfigurationImage &i) {
            // ГН-13 is read from bit 0 only, so 0x03 and 0x01 decode the same. The bit 0x01 at 97
            // then yields addressable detector 1.
            put(i, 88, {0x03});
            put(i, 97, {0x01});
        }) << Check([](const Decoded &d) {
            QVERIFY(d.config.Composition.AddressableLoopModulePresent);
            QCOMPARE(d.config.Composition.AddressableDetectors.toList(), QList<int>{1});
        });
        QTest::newRow("zone type 0x86: fire, double violation, no cross zone")
            << Poke([](ConfigurationImage &i) { put(i, 98 + 9, {0x86}); }) << Check([](const Decoded &d) {
                   const Zone &z = d.config.zone(10);
                   QCOMPARE(z.Type, ZoneType::Fire);
                   QVERIFY(z.DoubleViolation);
                   QVERIFY(!z.CrossZone);
                   QCOMPARE(z.Loop, LoopType::Addressable);
               });
        QTest::newRow("delay types carry their timer") << Poke([](ConfigurationImage &i) {
            // The codes 2, 7 and 0x48 give zones 1 to 3 the timers T2, T3 and T4. The code 0x48
            // also sets the cross zone flag.
            put(i, 98, {2, 7, 0x48});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.zone(1).Delay, DelayTimer::T2);
            QCOMPARE(d.config.zone(2).Delay, DelayTimer::T3);
            QCOMPARE(d.config.zone(3).Delay, DelayTimer::T4);
            QVERIFY(d.config.zone(3).CrossZone);
        });
        QTest::newRow("dependent zone: no loop, no delay, all flags off") << Poke([](ConfigurationImage &i) {
            // Zone 20 gets code 0xCA, and loop byte 3 at 178 + 19; loop bytes start at 178, one
            // per zone. The two 0xFF runs set every flag bit, yet the dependent zone is expected
            // to keep none of them.
            put(i, 98 + 19, {0xCA});
            put(i, 178 + 19, {3});
            put(i, 258, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
            put(i, 3160, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        }) << Check([](const Decoded &d) {
            const Zone &z = d.config.zone(20);
            QCOMPARE(z.Type, ZoneType::Dependent);
            QCOMPARE(z.Loop, LoopType::None);
            QVERIFY(!z.CrossZone && !z.DoubleViolation && !z.NotExcludable && !z.AutoRestore);
            QVERIFY(d.config.zone(21).NotExcludable); // an off zone keeps its bits
        });
        QTest::newRow("unknown zone type code becomes a switched-off zone")
            << Poke([](ConfigurationImage &i) { put(i, 98, {0xD0}); }) << Check([](const Decoded &d) {
                   QCOMPARE(d.config.zone(1).Type, ZoneType::Off);
                   QCOMPARE(d.config.zone(1).Loop, LoopType::None);
                   QVERIFY(!d.config.zone(1).CrossZone);
               });
        QTest::newRow("loop code outside 1..4 becomes the zone's default") << Poke([](ConfigurationImage &i) {
            // Zone 70 has type 5 and an out-of-range loop byte of 9, which is replaced by the
            // EndOfLineResistor default.
            put(i, 98 + 69, {5});
            put(i, 178 + 69, {9});
        }) << Check([](const Decoded &d) { QCOMPARE(d.config.zone(70).Loop, LoopType::EndOfLineResistor); });
        QTest::newRow("password pairs below 10 keep their leading zero")
            << Poke([](ConfigurationImage &i) { putUser(i, 5, 7, 0); }) << Check([](const Decoded &d) {
                   QCOMPARE(d.config.user(5).Password, QStringLiteral("0700"));
                   QVERIFY(d.node({QStringLiteral("Пользователи"), QStringLiteral("Пользователь 5")}));
               });
        QTest::newRow("user row is the record's user number, not its place") << Poke([](ConfigurationImage &i) {
            // The first record carries user number 42 at byte 6, so the data lands on user 42 and
            // user 1 stays absent. Byte 5 (0x01) gives partition 1, byte 7 (0x7F) gives the
            // rights, and the pairs 12 and 34 give "1234".
            put(i, 2342, {12, 34, 0, 0, 0, 0x01, 42, 0x7F});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.user(42).Password, QStringLiteral("1234"));
            QVERIFY(d.config.user(42).Rights.Administrator && d.config.user(42).Rights.Bypass);
            QCOMPARE(d.config.user(42).Partitions.toList(), QList<int>{1});
            QVERIFY(!d.config.user(1).exists());
        });
        QTest::newRow("records without a valid user or pairs are skipped") << Poke([](ConfigurationImage &i) {
            // User 0, user 100 and the pair value 0xA0 (160) are all rejected, so no user exists
            // afterwards.
            put(i, 2342, {12, 34, 0, 0, 0, 0, 0, 0});   // user 0
            put(i, 2350, {12, 34, 0, 0, 0, 0, 100, 0}); // user 100
            put(i, 2358, {0xA0, 34, 0, 0, 0, 0, 3, 0}); // pair 160
        }) << Check([](const Decoded &d) {
            for (const User &u : d.config.Users)
                QVERIFY(!u.exists());
        });
        QTest::newRow("duplicate password: node only for the lower user number") << Poke([](ConfigurationImage &i) {
            // Users 9 and 4 share the password "1111". Both exist, but only user 4, the lower
            // number, gets a tree node.
            put(i, 2342, {11, 11, 0, 0, 0, 0, 9, 0});
            put(i, 2350, {11, 11, 0, 0, 0, 0, 4, 0});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.children({QStringLiteral("Пользователи")}), QStringList{QStringLiteral("Пользователь 4")});
            QVERIFY(d.config.user(9).exists());
        });
        QTest::newRow("card at position 5 with user number 2") << Poke([](ConfigurationImage &i) {
            // Card records are 8 bytes long, so position 5 starts at 4160 + 32. Its last byte, 2,
            // names the user, and the first seven bytes become the hex string "AB00010203045F".
            // The first record is zeroed.
            put(i, 4160, {0, 0, 0, 0, 0, 0, 0, 0});
            put(i, 4160 + 32, {0xAB, 0, 1, 2, 3, 4, 0x5F, 2});
        }) << Check([](const Decoded &d) { QCOMPARE(d.config.user(2).Card, QStringLiteral("AB00010203045F")); });
        QTest::newRow("algorithm with type 0: unused, empty lists") << Poke([](ConfigurationImage &i) {
            // This algorithm record is expected to decode as unused, with no events, no source and
            // no tree node.
            put(i, 710, {1, 0, 1, 2, 3});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.algorithm(1).Type, AlgorithmType::NotUsed);
            QVERIFY(d.config.algorithm(1).OnEvents.isEmpty());
            QCOMPARE(d.config.algorithm(1).Source, EventSource::None);
            QVERIFY(d.children({QStringLiteral("Алгоритмы работы реле")}).isEmpty());
        });
        QTest::newRow("event algorithm: source, lists without unknown codes, node") << Poke([](ConfigurationImage &i) {
            // Algorithm records are 66 bytes apart, so 710 + 66 is algorithm 2. Of the event bytes
            // 1, 0x50, 192, 0xFF and 3, the values 0x50 and 0xFF are dropped and the rest keep
            // their order.
            put(i, 710 + 66, {2, 255, 1, 0x50, 192, 0xFF, 3});
        }) << Check([](const Decoded &d) {
            const RelayAlgorithm &a = d.config.algorithm(2);
            QCOMPARE(a.Type, AlgorithmType::ByEventsLatched);
            QCOMPARE(a.Source, EventSource::User);
            QCOMPARE(a.OnEvents, (EventList{1, 192, 3}));
            QCOMPARE(d.children({QStringLiteral("Алгоритмы работы реле")}), QStringList{QStringLiteral("Алгоритм 2")});
        });
        QTest::newRow("siren algorithm keeps its fixed source and no lists") << Poke([](ConfigurationImage &i) {
            // The siren type keeps the Partition source and gets no event lists.
            put(i, 710, {2, 3, 1, 2});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.algorithm(1).Source, EventSource::Partition);
            QVERIFY(d.config.algorithm(1).OnEvents.isEmpty());
        });
        QTest::newRow("relay rows: valid decoded, impossible ones unused") << Poke([](ConfigurationImage &i) {
            put(i, 710, {2, 4});          // algorithm 1, source "Пользователь"
            // Relay rows are 4 bytes each from 2086, so each row's index is (offset - 2086) / 4.
            put(i, 2086, {1, 50, 12, 4}); // ГН-11 адр.8 вых. 4
            put(i, 2090, {17, 1, 0, 1});  // algorithm 17
            put(i, 2094, {1, 1, 13, 1});  // unit 13
            put(i, 2098, {1, 1, 0, 4});   // central relay 4
            put(i, 2102, {2, 9, 1, 8});   // algorithm 2 unused: no source
        }) << Check([](const Decoded &d) {
            const auto &rows = d.config.RelayBindings;
            QCOMPARE(rows[0].Output, (RelayOutput{12, 4}));
            QCOMPARE(rows[0].SourceNumber, 50);
            // Rows 1 to 3 name an impossible algorithm, unit or relay, so their outputs are left
            // unset. Row 4's algorithm has no source, so its source number is 0.
            QVERIFY(!rows[1].Output.isSet() && !rows[2].Output.isSet() && !rows[3].Output.isSet());
            QCOMPARE(rows[4].Algorithm, 2);
            QCOMPARE(rows[4].SourceNumber, 0);
        });
        QTest::newRow("general parameters and their repairs") << Poke([](ConfigurationImage &i) {
            put(i, 3148, {0x26}); // trigger limit 3 (none such), central relay via bit 5
            put(i, 3234, {5, 0}); // sound mode 5
            put(i, 3237, {3});    // reader type 3
            put(i, 3232, {3});    // protocol position 2
        }) << Check([](const Decoded &d) {
            // Each value that names no choice is replaced. The trigger limit becomes 0, sound mode
            // and time become 0, and the reader type becomes OlvekR. Bit 5 alone sets the central
            // relay mode to 1.
            QCOMPARE(d.config.Siren.TriggerLimit, 0);
            QCOMPARE(d.config.Siren.CentralRelayMode, 1);
            QCOMPARE(d.config.Keypad.SoundMode, 0);
            QCOMPARE(d.config.Keypad.SoundTime, 0);
            QCOMPARE(d.config.Reader.Type, ReaderType::OlvekR);
            QCOMPARE(d.config.Dialler.Protocol, DiallerProtocol::ContactId);
        });
        QTest::newRow("digit strings: nibbles above 9") << Poke([](ConfigurationImage &i) {
            put(i, 3204, {0x4F, 0xA6});             // dialler account
            put(i, 3206, {0x1A, 0xB2, 0x34, 0xFF}); // phone 1
            put(i, 3534, {0x9F, 0xFF});             // network account
        }) << Check([](const Decoded &d) {
            // The expected strings show how the decoder treats nibbles that are not decimal
            // digits.
            QCOMPARE(d.config.Dialler.Account, QStringLiteral("4116"));
            QCOMPARE(d.config.Dialler.Phones[0], QStringLiteral("134"));
            QCOMPARE(d.config.NetworkUnit.Account, QStringLiteral("9"));
        });
        QTest::newRow("network unit bytes") << Poke([](ConfigurationImage &i) {
            // The expectations, with their comments, show which bytes and bit fields feed each
            // setting and how values that match no choice fall back.
            put(i, 3536, {0x00, 0xFF, 0x1F});
        }) << Check([](const Decoded &d) {
            const NetworkUnitSettings &n = d.config.NetworkUnit;
            QCOMPARE(n.Attempts, 1); // (0 - 1) & 7 is no list position
            QCOMPARE(n.RetryDelay, 3);
            QCOMPARE(n.SeriesDelay, 0); // 7 is no choice
            QCOMPARE(n.SeriesCount, 7);
            QCOMPARE(n.Mode, 0); // 3 is no choice
            QCOMPARE(n.TestPeriod, 7);
        });
        QTest::newRow("account suffix above 99 becomes the partition number")
            << Poke([](ConfigurationImage &i) { put(i, 3358 + 6, {150}); })
            << Check([](const Decoded &d) { QCOMPARE(int(d.config.partition(7).AccountSuffix), 7); });
        QTest::newRow("radio period nibble above 5 becomes 10 s; routers bits 0..6") << Poke([](ConfigurationImage &i) {
            // The nibble 9 is above 5, so that zone gets 10 s, and 3 gives 1 min. Only bits 0 to 6
            // of 0xC1 count, so routers 1 and 7 are set.
            put(i, 3410, {0x93});
            put(i, 3496, {0xC1});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.zone(1).Period, RadioPeriod::Sec10);
            QCOMPARE(d.config.zone(2).Period, RadioPeriod::Min1);
            QCOMPARE(d.config.RadioExpanders[0].Routers.toList(), (QList<int>{1, 7}));
        });
        QTest::newRow("network number 0 becomes 1") << Poke([](ConfigurationImage &i) {
            // Expander records are 2 bytes: network number, then letter. Network number 0 becomes
            // 1, and the letter 3 is kept.
            put(i, 3470, {0, 3});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.RadioExpanders[0].NetworkNumber, 1);
            QCOMPARE(d.config.RadioExpanders[0].FrequencyLetter, 3);
        });
        QTest::newRow("system keypads from any slot") << Poke([](ConfigurationImage &i) {
            // Slot values outside 1..16 (0xFF, 0, 200) are skipped, and the valid ones are sorted
            // to {3, 16}.
            put(i, 3480, {16, 0xFF, 3, 0, 200});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.Composition.SystemKeypads.toList(), (QList<int>{3, 16}));
        });
        QTest::newRow("reader partitions: nodes only while enabled") << Poke([](ConfigurationImage &i) {
            // Byte 3236 is the enable flag and byte 3241 holds the partition bits: 0x06 gives
            // partitions 2 and 3. With the flag clear, the partitions are still decoded but get no
            // node.
            put(i, 3236, {0, 1, 0, 0, 0, 0x06});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.Reader.Partitions.toList(), (QList<int>{2, 3}));
            QVERIFY(!d.node({QStringLiteral("Состав прибора"), QStringLiteral("Считыватель ГН-1")}));
        });
        QTest::newRow("reader enabled: its node with partition children") << Poke([](ConfigurationImage &i) {
            // With the flag set, the node appears. The zero type byte at 3237 decodes as
            // Universal.
            put(i, 3236, {1, 0, 0, 0, 0, 0x06});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.children({QStringLiteral("Состав прибора"), QStringLiteral("Считыватель ГН-1")}),
                     (QStringList{QStringLiteral("Раздел 2"), QStringLiteral("Раздел 3")}));
            QCOMPARE(d.config.Reader.Type, ReaderType::Universal);
        });
        QTest::newRow("ГН-8 partitions under their address nodes") << Poke([](ConfigurationImage &i) {
            // The ГН-8 list holds count 2 with addresses 16 and 2; the tree shows them in
            // ascending order, unlike the keypads. At 3260 + 4, address 2's set has 0x80 in its
            // first byte (partition 32) and 0x01 in its last (partition 1).
            put(i, 3242, {2, 0, 16, 2});
            put(i, 3260 + 4, {0x80, 0, 0, 0x01});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.children({QStringLiteral("Состав прибора"), QStringLiteral("ГН-8")}),
                     (QStringList{QStringLiteral("Адрес 2"), QStringLiteral("Адрес 16")}));
            QCOMPARE(d.children({QStringLiteral("Состав прибора"), QStringLiteral("ГН-8"), QStringLiteral("Адрес 2")}),
                     (QStringList{QStringLiteral("Раздел 32"), QStringLiteral("Раздел 1")}));
        });
        QTest::newRow("excluded events keep their order, drop unknown codes") << Poke([](ConfigurationImage &i) {
            // Code 0 is dropped, and the remaining codes keep their image order: 121, then 4.
            put(i, 3326, {121, 0, 4});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.Dialler.ExcludedEvents, (EventList{121, 4}));
        });
        QTest::newRow("texts: fillers dropped, then padded to 16") << Poke([](ConfigurationImage &i) {
            // Partition 1's text bytes are all the 0xFF filler, so it decodes to 16 spaces. Zone
            // 1's 0x00 byte is dropped and the rest is padded to 16 characters.
            for (int k = 0; k < 16; ++k)
                i[6400 + k] = 0xFF;
            put(i, 6912, {0xC4, 0x00, 0xCE, 0xCC});
        }) << Check([](const Decoded &d) {
            QCOMPARE(d.config.partition(1).Text, QString(16, QLatin1Char(' ')));
            QCOMPARE(d.config.zone(1).Text.left(4), QStringLiteral("ДОМ "));
            QCOMPARE(d.config.zone(1).Text.size(), 16);
        });
        QTest::newRow("description and installer password copied for display")
            << Poke([](ConfigurationImage &i) { i.writeDescription({QStringLiteral("Склад")}); })
            << Check([](const Decoded &d) {
                   QVERIFY(d.config.Description.Present);
                   QCOMPARE(d.config.Description.Lines[0], QStringLiteral("Наименование объекта=Склад"));
                   QCOMPARE(d.config.InstallerPassword, QStringLiteral("123456"));
               });
    }

    // Runs the row's poke on a fresh default image, then hands the decoded result to its check.
    void cases()
    {
        QFETCH(Poke, poke);
        QFETCH(Check, check);
        check(decode(poke));
    }

    void frequencyLetterOutOfRangeIsResetInTheImage()
    {
        Decoded d;
        d.image = makeFactoryDefaultImage();
        // The letters 7, 0 and 2 go to expanders 1 to 3. Only the out-of-range 7 is reset to 0,
        // and it is reset in the image itself. The configuration then shows letter 1 for expander
        // 1.
        put(d.image, 3470, {1, 7, 1, 0, 1, 2});
        decodeImage(d.image, d.config, d.tree);
        QCOMPARE(d.image[3471], quint8(0));
        QCOMPARE(d.image[3473], quint8(0));
        QCOMPARE(d.image[3475], quint8(2));
        QCOMPARE(d.config.RadioExpanders[0].FrequencyLetter, 1);
    }

    void nothingOfThePreviousConfigurationSurvives()
    {
        Decoded d;
        d.image = makeFactoryDefaultImage();
        put(d.image, 98, {6});
        putUser(d.image, 1, 1, 1);
        put(d.image, 3470, {1, 3});
        decodeImage(d.image, d.config, d.tree);
        ConfigurationImage second = makeFactoryDefaultImage();
        put(second, 98, {0x1F});   // unknown code
        put(second, 3470, {1, 0}); // letter to keep
        // A second decode into the same configuration and tree must replace all earlier state.
        // Zone 1 falls back to Off, user 1 and its node disappear, and the letter follows the new
        // image.
        decodeImage(second, d.config, d.tree);
        QCOMPARE(d.config.zone(1).Type, ZoneType::Off);
        QVERIFY(!d.config.user(1).exists());
        QVERIFY(d.children({QStringLiteral("Пользователи")}).isEmpty());
        QCOMPARE(d.config.RadioExpanders[0].FrequencyLetter, 1);
    }

    void decodedPasswordReencodesToTheSameBytes()
    {
        Decoded d;
        d.image = makeFactoryDefaultImage();
        putUser(d.image, 3, 5, 9);
        decodeImage(d.image, d.config, d.tree);
        // Re-encoding user 3's record at 2342 + 16 must write its pair bytes 5 and 9 back
        // unchanged.
        QVERIFY(encodeConfiguration(d.config, d.tree, d.image));
        QCOMPARE(d.image[2342 + 16], quint8(5));
        QCOMPARE(d.image[2342 + 17], quint8(9));
    }

    void progressReachesTheEndInOrder()
    {
        Decoded d;
        d.image = makeFactoryDefaultImage();
        QList<DecodeProgress> steps;
        // Returning true from the callback lets the decode run to the end.
        const DecodeOutcome outcome = decodeImage(d.image, d.config, d.tree, [&](const DecodeProgress &p) {
            steps.append(p);
            return true;
        });
        QCOMPARE(outcome, DecodeOutcome::Completed);
        // The decode must report more than 96 (32 + 16 + 32 + 16) steps, with offsets that never
        // decrease.
        QVERIFY(steps.size() > 32 + 16 + 32 + 16);
        for (int i = 1; i < steps.size(); ++i)
            QVERIFY(steps[i].offset >= steps[i - 1].offset);
        QCOMPARE(steps.last().barValue, 3378);
        QCOMPARE(steps.last().percentText, QStringLiteral("100%"));
        // After the first partition: offset 336, 10% of 3378.
        const auto it
            = std::find_if(steps.begin(), steps.end(), [](const DecodeProgress &p) { return p.offset == 336; });
        QVERIFY(it != steps.end());
        // 336 * 100 / 3378 is about 9.95, so the expected "10%" means the percentage is rounded
        // rather than truncated; truncation would give "9%".
        QCOMPARE(it->percentText, QStringLiteral("10%"));
    }

    void cancelStopsAtTheCheckpoint_data()
    {
        QTest::addColumn<int>("stopAt");
        // A stopAt of -1 means "cancel at the last checkpoint", whose position the test finds by
        // counting first.
        QTest::newRow("first checkpoint") << 1;
        QTest::newRow("inside the partitions") << 5;
        QTest::newRow("last checkpoint, before cards and texts") << -1;
    }

    void cancelStopsAtTheCheckpoint()
    {
        QFETCH(int, stopAt);
        Decoded d;
        d.image = makeFactoryDefaultImage();
        // Card record 1 gets user number 1, so a completed decode would give user 1 a card.
        put(d.image, 4160, {1, 2, 3, 4, 5, 6, 7, 1});
        int total = 0;
        // ++total > 0 is always true, so this run never cancels; it only counts the callbacks.
        decodeImage(d.image, d.config, d.tree, [&](const DecodeProgress &) { return ++total > 0; });
        const int limit = stopAt > 0 ? stopAt : total;
        int calls = 0;
        const DecodeOutcome outcome
            = decodeImage(d.image, d.config, d.tree, [&](const DecodeProgress &) { return ++calls < limit; });
        QCOMPARE(outcome, DecodeOutcome::Cancelled);
        QCOMPARE(calls, limit);
        QVERIFY(d.config.user(1).Card.isEmpty()); // cards come after the last checkpoint
    }
};

// The test main runs without a GUI application, as in the composition pages test.
QTEST_GUILESS_MAIN(DecoderTest)
#include "tst_decoder.moc"
