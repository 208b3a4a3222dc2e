/*
 * Translates between a Configuration and the texts, grid and list positions shown on the general
 * page and in the dialler group, and writes typed values back into the model. Reads start from the
 * model: generalView and diallerView gather timers, counters, strings and choice indexes, and
 * numeric fields go through generalFieldText. Writes go the other way: typeTimerCell,
 * setGeneralField and the setters check the input and store it, leaving the model untouched on a
 * rejected text or an out-of-range choice. The counter and phoneIndex helpers map each
 * GeneralField to its model member, so reads and writes always use the same storage.
 */
#include "general_editor.h"

#include "key_filters.h"

#include <optional>

namespace {
// An empty text counts as digits, so callers must handle the empty case themselves.
bool isDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Example: "256" with range 0..255 gives nullopt, and "007" gives 7. Empty text, text that is not
// all digits and text longer than five characters are all rejected.
std::optional<int> valueWithin(const QString &text, int low, int high)
{
    if (text.isEmpty() || text.size() > 5 || !isDigits(text))
        return std::nullopt;
    // With at most five digits the value is at most 99999, so toInt cannot overflow.
    const int value = text.toInt();
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The int field behind a counter field, for a const or a mutable configuration.
template<typename Config>
auto counter(Config &config, GeneralField field) -> decltype(&config.Siren.DelaySeconds)
{
    // Only the five counter fields map to an int member; the account and phone fields give
    // nullptr, which callers use to move on to their string handling.
    switch (field) {
    case GeneralField::SirenDelay:
        return &config.Siren.DelaySeconds;
    case GeneralField::SirenRunTime:
        return &config.Siren.RunMinutes;
    case GeneralField::KeypadSoundTime:
        return &config.Keypad.SoundTime;
    case GeneralField::DiallerAttempts:
        return &config.Dialler.AttemptsPerNumber;
    case GeneralField::DiallerSeries:
        return &config.Dialler.SeriesCount;
    default:
        return nullptr;
    }
}

// The upper bounds used by setGeneralField; every counter not listed here, such as the siren
// delay, allows up to 255.
int counterMaximum(GeneralField field)
{
    switch (field) {
    case GeneralField::SirenRunTime:
    case GeneralField::DiallerAttempts:
        return 15;
    case GeneralField::DiallerSeries:
        return 3;
    default:
        return 255;
    }
}

// Maps the three phone fields to positions 0..2 of Dialler.Phones; any other field gives -1.
int phoneIndex(GeneralField field)
{
    switch (field) {
    case GeneralField::DiallerPhone1:
        return 0;
    case GeneralField::DiallerPhone2:
        return 1;
    case GeneralField::DiallerPhone3:
        return 2;
    default:
        return -1;
    }
}
} // namespace

QStringList timerCaptions()
{
    return {QStringLiteral("На вход/выход Т1, с"), QStringLiteral("На вход/выход Т2, с"),
            QStringLiteral("На проход Т3, с"),     QStringLiteral("На проход Т4, с"),
            QStringLiteral("Работы реле Т5, с"),   QStringLiteral("Работы реле Т6, с")};
}

GridView timersGrid(const Configuration &config)
{
    GridView grid;
    grid.corner = QStringLiteral("Время задержки");
    grid.columnHeaders << QStringLiteral("Значение");
    grid.rowHeaders = timerCaptions();
    for (int t : config.Timers)
        grid.cells << QStringList{QString::number(t)};
    return grid;
}

// A timer outside 1..TimerCount is ignored and returns an empty string.
QString typeTimerCell(Configuration &config, int timer, const QString &text)
{
    if (timer < 1 || timer > TimerCount)
        return QString();
    int &value = config.Timers[size_t(timer - 1)];
    // An empty cell stores 1 but keeps showing empty text while it is being edited.
    if (text.isEmpty()) {
        value = 1;
        return text;
    }
    const std::optional<int> typed = valueWithin(text, 0, 255);
    // For rejected input the returned text is the stored value, so the cell goes back to what the
    // model holds. Example: typing "300" when T1 is 20 returns "20".
    if (!typed)
        return QString::number(value);
    // The stored value is read back from the text timerTextAfterTyping returns, so the model
    // always matches what the cell shows.
    const QString shown = timerTextAfterTyping(text);
    value = shown.toInt();
    return shown;
}

CellTraits timersGridTraits(int row, int column)
{
    CellTraits t;
    // Only column 0 of the six timer rows is editable; other cells keep the default traits.
    if (row >= 0 && row < TimerCount && column == 0) {
        t.kind = CellKind::Number;
        t.numericField = NumericField::Timer;
    }
    return t;
}

QString generalFieldText(const Configuration &config, GeneralField field)
{
    if (const int *n = counter(config, field))
        return QString::number(*n);
    if (field == GeneralField::DiallerAccount)
        return config.Dialler.Account;
    const int phone = phoneIndex(field);
    return phone >= 0 ? config.Dialler.Phones[size_t(phone)] : QString();
}

QString setGeneralField(Configuration &config, GeneralField field, const QString &text)
{
    // Empty text passes this check; each branch below handles it separately.
    if (!isDigits(text))
        return QString();
    if (int *n = counter(config, field)) {
        const bool zeroBecomesOne = field == GeneralField::SirenDelay || field == GeneralField::SirenRunTime
                                    || field == GeneralField::KeypadSoundTime;
        // For the two dialler counters an empty text stands for "1".
        QString shown = text.isEmpty() ? QStringLiteral("1") : text;
        // For the siren delay, siren run time and keypad sound time, both zero and empty go
        // through oneWhenEmptyOrZero as an empty string.
        if (zeroBecomesOne)
            shown = oneWhenEmptyOrZero(text.toInt() == 0 ? QString() : text);
        // Example: "5" typed into DiallerSeries fails the 0..3 check, so nothing is stored and an
        // empty string is returned.
        const std::optional<int> value = valueWithin(shown, 0, counterMaximum(field));
        if (!value)
            return QString();
        *n = *value;
        return QString::number(*value);
    }
    if (field == GeneralField::DiallerAccount) {
        // More than four digits is rejected; shorter entries are padded before they are stored.
        if (text.size() > 4)
            return QString();
        config.Dialler.Account = padAccountWithOnes(text);
        return config.Dialler.Account;
    }
    const int phone = phoneIndex(field);
    // A field that is not a phone (index -1) is also rejected here, and so is a number longer than
    // 16 digits.
    if (phone < 0 || text.size() > 16)
        return QString();
    config.Dialler.Phones[size_t(phone)] = text;
    return text;
}

void setDiallerProtocol(Configuration &config, DiallerProtocol protocol)
{
    config.Dialler.Protocol = protocol;
}

DiallerEnabling diallerEnabling(const Configuration &config)
{
    DiallerEnabling e;
    // The group is enabled as soon as any dialler address is listed, and the identifier only when
    // the protocol is also ContactId.
    e.group = !config.Composition.DiallerAddresses.isEmpty();
    e.account = e.group && config.Dialler.Protocol == DiallerProtocol::ContactId;
    return e;
}

QString diallerExclusionHint()
{
    return QStringLiteral("Список извещений исключающих передачу");
}

namespace {
template<typename T>
void setChoice(T &field, int value, int count)
{
    // Indexes outside 0..count-1 are ignored, so the field keeps its previous choice.
    if (value >= 0 && value < count)
        field = T(value);
}
} // namespace

void setSirenTriggerLimit(Configuration &config, int limit)
{
    setChoice(config.Siren.TriggerLimit, limit, 3);
}

void setSirenCentralRelayMode(Configuration &config, int mode)
{
    setChoice(config.Siren.CentralRelayMode, mode, 2);
}

void setKeypadSoundMode(Configuration &config, int mode)
{
    setChoice(config.Keypad.SoundMode, mode, 3);
}

void setDiallerRetryDelay(Configuration &config, int delay)
{
    setChoice(config.Dialler.RetryDelay, delay, 4);
}

void setDiallerDialType(Configuration &config, DialType type)
{
    setChoice(config.Dialler.Dial, int(type), 2);
}

GeneralView generalView(const Configuration &config)
{
    GeneralView page;
    page.timers = timersGrid(config);
    page.sirenCaption = QStringLiteral("Работа сирены ");
    page.sirenDelay = generalFieldText(config, GeneralField::SirenDelay);
    page.sirenRunTime = generalFieldText(config, GeneralField::SirenRunTime);
    page.sirenTriggerLimit = config.Siren.TriggerLimit;
    page.sirenLowPower = config.Siren.LowPowerOperation;
    page.sirenInverse = config.Siren.InverseOperation;
    page.sirenCentralRelayMode = config.Siren.CentralRelayMode;
    page.keypadCaption = QStringLiteral("Настройки параметров клавиатур ГН-2");
    page.keypadSoundMode = config.Keypad.SoundMode;
    page.keypadSoundTime = generalFieldText(config, GeneralField::KeypadSoundTime);
    page.keypadTextOutput = config.Keypad.TextOutput;
    page.modesCaption = QStringLiteral("Режимы работы прибора");
    page.armedIndicationAfterReport = config.Keypad.ArmedIndicationAfterReport;
    return page;
}

DiallerView diallerView(const Configuration &config)
{
    DiallerView page;
    page.caption = QStringLiteral("Настройки режима работы ГН-9");
    page.phones = config.Dialler.Phones;
    page.protocol = int(config.Dialler.Protocol);
    page.account = config.Dialler.Account;
    page.waitTone = config.Dialler.WaitTone;
    page.attempts = generalFieldText(config, GeneralField::DiallerAttempts);
    page.series = generalFieldText(config, GeneralField::DiallerSeries);
    page.retryDelay = config.Dialler.RetryDelay;
    page.dialType = int(config.Dialler.Dial);
    page.excludedEvents = int(config.Dialler.ExcludedEvents.size());
    return page;
}
