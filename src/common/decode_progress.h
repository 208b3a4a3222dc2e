#pragma once

// Progress of decoding an image into the configuration, as the progress
// dialog shows it; the dialog's answer can cancel the decoding.

#include <QString>

#include <functional>

struct DecodeProgress {
    int offset;          // image offset reached, 0..3378
    int barValue;        // progress bar position (range 0..3378)
    QString percentText; // rounded 100 * offset / 3378 followed by "%"
};

// Returning false cancels decoding at that checkpoint.
using DecodeProgressCallback = std::function<bool(const DecodeProgress &)>;

constexpr int DecodeProgressMaximum = 3378;
