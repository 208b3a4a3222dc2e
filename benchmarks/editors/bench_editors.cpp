// Validation of a fully populated configuration (target: under 100 µs) and a
// full editing scenario, every zone toggled into every partition through the
// grid's membership toggle (target: under 50 ms).

#include "editors/validation.h"
#include "editors/zone_editor.h"
#include "model/navigation_tree.h"

#include <benchmark/benchmark.h>

namespace {

// Every table at its largest: 99 users over all partitions, every zone in
// every partition, all keypads, modules and detectors.
Configuration fullConfiguration()
{
    Configuration c;
    for (int u = 1; u <= UserCount; ++u) {
        User &user = c.user(u);
        user.Password = QStringLiteral("%1").arg(1000 + u);
        user.Rights = {u % 2 == 0, u % 3 == 0, true, u % 5 == 0, u == 99, false, u == 98};
        for (int p = 1; p <= PartitionCount; ++p)
            user.Partitions.set(p, (p + u) % 3 != 0);
    }
    for (int p = 1; p <= PartitionCount; ++p)
        for (int z = 1; z <= ZoneCount; ++z)
            c.partition(p).Zones.set(z);
    for (int z = 1; z <= ZoneCount; ++z) {
        c.zone(z).Type = z % 4 == 0 ? ZoneType::Fire : ZoneType::Immediate;
        c.zone(z).ExcludableAtPartialArming = z % 8 == 0;
    }
    for (int k = 0; k < KeypadCount; ++k)
        for (int p = 1 + k; p <= PartitionCount; p += 16)
            c.KeypadPartitions[size_t(k)].set(p);
    c.Composition.AddressableLoopModulePresent = true;
    for (int a = 1; a <= 10; ++a)
        c.Composition.LoopExpanderExAddresses.set(a);
    for (int a = 1; a <= 8; ++a)
        c.Composition.OutputUnitAddresses.set(a);
    for (int d = 1; d <= AddressableDetectorCount; d += 2)
        c.Composition.AddressableDetectors.set(d);
    return c;
}

void BM_ValidateFullConfiguration(benchmark::State &state)
{
    const Configuration config = fullConfiguration();
    for (auto _ : state) {
        QStringList lines = validateConfiguration(config);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_ValidateFullConfiguration)->Unit(benchmark::kMicrosecond);

void BM_FillEveryZoneIntoEveryPartition(benchmark::State &state)
{
    for (auto _ : state) {
        Configuration config;
        NavigationTree tree;
        for (int p = 1; p <= PartitionCount; ++p)
            for (int z = 1; z <= ZoneCount; ++z) {
                QString hint = togglePartitionZone(config, tree, p, z);
                benchmark::DoNotOptimize(hint);
            }
        benchmark::DoNotOptimize(config);
    }
}
BENCHMARK(BM_FillEveryZoneIntoEveryPartition)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
