/*
 * Maps an event record to its row texts through a 256-entry compile-time table indexed by the code
 * byte. Each entry's Group decides whether p and z become the partition and zone texts, are
 * appended to the event text, or are left out. Event texts, device names and byte decimals are
 * each converted once into static QString tables, which every decoded row shares. decodeRecord
 * gives nothing for a code whose entry has no group; otherwise it fills time and the normalised
 * date as well.
 */
#include "event_text.h"

#include <array>

namespace {

// How a code's record fills its row. None marks a code with no text, for which decodeRecord yields
// no row.
enum class Group {
    None,
    Zone,        // partition p, zone z
    Partition,   // partition p, zone "-"
    Programming, // both "-"
    User,        // partition p, zone "-"
    Device,      // prefix + device type name [+ " с адресом " z], both "-"
    Panel,       // both "-"
    Unit,        // text + z, both "-"
};

struct CodeText {
    Group group = Group::None;
    const char16_t *text = nullptr;
};

// The panel's name as it appears, quoted, in the power on/off events.
#define PANEL_NAME u"\"Велнар - А\""

// Unset entries stay value-initialised, Group::None with a null text, so only the listed codes get
// a row; codes 13, 19 and 22 to 31, for example, stay None.
constexpr std::array<CodeText, 256> makeTable()
{
    std::array<CodeText, 256> t{};
    t[1] = {Group::Zone, u"Тревога"};
    t[2] = {Group::Zone, u"Саботаж"};
    t[3] = {Group::Zone, u"Неисправность"};
    t[4] = {Group::Zone, u"Пожар"};
    t[5] = {Group::Zone, u"Внимание"};
    t[6] = {Group::Zone, u"КЗ радиального шлейфа"};
    t[7] = {Group::Zone, u"Обрыв радиального шлейфа"};
    t[8] = {Group::Zone, u"КЗ адресного шлейфа"};
    t[9] = {Group::Zone, u"Подключение извещателя"};
    t[10] = {Group::Zone, u"Отключение извещателя"};
    t[11] = {Group::Zone, u"Искдючение из охраны"};
    t[12] = {Group::Zone, u"Восстановление"};
    t[14] = {Group::Zone, u"Загрязнение"};
    t[15] = {Group::Zone, u"Разряд батареи РК извещателя"};
    t[16] = {Group::Zone, u"Затопление"};
    t[17] = {Group::Zone, u"Внимание: Газ!"};
    t[18] = {Group::Zone, u"Задержка на вход"};
    t[20] = {Group::Zone, u"Инсталляция РК извещателя"};
    t[21] = {Group::Zone, u"Разряд резервной батареи РК извещателя"};

    t[32] = {Group::Partition, u"Постановка на охрану Раздела"};
    t[33] = {Group::Partition, u"Частичная постановка на охрану Раздела"};
    t[34] = {Group::Partition, u"Снятие с охраны Раздела"};

    t[64] = {Group::Programming, u"Вход в режим програмирования"};
    t[65] = {Group::Programming, u"Выход из режима програмирования"};

    t[66] = {Group::User, u"Изменение пароля пользователя"};
    t[69] = {Group::User, u"Управление реле"};
    t[70] = {Group::User, u"Создание пользователя"};
    t[71] = {Group::User, u"Удаление пользователя"};
    t[72] = {Group::User, u"Принуждение пользователя"};

    t[97] = {Group::Device, u"Саботаж устройства: "};
    t[98] = {Group::Device, u"Неисравность устройства: "};
    t[99] = {Group::Device, u"Отключение устройства: "};
    t[100] = {Group::Device, u"Подмена устройства: "};
    t[101] = {Group::Device, u"Подключение устройства: "};

    t[102] = {Group::Panel, u"Сбой питания Центрального блока"};
    t[103] = {Group::Panel, u"Включение ППКОП " PANEL_NAME};
    t[104] = {Group::Panel, u"Выключение ППКОП " PANEL_NAME};
    t[106] = {Group::Panel, u"Помехи на линии связи"};

    t[107] = {Group::Unit, u"Пожар ручной ГН-2 с адресом "};
    t[108] = {Group::Unit, u"КЗ выхода 1 ГН-7 с адресом "};
    t[109] = {Group::Unit, u"Переход на резервное пит. ГН-7 с адресом "};
    t[110] = {Group::Unit, u"Переход на пит. от сети ГН-7 с адресом "};
    t[112] = {Group::Unit, u"Неисправность цепи АКБ ГН-7 с адресом "};
    t[113] = {Group::Unit, u"АКБ разряжена ГН-7 с адресом "};
    t[115] = {Group::Unit, u"КЗ выхода 2 ГН-7 с адресом "};
    t[116] = {Group::Unit, u"Отключение выхода 1 ГН-7 с адресом "};
    t[117] = {Group::Unit, u"Отключение выхода 2 ГН-7 с адресом "};
    t[118] = {Group::Unit, u"Восстановление выхода 1 ГН-7 с адресом "};
    t[119] = {Group::Unit, u"Восстановление выхода 2 ГН-7 с адресом "};
    t[120] = {Group::Unit, u"Восстановление цепи АКБ ГН-7 с адресом "};
    t[121] = {Group::Unit, u"Нет связи с ПНЦ по ТЛ ГН-9 с адресом "};
    t[122] = {Group::Unit, u"Неисправность ТЛ ГН-9 с адресом "};
    t[123] = {Group::Unit, u"Восстановление ТЛ ГН-9 с адресом "};
    return t;
}

#undef PANEL_NAME

constexpr std::array<CodeText, 256> codeTexts = makeTable();

// Shared QStrings, so decoding a full log copies references instead of
// converting and allocating texts per record.
const std::array<QString, 256> &eventTexts()
{
    // Built once, on the first call. Codes without a text keep an empty QString.
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            if (codeTexts[i].text)
                t[i] = QString::fromUtf16(codeTexts[i].text);
        return t;
    }();
    return texts;
}

