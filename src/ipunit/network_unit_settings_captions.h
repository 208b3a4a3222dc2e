#pragma once

// The page of the ГН-12 settings that travel in the configuration image:
// captions of its groups and fields, and which fields are editable. The lists
// of the mode, delays and test period are in model/captions.h.

#include "model/configuration.h"

#include <QString>
#include <QStringList>

namespace NetworkUnitSettingsCaptions {

inline QString connectionGroupCaption()
{
    return QStringLiteral("Параметры соединения с ГН-12");
}
inline QString dialUpGroupCaption()
{
    return QStringLiteral("Настройки автодозвона ГН-12 исп.2");
}
inline QString enabledCaption()
{
    return QStringLiteral("Вкл/Выкл");
}
inline QString centralUnitAddressCaption()
{
    return QStringLiteral("Адрес ГН-1:");
}
inline QString remoteProgrammingCaption()
{
    return QStringLiteral("Разреш. удаленное програм.");
}
inline QString modeCaption()
{
    return QStringLiteral("Режим работы ГН-12");
}
inline QString phonesCaption()
{
    return QStringLiteral("Номера для дозвона:");
}
inline QString accountCaption()
{
    return QStringLiteral("Идентификатор Ademco:");
}
inline QString attemptsCaption()
{
    return QStringLiteral("Кол-во потыток дозвона на номер:");
}
inline QString seriesCountCaption()
{
    return QStringLiteral("Кол-во серий дозвона на номера:");
}
inline QString retryDelayCaption()
{
    return QStringLiteral("Время задержки между попытками:");
}
inline QString seriesDelayCaption()
{
    return QStringLiteral("Время задержки между сериями:");
}
inline QString testPeriodCaption()
{
    return QStringLiteral("Передача тестовых сообщений:");
}
inline QString lineCaption(int line)
{
    return QStringLiteral("Абонентская линия %1").arg(line);
}
inline QString dialTypeCaption()
{
    return QStringLiteral("Тип набора номера:");
}
inline QString waitToneCaption()
{
    return QStringLiteral("Ожидание тона в линии");
}

// "1:".."4:" before the four phone fields.
inline QString phoneCaption(int n)
{
    return QStringLiteral("%1:").arg(n);
}

// "Кол-во потыток..." offers "1".."7", "Кол-во серий..." "0".."7".
inline QStringList attemptsItems()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")};
}
inline QStringList seriesCountItems()
{
    return QStringList{QStringLiteral("0")} + attemptsItems();
}

// "Адрес ГН-1:" is editable only while the unit is switched on.
inline bool centralUnitAddressEditable(const NetworkUnitSettings &settings)
{
    return settings.Enabled;
}

} // namespace NetworkUnitSettingsCaptions
