// libFuzzer target: any bytes, as an image, decode without a crash and
// satisfy the round-trip property (decode, encode, decode gives the same
// model; encoding twice gives identical images).

#include "image_samples.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ConfigurationImage image;
    std::memcpy(image.data(), data, std::min<size_t>(size, ConfigurationImage::Size));
    const QString mismatch = ImageSamples::roundTripMismatch(image);
    if (!mismatch.isEmpty()) {
        std::fprintf(stderr, "round trip failed: %s\n", qPrintable(mismatch));
        std::abort();
    }
    return 0;
}
