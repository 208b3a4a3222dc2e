#pragma once

// The factory default image as bytes (generated source, see
// tools/make-default-image).

constexpr int DefaultImageDataSize = 8192;
extern const unsigned char defaultImageData[DefaultImageDataSize];
