#pragma once

// Rebuilds the configuration and the navigation tree from an image, through
// the same operations the editors use, so a decoded configuration is in the
// state the editors would have left it in.

#include "model/configuration.h"
#include "model/configuration_image.h"
#include "model/navigation_tree.h"

#include <QString>

#include <functional>

struct DecodeProgress {
    int offset;          // image offset reached, 0..3378
    int barValue;        // progress bar position (range 0..3378)
    QString percentText; // rounded 100 * offset / 3378 followed by "%"
};

// Returning false cancels decoding at that checkpoint.
using DecodeProgressCallback = std::function<bool(const DecodeProgress &)>;

enum class DecodeOutcome { Completed, Cancelled };

constexpr int DecodeProgressMaximum = 3378;

// The image is non-const: an out-of-range frequency letter byte of a radio
// expander is reset to 0 in it. On Cancelled the configuration and tree hold
// whatever had been decoded so far.
DecodeOutcome decodeImage(ConfigurationImage &image, Configuration &config, NavigationTree &tree,
                          const DecodeProgressCallback &progress = {});
