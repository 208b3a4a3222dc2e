#pragma once

// Field captions of the pages whose fields are plain widgets ("Общие
// параметры", the dialler group, the ГН-4.2 and reader settings, the router
// page). The pages and the configuration report both show them, so they
// live here once.

#include <QString>

namespace PageCaptions {

// "Работа сирены "
inline QString sirenDelay()
{
    return QStringLiteral("Задержка перед включением, сек:");
}
inline QString sirenRunTime()
{
    return QStringLiteral("Время работы, мин:");
}
inline QString sirenTriggerLimit()
{
    return QStringLiteral("Число срабатывания:");
}
inline QString sirenLowPower()
{
    return QStringLiteral("Разрешить работу при пониженном питании");
}
inline QString sirenInverse()
{
    return QStringLiteral("Разрешить инверсную работу");
}
inline QString sirenCentralRelayMode()
{
    return QStringLiteral("Тип реле на ГН-1:");
}

// "Настройки параметров клавиатур ГН-2" and "Режимы работы прибора"
inline QString keypadSoundMode()
{
    return QStringLiteral("Тип звуковой индикации клавиатур:");
}
inline QString keypadSoundTime()
{
    return QStringLiteral("Время работы зв. инд.:");
}
inline QString keypadTextOutput()
{
    return QStringLiteral("Вывод текст. описания разд./зон");
}
inline QString armedIndicationAfterReport()
{
    return QStringLiteral("Инд. \"ОХРАНА\" после передачи");
}

// "Настройки режима работы ГН-9"
inline QString diallerPhones()
{
    return QStringLiteral("Номера для дозвона:");
}
inline QString diallerProtocol()
{
    return QStringLiteral("Протокол передачи извещений:");
}
inline QString diallerAccount()
{
    return QStringLiteral("Идентификатор Ademco:");
}
inline QString diallerWaitTone()
{
    return QStringLiteral("Вкл. ожидание тона");
}
inline QString diallerAttempts()
{
    return QStringLiteral("Кол-во потыток дозвона на номер:");
}
inline QString diallerSeries()
{
    return QStringLiteral("Кол-во серий дозвона на номера:");
}
inline QString diallerRetryDelay()
{
    return QStringLiteral("Время задержки между попытками:");
}
inline QString diallerDialType()
{
    return QStringLiteral("Тип набора номера:");
}
inline QString diallerExclusions()
{
    return QStringLiteral("Искл. извещ.");
}

// Page "Состав прибора 2"
inline QString readerType()
{
    return QStringLiteral("Тип считывателя:");
}
inline QString frequencyLetter()
{
    return QStringLiteral("Номер  частотной литеры");
}
inline QString networkNumber()
{
    return QStringLiteral("Номер сети");
}
inline QString radioRouters()
{
    return QStringLiteral("Радиоканальные роутеры");
}

} // namespace PageCaptions
