/*
 * Holds the fixed lists of the routing and station tables, the packing of one notification route
 * into a wire byte, and the conversion of cell texts back into list positions. Each list is a
 * function-local static, built on the first call and returned by reference. A route's channel and
 * priority share one byte, four bits each. The preset functions read a cell's text and fall back
 * to position 1 when the text does not fit.
 */
#include "ipunit/notification_route.h"

const QStringList &notificationKindNames()
{
    // The order is the wire order: the name at index i is kind i + 1.
    static const QStringList names{
        QStringLiteral("Тревога в зоне"),
        QStringLiteral("Саботаж в зоне"),
        QStringLiteral("Неисправность в зоне"),
        QStringLiteral("Пожар в зоне"),
        QStringLiteral("Внимание в зоне"),
        QStringLiteral("Короткое замыкание в зоне"),
        QStringLiteral("Обрыв в зоне"),
        QStringLiteral("Короткое замыкание АШС в зоне"),
        QStringLiteral("Подключение в зоне"),
        QStringLiteral("Отключение в зоне"),
        QStringLiteral("Исключение зоны"),
        QStringLiteral("Востановление зоны"),
        QStringLiteral("Загрезнение в зоне"),
        QStringLiteral("Зазряд батареи в зоне"),
        QStringLiteral("Постановка на охрану"),
        QStringLiteral("Снятие с охраны"),
        QStringLiteral("Выход из режима программирования"),
        QStringLiteral("Саботаж блока"),
        QStringLiteral("Неисправность блока"),
        QStringLiteral("Отключение блока"),
        QStringLiteral("Подмена блока"),
        QStringLiteral("Подключение блока"),
        QStringLiteral("Включение прибора"),
        QStringLiteral("Переход на резервное питание"),
        QStringLiteral("Неисправность АКБ"),
        QStringLiteral("Разряд АКБ"),
        QStringLiteral("Восстановлене сети"),
        QStringLiteral("Восстановление АКБ"),
        QStringLiteral("Тревога принуждения"),
        QStringLiteral("Частичная постановка на охрану"),
        QStringLiteral("Тестовое сообщение"),
    };
    return names;
}

const QStringList &stationRowTitles()
{
    static const QStringList titles{QStringLiteral(" IP1"), QStringLiteral(" IP2"), QStringLiteral(" IP3"),
                                    QStringLiteral(" IP4")};
    return titles;
}

const QStringList &stationColumnTitles()
{
    static const QStringList titles{QStringLiteral("Основной IP-адрес"), QStringLiteral("Резервный IP-адрес"),
                                    QStringLiteral("Резервный IP-адрес")};
    return titles;
}

const QStringList &routingColumnTitles()
{
    static const QStringList titles{QStringLiteral("Наименование извещения"), QStringLiteral("IP-адрес"),
                                    QStringLiteral("Приоритет")};
    return titles;
}

const QStringList &routeChannelItems()
{
    static const QStringList items{QStringLiteral("IP1"), QStringLiteral("IP2"), QStringLiteral("IP3"),
                                   QStringLiteral("IP4")};
    return items;
}

const QStringList &routePriorityItems()
{
    static const QStringList items{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    return items;
}

quint8 NotificationRoute::toByte() const
{
    // Channel 2 with priority 3 gives (1 << 4) | 2 = 0x12. The masks keep each part to four bits,
    // so values outside 1..16 wrap.
    return quint8((((channel - 1) & 0x0F) << 4) | ((priority - 1) & 0x0F));
}

NotificationRoute NotificationRoute::fromByte(quint8 byte)
{
    // The inverse of toByte: 0x12 gives channel 2, priority 3. Any byte decodes to 1..16 for each
    // part.
    return {(byte >> 4) + 1, (byte & 0x0F) + 1};
}

namespace {

// A list position 1..4 from a digit, or 1 when the text is not one of them.
int presetFromDigit(QChar c)
{
    // Subtracting '0' turns the digits '1'..'4' into 1..4.
    return (c >= QLatin1Char('1') && c <= QLatin1Char('4')) ? c.unicode() - '0' : 1;
}

} // namespace

int routeChannelPreset(const QString &cell)
{
    // The third character is the digit of a cell such as "IP3", giving 3; text shorter than three
    // characters gives 1.
    return cell.size() >= 3 ? presetFromDigit(cell.at(2)) : 1;
}

int routePriorityPreset(const QString &cell)
{
    // Only a one-character cell is read, so "2" gives 2 while "12" gives 1.
    return cell.size() == 1 ? presetFromDigit(cell.at(0)) : 1;
}

int notificationKindIndex(const QString &numberOrName)
{
    bool ok = false;
    const int n = numberOrName.toInt(&ok);
    // Numeric text is taken as a kind number, so "32" gives 0 and is never looked up as a name.
    if (ok)
        return (n >= 1 && n <= NotificationKindCount) ? n : 0;
    // indexOf returns -1 for a name that is not in the list, so the +1 turns it into 0; a name
    // must match exactly, as "Тревога в зоне" gives 1.
    return int(notificationKindNames().indexOf(numberOrName)) + 1;
}
