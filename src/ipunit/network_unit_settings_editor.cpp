/*
 * Turns what the ГН-12 settings page's controls show into changes to the unit's settings inside a
 * Configuration. choiceField maps each drop-down list to an int field of NetworkUnitSettings, the
 * value its first position stands for, and its length. choiceIndex and setChoice both use that
 * mapping, so reading and writing always apply the same offset. Every setter checks its range,
 * then writes through assign, so its result is true only when the stored value actually changed.
 */
#include "ipunit/network_unit_settings_editor.h"

#include "ipunit/network_unit_settings_captions.h"
#include "model/captions.h"

namespace NetworkUnitEditor {

namespace {

// Where a list's first position lands in the settings ("Кол-во потыток..."
// starts at 1 attempt) and how long the list is.
struct ChoiceField {
    // Pointer to the int member of NetworkUnitSettings that this list reads and writes.
    int NetworkUnitSettings::*field;
    int first;
    qsizetype count;
};

// Each list's length is taken from its caption list, so the accepted positions always match what
// the page offers.
ChoiceField choiceField(Choice choice)
{
    switch (choice) {
    case Choice::Mode:
        return {&NetworkUnitSettings::Mode, 0, networkUnitModeCaptions().size()};
    case Choice::Attempts:
        return {&NetworkUnitSettings::Attempts, 1, NetworkUnitSettingsCaptions::attemptsItems().size()};
    case Choice::SeriesCount:
        return {&NetworkUnitSettings::SeriesCount, 0, NetworkUnitSettingsCaptions::seriesCountItems().size()};
    case Choice::RetryDelay:
        return {&NetworkUnitSettings::RetryDelay, 0, retryDelayCaptions().size()};
    case Choice::SeriesDelay:
        return {&NetworkUnitSettings::SeriesDelay, 0, seriesDelayCaptions().size()};
    case Choice::TestPeriod:
        return {&NetworkUnitSettings::TestPeriod, 0, testPeriodCaptions().size()};
    }
    Q_UNREACHABLE();
}

// Writes only a differing value, so setting a field to what it already holds reports no change.
template<typename T>
bool assign(T &target, const T &value)
{
    if (target == value)
        return false;
    target = value;
    return true;
}

bool lineExists(int line)
{
    // Lines are numbered from 1, and the upper bound follows the size of the Lines array.
    return line >= 1 && line <= int(std::tuple_size_v<decltype(NetworkUnitSettings::Lines)>);
}

} // namespace

int choiceIndex(const NetworkUnitSettings &settings, Choice choice)
{
    const ChoiceField f = choiceField(choice);
    // For example, Attempts stored as 3 with first 1 shows position 2.
    return settings.*f.field - f.first;
}

bool setChoice(Configuration &config, Choice choice, int index)
{
    const ChoiceField f = choiceField(choice);
    // Attempts has 7 items: index 6 writes 7 attempts, and index 7 is refused.
    if (index < 0 || index >= f.count)
        return false;
    return assign(config.NetworkUnit.*f.field, index + f.first);
}

int dialTypeIndex(const NetworkUnitSettings &settings, int line)
{
    if (!lineExists(line))
        return 0;
    // Any dial type other than Pulse shows position 0, and so does a line that does not exist.
    return settings.Lines[size_t(line - 1)].Dial == DialType::Pulse ? 1 : 0;
}

bool setDialType(Configuration &config, int line, int index)
{
    if (!lineExists(line) || index < 0 || index > 1)
        return false;
    return assign(config.NetworkUnit.Lines[size_t(line - 1)].Dial, index == 1 ? DialType::Pulse : DialType::Tone);
}

bool setWaitTone(Configuration &config, int line, bool on)
{
    if (!lineExists(line))
        return false;
    return assign(config.NetworkUnit.Lines[size_t(line - 1)].WaitTone, on);
}

bool setEnabled(Configuration &config, bool on)
{
    return assign(config.NetworkUnit.Enabled, on);
}

bool setRemoteProgramming(Configuration &config, bool on)
{
    return assign(config.NetworkUnit.RemoteProgramming, on);
}

std::optional<int> centralUnitAddressValue(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // Non-numeric text fails toInt, so "abc", "0" and "100" all give nullopt; the range is the
    // same one setCentralUnitAddress accepts.
    if (!ok || value < 1 || value > 99)
        return std::nullopt;
    return value;
}

bool setCentralUnitAddress(Configuration &config, int address)
{
    if (address < 1 || address > 99)
        return false;
    return assign(config.NetworkUnit.CentralUnitAddress, address);
}

bool setPhone(Configuration &config, int n, const QString &text)
{
    // Phone numbers are 1-based against the size of the Phones array.
    if (n < 1 || n > int(config.NetworkUnit.Phones.size()))
        return false;
    return assign(config.NetworkUnit.Phones[size_t(n - 1)], text);
}

bool setAccount(Configuration &config, const QString &text)
{
    return assign(config.NetworkUnit.Account, text);
}

} // namespace NetworkUnitEditor
