// Decode plus tree rebuild, and encode, of a full image: 32 partitions with
// all 80 zones, 32 full zone lists, 99 users with cards.

#include "editors/fuzz/image_samples.h"

#include <benchmark/benchmark.h>

namespace {

// The image starts as the factory default and is then overwritten by encoding the full
// configuration and tree.
struct FullImage {
    Configuration config;
    NavigationTree tree;
    ConfigurationImage image = makeFactoryDefaultImage();

    FullImage()
    {
        ImageSamples::fillFullConfiguration(config, tree);
        encodeConfiguration(config, tree, image);
    }
};

// Built on the first call and shared by both benchmarks, so the fill and first encode stay outside
// timing.
const FullImage &fullImage()
{
    static const FullImage full;
    return full;
}

void decodeFullImage(benchmark::State &state)
{
    // A copy, so decoding reads its own buffer. The config and tree are reused, and each decode
    // overwrites them.
    ConfigurationImage image = fullImage().image;
    Configuration config;
    NavigationTree tree;
    for (auto _ : state) {
        decodeImage(image, config, tree);
        benchmark::DoNotOptimize(config);
    }
}
BENCHMARK(decodeFullImage)->Unit(benchmark::kMicrosecond);

void encodeFullImage(benchmark::State &state)
{
    const FullImage &full = fullImage();
    // Each iteration encodes again over the previous result in this copy, leaving the shared image
    // untouched.
    ConfigurationImage image = full.image;
    for (auto _ : state) {
        encodeConfiguration(full.config, full.tree, image);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(encodeFullImage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
