#pragma once

// The changes the ГН-12 settings page makes to the configuration, field by
// field. A setter takes what the page's control shows (a list position, a
// text, a box) and returns whether the configuration changed: a position
// outside its list, a phone or line that does not exist, or an address
// outside 1..99 changes nothing.

#include "model/configuration.h"

#include <QString>

#include <optional>

namespace NetworkUnitEditor {

// The drop-down lists of the page.
enum class Choice { Mode, Attempts, SeriesCount, RetryDelay, SeriesDelay, TestPeriod };

// The list position that shows the value, and the value a position writes.
int choiceIndex(const NetworkUnitSettings &settings, Choice choice);
bool setChoice(Configuration &config, Choice choice, int index);

// "Тип набора номера:" of line 1 or 2: position 0 is tone, 1 pulse.
int dialTypeIndex(const NetworkUnitSettings &settings, int line);
bool setDialType(Configuration &config, int line, int index);
bool setWaitTone(Configuration &config, int line, bool on);

bool setEnabled(Configuration &config, bool on);
bool setRemoteProgramming(Configuration &config, bool on);

// "Адрес ГН-1:": the number a text stands for when it is one of 1..99.
std::optional<int> centralUnitAddressValue(const QString &text);
bool setCentralUnitAddress(Configuration &config, int address);

// Phone 1..4 and "Идентификатор Ademco:" as typed.
bool setPhone(Configuration &config, int n, const QString &text);
bool setAccount(Configuration &config, const QString &text);

} // namespace NetworkUnitEditor
