#pragma once

// One caption table per enumeration, shared by the editors, the CLI and the
// pages. Index = enumerator value (editor list order).

#include "configuration.h"

#include <QStringList>

const QStringList &zoneTypeCaptions();
const QStringList &delayTimerCaptions(); // "", "Т1".."Т4"
const QStringList &loopTypeCaptions();   // "", "Адресный"...
const QStringList &radioPeriodCaptions();
const QStringList &readerTypeCaptions();
const QStringList &algorithmTypeCaptions();
const QStringList &eventSourceCaptions();  // "", "Раздел", "Список зон", "Пользователь"
const QStringList &sabotageKindCaptions(); // "Велнар ГН-1"...
const QStringList &sirenTriggerLimitCaptions();
const QStringList &sirenCentralRelayModeCaptions();
const QStringList &keypadSoundModeCaptions();
const QStringList &dialTypeCaptions();
const QStringList &diallerProtocolCaptions();
const QStringList &retryDelayCaptions();  // dialler and network unit
const QStringList &seriesDelayCaptions(); // network unit
const QStringList &networkUnitModeCaptions();
const QStringList &testPeriodCaptions();

QString caption(ZoneType t);
QString caption(DelayTimer d);
QString caption(LoopType l);
QString caption(RadioPeriod p);
QString caption(ReaderType r);
QString caption(AlgorithmType t);
QString caption(EventSource s);

// Option cell texts of the zone table.
inline QString optionOnText()
{
    return QStringLiteral("Включено");
}
inline QString optionOffText()
{
    return QStringLiteral("------------");
}

// "ГН-1 Реле 1", "ГН-5 адр.2 реле 7", "ГН-11 адр.3 вых. 4", or "Не задан".
QString relayOutputCaption(const RelayOutput &output);
// All 67 relay names in drop-down order (without "Не задан").
QList<RelayOutput> allRelayOutputs();
