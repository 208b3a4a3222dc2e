// The check for programming errors: each check on its own against a
// configuration that passes, then their numbering when several fire.

#include "editors/validation.h"

#include <QtTest>

namespace {

using Mutation = void (*)(Configuration &);

// One user with every right on partition 1, zones 1..8 in it, provided by
// ГН-3 at address 1, and keypad 1 reaching it.
Configuration sound()
{
    // Every row of checks() starts from this value, so a mutation only has to break or extend one
    // rule. A row expecting "Нет ошибок." relies on nothing here making any check fire.
    Configuration c;
    User &u = c.user(1);
    u.Password = QStringLiteral("1234");
    // All seven flags are set, so this one user alone satisfies the user-rights checks and the
    // arm, disarm and journal checks for partition 1.
    u.Rights = {true, true, true, true, true, true, true};
    u.Partitions.set(1);
    for (int z = 1; z <= 8; ++z) {
        c.partition(1).Zones.set(z);
        c.zone(z).Type = ZoneType::Immediate;
    }
    c.Composition.LoopExpanderExAddresses.set(1);
    // Without a keypad on partition 1, check 9 would fire, because user 1 uses that partition.
    c.KeypadPartitions[0].set(1);
    return c;
}

// Spreads count memberships over partitions in order: index i goes to partition 1 + i / ZoneCount
// and zone 1 + i % ZoneCount. With ZoneCount at 80, as the row at 68 relies on, a count of 81
// fills zones 1..80 of partition 1 and then puts zone 1 into partition 2.
void fillMemberships(Configuration &c, int count)
{
    // Only partition 1 is emptied first, so the zones 1..8 from sound() are not counted twice.
    // Other partitions keep what they hold.
    c.partition(1).Zones.clear();
    for (int i = 0; i < count; ++i)
        c.partition(1 + i / ZoneCount).Zones.set(1 + i % ZoneCount);
}

// Two rows expect this line, and in both it is numbered [1] because check 1 is the first to fire.
const QString totalLine = QStringLiteral(
    "[1] Общее число зон прибора, включая повторяющиеся в нескольких разделах, не должно превышать 80");

} // namespace

