#pragma once

// Page "Общие параметры" (timers T1..T6, siren, keypads, panel modes) and
// the dialler ГН-9 settings on the third composition page.

#include "editors/cell_traits.h"
#include "editors/grid_view.h"
#include "model/configuration.h"

// Timers table: header "Время задержки" / "Значение", six rows.
GridView timersGrid(const Configuration &config);
QStringList timerCaptions();
// The timer cell's text after an accepted key; returns the text the cell
// shows. A value of 0 becomes "1" at once. An empty cell stores 1, the value
// it shows once the table loses focus.
QString typeTimerCell(Configuration &config, int timer, const QString &text);
// The value cells (column 0) are number fields with the timer filter.
CellTraits timersGridTraits(int row, int column);

// Numeric fields of the page and of the dialler group.
enum class GeneralField {
    SirenDelay,      // "Задержка перед включением, сек:" 1..255
    SirenRunTime,    // "Время работы, мин:" 1..15
    KeypadSoundTime, // "Время работы зв. инд.:" 1..255
    DiallerAttempts, // "Кол-во потыток дозвона на номер:" 0..15
    DiallerSeries,   // "Кол-во серий дозвона на номера:" 0..3
    DiallerAccount,  // "Идентификатор Ademco:" four digits
    DiallerPhone1,   // "1:" up to 16 digits
    DiallerPhone2,   // "2:"
    DiallerPhone3,   // "3:"
};
// The field's text as the model holds it.
QString generalFieldText(const Configuration &config, GeneralField field);
// Stores the text typed into a field (already passed by the key filter) and
// returns the text the field shows once it loses focus: an empty or zero
// siren delay, siren run time or keypad sound time gives "1"; an empty
// dialler count gives "1"; the Ademco identifier is padded with "1" to four
// digits. Returns an empty string and changes nothing for a text that is not
// digits or out of the field's range.
QString setGeneralField(Configuration &config, GeneralField field, const QString &text);

// Choices of the page, by their list position (captions in model/captions.h).
void setSirenTriggerLimit(Configuration &config, int limit);    // "Число срабатывания:"
void setSirenCentralRelayMode(Configuration &config, int mode); // "Тип реле на ГН-1:"
void setKeypadSoundMode(Configuration &config, int mode); // "Тип звуковой индикации клавиатур:"
void setDiallerRetryDelay(Configuration &config, int delay); // "Время задержки между попытками:"
void setDiallerDialType(Configuration &config, DialType type); // "Тип набора номера:"

// Page "Общие параметры" as shown: values and list positions, group captions.
struct GeneralView {
    GridView timers;
    QString sirenCaption; // "Работа сирены "
    QString sirenDelay;   // "Задержка перед включением, сек:"
    QString sirenRunTime; // "Время работы, мин:"
    int sirenTriggerLimit = 0;
    bool sirenLowPower = false;
    bool sirenInverse = false;
    int sirenCentralRelayMode = 0;
    QString keypadCaption; // "Настройки параметров клавиатур ГН-2"
    int keypadSoundMode = 0;
    QString keypadSoundTime;
    bool keypadTextOutput = false;
    QString modesCaption; // "Режимы работы прибора"
    bool armedIndicationAfterReport = false;
};
GeneralView generalView(const Configuration &config);

// The dialler group "Настройки режима работы ГН-9" as shown.
struct DiallerView {
    QString caption;
    std::array<QString, 3> phones;
    int protocol = 0; // list position: "Ademco Contact ID", "Голосовая передача"
    QString account;
    bool waitTone = false;
    QString attempts;
    QString series;
    int retryDelay = 0;
    int dialType = 0;
    int excludedEvents = 0; // how many events "Искл. извещ." holds
};
DiallerView diallerView(const Configuration &config);

// Dialler protocol: "Голосовая передача" disables the Ademco identifier.
void setDiallerProtocol(Configuration &config, DiallerProtocol protocol);

struct DiallerEnabling {
    bool group = false;   // "Настройки режима работы ГН-9": a ГН-9 present
    bool account = false; // "Идентификатор Ademco:" label and field
};
DiallerEnabling diallerEnabling(const Configuration &config);
// "Искл. извещ." hint.
QString diallerExclusionHint();
