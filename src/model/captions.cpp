/*
 * Holds the display captions for the model's enumerations as function-local static lists, and maps
 * an enum value to its caption by position. pick returns an empty string for any value outside its
 * list. relayOutputCaption and allRelayOutputs describe the same three groups of relay outputs:
 * the first names one by unit and number, the second lists them all in order.
 */
#include "captions.h"

namespace {
// The enum's integer value is the list index; a negative or too-large value gives an empty QString
// instead of an out-of-range access.
template<typename E>
QString pick(const QStringList &table, E value)
{
    const int i = int(value);
    return i >= 0 && i < table.size() ? table.at(i) : QString();
}
} // namespace

const QStringList &zoneTypeCaptions()
{
    // Order must follow ZoneType's numeric values, because caption(ZoneType) indexes by them;
    // there are 14 entries.
    static const QStringList t{QStringLiteral("Немедленной тревоги"),
                               QStringLiteral("С зад. на вход-выход"),
                               QStringLiteral("С задержкой на проход"),
                               QStringLiteral("24х часовая"),
                               QStringLiteral("24х часовая \"тихая\""),
                               QStringLiteral("Пожарная"),
                               QStringLiteral("Саботажная"),
                               QStringLiteral("Зависимая"),
                               QStringLiteral("Постановки/Снятия"),
                               QStringLiteral("Технологическая"),
                               QStringLiteral("Сигнал-Газ"),
                               QStringLiteral("Сигнал-Вода"),
                               QStringLiteral("УКПТ"),
                               QStringLiteral("Выключена")};
    return t;
}

const QStringList &delayTimerCaptions()
{
    // Index 0 is empty, so a value of 0 shows a blank caption; 1..4 are the four timers.
    static const QStringList t{QString(), QStringLiteral("Т1"), QStringLiteral("Т2"), QStringLiteral("Т3"),
                               QStringLiteral("Т4")};
    return t;
}

const QStringList &loopTypeCaptions()
{
    // As with the timers, index 0 is blank and real loop types start at 1.
    static const QStringList t{QString(), QStringLiteral("Адресный"), QStringLiteral("С окон. резистором"),
                               QStringLiteral("Контролируемый"), QStringLiteral("Пов. информативности")};
    return t;
}

const QStringList &radioPeriodCaptions()
{
    // Six periods in rising order; caption(RadioPeriod) maps value n to entry n.
    static const QStringList t{QStringLiteral("10 сек"),   QStringLiteral("15 сек"),  QStringLiteral("30 сек"),
                               QStringLiteral("1 минута"), QStringLiteral("5 минут"), QStringLiteral("10 минут")};
    return t;
}

const QStringList &readerTypeCaptions()
{
    static const QStringList t{QStringLiteral("Универсальный"), QStringLiteral("Ольвек-Р")};
    return t;
}

const QStringList &algorithmTypeCaptions()
{
    // Seven entries, indexed by AlgorithmType's values through caption(AlgorithmType).
    static const QStringList t{QStringLiteral("По событиям с фиксацией"),  QStringLiteral("По событиям с Т5"),
                               QStringLiteral("По событиям с Т6"),         QStringLiteral("Сирена"),
                               QStringLiteral("Общая световая индикация"), QStringLiteral("Световая инд. по разделам"),
                               QStringLiteral("Не используется")};
    return t;
}

const QStringList &eventSourceCaptions()
{
    // Index 0 is blank, like the timer and loop lists.
    static const QStringList t{QString(), QStringLiteral("Раздел"), QStringLiteral("Список зон"),
                               QStringLiteral("Пользователь")};
    return t;
}

const QStringList &sabotageKindCaptions()
{
    // Eleven entries with no caption() overload in this file, so users of this list index it
    // themselves.
    static const QStringList t{
        QStringLiteral("Велнар ГН-1"),  QStringLiteral("Велнар ГН-2"),         QStringLiteral("Велнар ГН-3(ЕХ)"),
        QStringLiteral("Велнар ГН-4"),  QStringLiteral("Велнар ГН-5"),         QStringLiteral("Велнар ГН-6"),
        QStringLiteral("Велнар ГН-7"),  QStringLiteral("Велнар ГН-8"),         QStringLiteral("Велнар ГН-9"),
        QStringLiteral("Велнар ГН-11"), QStringLiteral("Велнар ГН-12 (исп.2)")};
    return t;
}