// Each row pairs a mutation of sound() with the complete list of lines validateConfiguration must
// return. The comparison is of the exact list, so order and numbering are checked too.
class ValidationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checks_data()
    {
        // Mutation is a plain function pointer, so only captureless lambdas fit. That is why each
        // lambda is wrapped in Mutation(...) before it is streamed into the row.
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("sound configuration") << Mutation([](Configuration &) {}) << QStringList{"Нет ошибок."};

        // Resetting to an empty Configuration shows that every other check passes when no
        // partition is used and no zone is set. Only the ClearFaults and Administrator checks
        // complain.
        QTest::newRow("empty configuration: only the two user rights")
            << Mutation([](Configuration &c) { c = Configuration(); })
            << QStringList{"[1] Ни один пользователь не иммет права очистки памяти неисправности.",
                           "[2] Ни один пользователь не иммет права администратора."};

        // Check 1 counts memberships of every partition, in use or not.
        QTest::newRow("80 memberships pass") << Mutation([](Configuration &c) {
            // Exactly 80 memberships over zones 1..80 of partition 1. Radio detectors 1..80
            // provide every zone, so check 2 stays silent and only the limit in check 1 is tested.
            fillMemberships(c, 80);
            c.Composition.RadioDetectors = NumberSet<80>();
            for (int z = 1; z <= 80; ++z)
                c.Composition.RadioDetectors.set(z);
        }) << QStringList{"Нет ошибок."};
        QTest::newRow("81 memberships fail, counted in unused partitions") << Mutation([](Configuration &c) {
            // Zone 1 becomes Fire so that sharing it between partitions 1 and 2 does not also trip
            // check 3. That leaves totalLine as the only line, even though partition 2 has no
            // user.
            fillMemberships(c, 81); // zone 1 also in partition 2, which nobody uses
            c.zone(1).Type = ZoneType::Fire;
            for (int z = 1; z <= 80; ++z)
                c.Composition.RadioDetectors.set(z);
        }) << QStringList{totalLine};

        // Check 2: providers.
        QTest::newRow("unprovided zones listed by blocks from the top")
            << Mutation([](Configuration &c) {
                   // Removing the ГН-3 leaves zones 1..8 to the radio detectors, which cover all
                   // but 5 and 6. The expected order "70, 5, 6" shows the report is not in
                   // ascending zone order.
                   c.Composition.LoopExpanderExAddresses.clear();
                   c.Composition.RadioDetectors.set(1);
                   c.Composition.RadioDetectors.set(2);
                   c.Composition.RadioDetectors.set(3);
                   c.Composition.RadioDetectors.set(4);
                   c.Composition.RadioDetectors.set(7);
                   c.Composition.RadioDetectors.set(8);
                   c.partition(1).Zones.set(70);
                   c.zone(70).Type = ZoneType::Immediate;
               })
            << QStringList{
                   "[1] Зона(ы) 70, 5, 6 не обеспечены физическими устройствами (ГН-13, ГН-3, ГН-11 или ГН-4.2)"};
        // Partition 5 is in no user's Partitions, so its zone 40 needs no provider.
        QTest::newRow("zone only in an unused partition need not be provided")
            << Mutation([](Configuration &c) { c.partition(5).Zones.set(40); }) << QStringList{"Нет ошибок."};
        // With no ГН-13, a ГН-3 at address a provides zones 8(a-1)+1..8a. Address 3 gives 17..24.
        QTest::newRow("ГН-3 at 3 provides 17-24 without ГН-13") << Mutation([](Configuration &c) {
            c.Composition.LoopExpanderExAddresses.set(3);
            for (int z = 17; z <= 24; ++z)
                c.partition(1).Zones.set(z);
        }) << QStringList{"Нет ошибок."};
        QTest::newRow("ГН-3 at 3 provides nothing with ГН-13")
            << Mutation([](Configuration &c) {
                   // With the ГН-13 present, the ГН-3 addresses provide nothing. Zones 1..8
                   // therefore need addressable detectors, and of 17..24 only 20 (addressable) and
                   // 21 (radio) are covered.
                   c.Composition.AddressableLoopModulePresent = true;
                   c.Composition.LoopExpanderExAddresses.set(3);
                   for (int z = 1; z <= 8; ++z)
                       c.Composition.AddressableDetectors.set(z);
                   for (int z = 17; z <= 24; ++z)
                       c.partition(1).Zones.set(z);
                   c.Composition.AddressableDetectors.set(20);
                   c.Composition.RadioDetectors.set(21);
               })
            << QStringList{"[1] Зона(ы) 17, 18, 19, 22, 23, 24 не обеспечены физическими устройствами "
                           "(ГН-13, ГН-3, ГН-11 или ГН-4.2)"};
        // With the ГН-13, ГН-3 addresses 1 and 2 provide 65..80, eight zones each. Zones 1..8 are
        // removed because nothing would provide them now.
        QTest::newRow("ГН-13 with ГН-3 at 1 and 2 provides 65-80") << Mutation([](Configuration &c) {
            c.Composition.AddressableLoopModulePresent = true;
            c.Composition.LoopExpanderExAddresses = {1, 2};
            c.partition(1).Zones.clear();
            for (int z = 65; z <= 80; ++z)
                c.partition(1).Zones.set(z);
        }) << QStringList{"Нет ошибок."};
        // A ГН-4.2 at address a provides sixteen zones, 16(a-1)+1..16a, so address 2 gives 17..32.
        QTest::newRow("ГН-4.2 at 2 provides 17-32 without ГН-13") << Mutation([](Configuration &c) {
            c.Composition.RadioExpanderAddresses.set(2);
            for (int z = 17; z <= 32; ++z)
                c.partition(1).Zones.set(z);
        }) << QStringList{"Нет ошибок."};
        QTest::newRow("ГН-4.2 provides nothing with ГН-13") << Mutation([](Configuration &c) {
            c.Composition.AddressableLoopModulePresent = true;
            c.Composition.LoopExpanderExAddresses.clear();
            c.Composition.RadioExpanderAddresses.set(1);
            // Assigning a brace list replaces zones 1..8, leaving zone 9 as the only zone that
            // needs a provider.
            c.partition(1).Zones = {9};
        }) << QStringList{"[1] Зона(ы) 9 не обеспечены физическими устройствами (ГН-13, ГН-3, ГН-11 или ГН-4.2)"};
        // A ГН-11 at address a provides four zones, 4(a-1)+1..4a: address 8 gives 29..32. This row
        // checks that with the ГН-13 present.
        QTest::newRow("ГН-11 at 8 provides 29-32 in both cases") << Mutation([](Configuration &c) {
            c.Composition.AddressableLoopModulePresent = true;
            c.Composition.LoopExpanderExAddresses.clear();
            c.Composition.OutputUnitAddresses.set(8);
            c.partition(1).Zones = {29, 30, 31, 32};
        }) << QStringList{"Нет ошибок."};

        // Check 3: shared zones.
        QTest::newRow("fire zone in two partitions passes") << Mutation([](Configuration &c) {
            c.zone(3).Type = ZoneType::Fire;
            c.partition(2).Zones.set(3);
        }) << QStringList{"Нет ошибок."};
        // Zone 3 is 24-hour silent, so it may be shared. Zone 2 is reported although its second
        // partition, 9, has no user. The expected list is ascending, despite the order given in
        // {3, 5, 2}.
        QTest::newRow("shared zones of other types, unused partitions counted")
            << Mutation([](Configuration &c) {
                   c.zone(3).Type = ZoneType::TwentyFourHourSilent;
                   c.partition(2).Zones = {3, 5, 2};
                   c.partition(9).Zones = {2};
               })
            << QStringList{"[1] Зона(ы) 2, 5 могут быть только 24х-часовые или пожарные так, как они приписаны "
                           "нескольким разделам одновременно."};

        // Checks 4 and 5 count every row, with or without a password.
        QTest::newRow("rights of a user without password count for 4 and 5") << Mutation([](Configuration &c) {
            // User 1 loses both rights. Users 7 and 99 have no password but still satisfy checks 4
            // and 5.
            c.user(1).Rights.ClearFaults = false;
            c.user(1).Rights.Administrator = false;
            c.user(7).Rights.ClearFaults = true;
            c.user(99).Rights.Administrator = true;
        }) << QStringList{"Нет ошибок."};
        QTest::newRow("no administrator") << Mutation([](Configuration &c) { c.user(1).Rights.Administrator = false; })
                                          << QStringList{"[1] Ни один пользователь не иммет права администратора."};

        // Checks 6..8.
        QTest::newRow("arm right without password covers nothing") << Mutation([](Configuration &c) {
            // User 1 keeps disarm and journal rights on partition 1, so only the arm line appears.
            // User 2's arm right does not count because user 2 has no password.
            c.user(1).Rights.Arm = false;
            c.user(2).Rights.Arm = true;
            c.user(2).Partitions = {1};
        }) << QStringList{"[1] Раздел(ы) 1 ни один пользователь не иммет права поставить на охрану."};
        QTest::newRow("partitions missing each right in ascending order")
            << Mutation([](Configuration &c) {
                   // User 3 has a password and default rights. The expected lines show those
                   // rights grant none of arm, disarm or journal. The keypad at index 15 silences
                   // check 9 for 4 and 12. Each line lists the partitions ascending.
                   User &u = c.user(3);
                   u.Password = QStringLiteral("5555");
                   u.Partitions = {12, 4};
                   c.KeypadPartitions[15] = {4, 12};
               })
            << QStringList{"[1] Раздел(ы) 4, 12 ни один пользователь не иммет права поставить на охрану.",
                           "[2] Раздел(ы) 4, 12 ни один пользователь не иммет права снять с охраны.",
                           "[3] Раздел(ы) 4, 12 ни один пользователь не иммет права просмотреть журнал событий."};
        // Disarm now comes only from user 50, so coverage is checked across users, not within one
        // user.
        QTest::newRow("rights spread over users cover") << Mutation([](Configuration &c) {
            c.user(1).Rights.Disarm = false;
            c.user(50).Password = QStringLiteral("0001");
            c.user(50).Rights.Disarm = true;
            c.user(50).Partitions = {1};
        }) << QStringList{"Нет ошибок."};

        // Check 9.
        QTest::newRow("partition in use without keypad") << Mutation([](Configuration &c) {
            // Partitions 2 and 3 have no zones but are in use, since user 1 lists them. Only
            // partition 2 has a keypad, so 1 and 3 are reported.
            c.user(1).Partitions = {1, 2, 3};
            c.KeypadPartitions[0].clear();
            c.KeypadPartitions[4] = {2};
        }) << QStringList{"[1] К разделу(ам) 1, 3 нет доступа ни с одной клавиатуры."};
        // A keypad may name a partition that no user has.
        QTest::newRow("keypad on a partition nobody uses is no error")
            << Mutation([](Configuration &c) { c.KeypadPartitions[3] = {20}; }) << QStringList{"Нет ошибок."};

        // Check 10.
        QTest::newRow("excludable 24-hour kinds") << Mutation([](Configuration &c) {
            // Zone 80 is in no partition yet is reported, so check 10 looks at every zone. Both
            // 24-hour and fire zones count as round-the-clock.
            c.zone(2).Type = ZoneType::TwentyFourHour;
            c.zone(2).ExcludableAtPartialArming = true;
            c.zone(80).Type = ZoneType::Fire;
            c.zone(80).ExcludableAtPartialArming = true;
            c.zone(5).ExcludableAtPartialArming = true; // immediate: allowed
        }) << QStringList{"[1] Зона(ы) 2, 80 не могут быть исключены так, как они круглосуточные."};

        QTest::newRow("several checks numbered without gaps")
            << Mutation([](Configuration &c) {
                   // 90 memberships fill partition 1 with zones 1..80 and partition 2 with zones
                   // 1..10. Ten ГН-3 addresses of eight zones each provide all 80, so check 2 is
                   // silent. Zone 1 is Fire, so only zones 2..10 break check 3. The numbering
                   // [1]..[4] runs on without gaps for checks 1, 3, 5 and 10.
                   fillMemberships(c, 90);
                   c.user(1).Rights.Administrator = false;
                   c.zone(1).Type = ZoneType::Fire;
                   c.zone(1).ExcludableAtPartialArming = true;
                   c.Composition.LoopExpanderExAddresses = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
               })
            << QStringList{totalLine,
                           "[2] Зона(ы) 2, 3, 4, 5, 6, 7, 8, 9, 10 могут быть только 24х-часовые или пожарные так, "
                           "как они приписаны нескольким разделам одновременно.",
                           "[3] Ни один пользователь не иммет права администратора.",
                           "[4] Зона(ы) 1 не могут быть исключены так, как они круглосуточные."};
    }

    void checks()
    {
        QFETCH(Mutation, mutate);
        QFETCH(QStringList, lines);
        Configuration c = sound();
        // The mutation edits the local copy, so rows do not affect one another.
        mutate(c);
        const QStringList got = validateConfiguration(c);
        QCOMPARE(got, lines);
        // validationPassed must be true exactly when the only line is the no-errors message.
        QCOMPARE(validationPassed(got), lines == QStringList{"Нет ошибок."});
    }

    // validateConfiguration must not modify its argument. An extra zone in an unused partition is
    // added so there is content that a change could disturb.
    void validationLeavesTheConfigurationAlone()
    {
        Configuration c = sound();
        c.partition(3).Zones.set(60);
        const Configuration before = c;
        validateConfiguration(c);
        QVERIFY(c.partition(3).Zones == before.partition(3).Zones);
        QCOMPARE(c.user(1).Password, before.user(1).Password);
    }
};

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(ValidationTest)
#include "tst_validation.moc"