// Codes 0, 9 to 11 and 15 and above give an empty name. A device event with such a type then reads
// as its prefix followed directly by the address part.
QString deviceTypeNameText(quint8 typeCode)
{
    switch (typeCode) {
    case 1:
        return QStringLiteral("Клавиатура");
    case 2:
        return QStringLiteral("Блока реле");
    case 3:
        return QStringLiteral("Блока световой индикации");
    case 4:
        return QStringLiteral("Блока радиальных шлейфов");
    case 5:
        return QStringLiteral("Модуля адресного шлейфа");
    case 6:
        return QStringLiteral("Центрального блока");
    case 7:
        return QStringLiteral("Блока радиоканальных шлейфов");
    case 8:
        return QStringLiteral("Блока питания");
    case 12:
        return QStringLiteral("Устройства пост/снятия");
    case 13:
        return QStringLiteral("Модуля автодозвона");
    case 14:
        return QStringLiteral("Блока контролируемых выходов");
    default:
        return QString();
    }
}

// Covers every byte, so deviceNames()[r.p] needs no range check.
const std::array<QString, 256> &deviceNames()
{
    static const std::array<QString, 256> names = [] {
        std::array<QString, 256> n;
        for (int i = 0; i < 256; ++i)
            n[std::size_t(i)] = deviceTypeNameText(quint8(i));
        return n;
    }();
    return names;
}

const QString dash = QStringLiteral("-");

// Writes a non-negative number below 10000 without leading zeros.
void writeDecimal(char16_t *&out, int value)
{
    // Each digit is written only once the value reaches its place: 2007 writes 2, 0, 0, 7, while 5
    // writes just 5.
    if (value >= 1000)
        *out++ = char16_t(u'0' + value / 1000 % 10);
    if (value >= 100)
        *out++ = char16_t(u'0' + value / 100 % 10);
    if (value >= 10)
        *out++ = char16_t(u'0' + value / 10 % 10);
    *out++ = char16_t(u'0' + value % 10);
}

} // namespace

EventDate normalisedDate(const EventRecord &r)
{
    int day = r.day;
    int month = r.month;
    // Both fields are reset together: day 0 with month 7 becomes 1.1, not 1.7. The zero check runs
    // first, so day 0 with month 255 is already 1.1 when the 255 check runs.
    if (day == 0 || month == 0)
        day = month = 1;
    if (day == 255 || month == 255)
        day = month = 1;
    // Year byte 7 gives 2007, and 255 gives 2255.
    return {day, month, 2000 + r.year};
}

QString deviceTypeName(quint8 typeCode)
{
    return deviceNames()[typeCode];
}

const QString &decimalText(quint8 value)
{
    static const std::array<QString, 256> texts = [] {
        std::array<QString, 256> t;
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = QString::number(i);
        return t;
    }();
    return texts[value];
}

bool hasEventText(quint8 code)
{
    return codeTexts[code].group != Group::None;
}

std::optional<DecodedRow> decodeRecord(const EventRecord &r)
{
    // Any code byte indexes the 256-entry table directly.
    const CodeText &entry = codeTexts[r.code];
    if (entry.group == Group::None)
        return std::nullopt;

    DecodedRow row;
    row.event = eventTexts()[r.code];
    // Groups that leave a field as "-" rely on these defaults.
    row.partition = dash;
    row.zone = dash;
    switch (entry.group) {
    case Group::Zone:
        row.partition = decimalText(r.p);
        row.zone = decimalText(r.z);
        break;
    case Group::Partition:
    case Group::User:
        row.partition = decimalText(r.p);
        break;
    case Group::Device:
        // Here p holds the device type: code 97 with p 1 and z 3 gives the prefix, then
        // "Клавиатура", then " с адресом 3".
        row.event += deviceNames()[r.p];
        // The address loop module and the central unit have no bus address.
        if (r.p != 5 && r.p != 6)
            row.event += QStringLiteral(" с адресом ") + decimalText(r.z);
        break;
    case Group::Unit:
        // z is the unit address, appended to a text that already ends in a space.
        row.event += decimalText(r.z);
        break;
    case Group::Programming:
    case Group::Panel:
    case Group::None:
        break;
    }

    const EventDate date = normalisedDate(r);
    // Built in place: one allocation per text for a full log's worth of rows.
    char16_t text[24];
    char16_t *end = text;
    writeDecimal(end, r.hour);
    *end++ = u':';
    writeDecimal(end, r.minute);
    // Hour 9 and minute 5 give "9:5".
    row.time = QString(reinterpret_cast<const QChar *>(text), end - text);
    // The buffer is reused for the date only after the time has been copied into its QString.
    end = text;
    writeDecimal(end, date.day);
    *end++ = u'.';
    writeDecimal(end, date.month);
    *end++ = u'.';
    writeDecimal(end, date.year);
    // Day 5, month 3 and year byte 7 give "5.3.2007".
    row.date = QString(reinterpret_cast<const QChar *>(text), end - text);
    return row;
}