const QStringList &sirenTriggerLimitCaptions()
{
    // Three limits, from none at index 0 to one per partition at 2.
    static const QStringList t{QStringLiteral("без ограничений"), QStringLiteral("одно на зону"),
                               QStringLiteral("одно на раздел")};
    return t;
}

const QStringList &sirenCentralRelayModeCaptions()
{
    static const QStringList t{QStringLiteral("Сирена и световая инд."), QStringLiteral("Программируемые реле")};
    return t;
}

const QStringList &keypadSoundModeCaptions()
{
    static const QStringList t{QStringLiteral("отключение в ручную"), QStringLiteral("отключение по таймеру"),
                               QStringLiteral("отключить")};
    return t;
}

const QStringList &dialTypeCaptions()
{
    static const QStringList t{QStringLiteral("Тоновый"), QStringLiteral("Импульсный")};
    return t;
}

const QStringList &diallerProtocolCaptions()
{
    static const QStringList t{QStringLiteral("Ademco Contact ID"), QStringLiteral("Голосовая передача")};
    return t;
}

const QStringList &retryDelayCaptions()
{
    // Four delays, with index 0 meaning no delay.
    static const QStringList t{QStringLiteral("Без задержки"), QStringLiteral("15 сек"), QStringLiteral("30 сек"),
                               QStringLiteral("60 сек")};
    return t;
}

const QStringList &seriesDelayCaptions()
{
    static const QStringList t{QStringLiteral("Без задержки"), QStringLiteral("30 сек"), QStringLiteral("5 мин"),
                               QStringLiteral("15 мин"), QStringLiteral("30 мин")};
    return t;
}

const QStringList &networkUnitModeCaptions()
{
    static const QStringList t{QStringLiteral("Автодозвон (только для ГН-12 исп.2)"),
                               QStringLiteral("Постоянное соединение"), QStringLiteral("Авто-передача извещений")};
    return t;
}

const QStringList &testPeriodCaptions()
{
    // Eight periods, with index 0 switching the test off.
    static const QStringList t{QStringLiteral("Отключена"), QStringLiteral("15 мин"), QStringLiteral("30 мин"),
                               QStringLiteral("60 мин"),    QStringLiteral("2 часа"), QStringLiteral("6 часов"),
                               QStringLiteral("12 часов"),  QStringLiteral("24 часа")};
    return t;
}

// Each overload goes through pick, so an unlisted enum value yields an empty string.
QString caption(ZoneType t)
{
    return pick(zoneTypeCaptions(), t);
}
QString caption(DelayTimer d)
{
    return pick(delayTimerCaptions(), d);
}
QString caption(LoopType l)
{
    return pick(loopTypeCaptions(), l);
}
QString caption(RadioPeriod p)
{
    return pick(radioPeriodCaptions(), p);
}
QString caption(ReaderType r)
{
    return pick(readerTypeCaptions(), r);
}
QString caption(AlgorithmType t)
{
    return pick(algorithmTypeCaptions(), t);
}
QString caption(EventSource s)
{
    return pick(eventSourceCaptions(), s);
}

// Unit 0 has relays 1..3, units 1..4 have eight relays each, and units 5..12 have four outputs
// each, shown with their unit less 4. So Unit 5, Number 2 reads as address 1, output 2. Any other
// pair, Number 0 included, gives the "not set" caption.
QString relayOutputCaption(const RelayOutput &output)
{
    if (output.Unit == 0 && output.Number >= 1 && output.Number <= 3)
        return QStringLiteral("ГН-1 Реле %1").arg(output.Number);
    if (output.Unit >= 1 && output.Unit <= 4 && output.Number >= 1 && output.Number <= 8)
        return QStringLiteral("ГН-5 адр.%1 реле %2").arg(output.Unit).arg(output.Number);
    if (output.Unit >= 5 && output.Unit <= 12 && output.Number >= 1 && output.Number <= 4)
        return QStringLiteral("ГН-11 адр.%1 вых. %2").arg(output.Unit - 4).arg(output.Number);
    return QStringLiteral("Не задан");
}

// Produces every pair that relayOutputCaption names, in the same group order: 3 + 4×8 + 8×4 = 67
// outputs, with the last group built as a + 4.
QList<RelayOutput> allRelayOutputs()
{
    QList<RelayOutput> out;
    for (int n = 1; n <= 3; ++n)
        out.append({0, n});
    for (int a = 1; a <= 4; ++a)
        for (int n = 1; n <= 8; ++n)
            out.append({a, n});
    for (int a = 1; a <= 8; ++a)
        for (int n = 1; n <= 4; ++n)
            out.append({a + 4, n});
    return out;
}
