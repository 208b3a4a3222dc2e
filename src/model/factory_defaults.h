#pragma once

// The factory default configuration and the image "default.cnf" made from
// it (see tools/make-default-image for what every byte holds and why).

#include "configuration.h"
#include "configuration_image.h"

// Installer password of the factory image: 12 34 56.
inline constexpr const char *FactoryInstallerPassword = "123456";

// All zones "Выключена", no modules, no users, no algorithms, every editor
// default: timers 5 s, siren 1 s / 1 min, keypad sound 1 s, dialler
// "Ademco Contact ID" 4046 with 5 attempts and 1 series, reader "Ольвек-Р",
// ГН-4.2 letter 1 and network 1, ГН-12 address 1 and identifier 4046. Each
// partition's account suffix is its own number.
Configuration factoryDefaultConfiguration();

// The encoded factory configuration over an image whose bytes the encoder
// keeps are zero, with the factory installer password and no object
// description.
ConfigurationImage makeFactoryDefaultImage();
