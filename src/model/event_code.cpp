/*
 * Holds the event catalogue as one static list in display order and derives two indexes from it on
 * first use: a 256-slot array from byte code to list position and a hash from name to code. Every
 * lookup by code or name and the catalogue sort go through these, so editing or reordering the
 * list changes all of them together.
 */
#include "event_code.h"

#include <QHash>

const QList<EventCatalogueEntry> &eventCatalogue()
{
    // Position in this list is what eventCatalogueIndex returns and what sortedByCatalogue orders
    // by; codes jump, so position and code differ (code 32 sits at position 18). The 55 entries
    // must match EventCatalogueSize, which sizes the presence array in sortedByCatalogue.
    static const QList<EventCatalogueEntry> table{
        {1, QStringLiteral("Тревога в зоне")},
        {2, QStringLiteral("Саботаж в зоне")},
        {3, QStringLiteral("Неисправность в зоне")},
        {4, QStringLiteral("Пожар в зоне")},
        {5, QStringLiteral("Внимание в зона")},
        {6, QStringLiteral("КЗ шлейфа в зоне")},
        {7, QStringLiteral("Обрыв шлейфа в зоне")},
        {8, QStringLiteral("КЗ адресного шлейфа")},
        {9, QStringLiteral("Подключение в зоне")},
        {10, QStringLiteral("Отключение в зоне")},
        {11, QStringLiteral("Исключение зоны")},
        {12, QStringLiteral("Восстановление зоны")},
        {13, QStringLiteral("Нарушена зона")},
        {14, QStringLiteral("Загрязнение в зоне")},
        {15, QStringLiteral("Разряд батареи")},
        {16, QStringLiteral("Затопление в зоне")},
        {17, QStringLiteral("Внимание газ в зоне")},
        {18, QStringLiteral("Вход в раздел, задержка")},
        {32, QStringLiteral("Постановка раздела")},
        {33, QStringLiteral("Част. постановка раздела")},
        {34, QStringLiteral("Снятие раздела")},
        {36, QStringLiteral("Постан. раздела перед. на ПЦН")},
        {64, QStringLiteral("Вход в реж. програм-ния")},
        {65, QStringLiteral("Выход из реж. програм-ния")},
        {66, QStringLiteral("Изменение пароля пользов.")},
        {69, QStringLiteral("Управление реле")},
        {70, QStringLiteral("Создание пользователя")},
        {71, QStringLiteral("Удаление пользователя")},
        {72, QStringLiteral("Принуждение пользователя")},
        {97, QStringLiteral("Саботаж блока")},
        {98, QStringLiteral("Неисправность блока")},
        {99, QStringLiteral("Отключение блока")},
        {100, QStringLiteral("Подмена блока")},
        {101, QStringLiteral("Подключение блока")},
        {102, QStringLiteral("Сбой питания прибора")},
        {103, QStringLiteral("Включение прибора")},
        {104, QStringLiteral("Выключение прибора")},
        {106, QStringLiteral("Помехи на линии связи")},
        {107, QStringLiteral("Пожар ручной с клавиатуры")},
        {108, QStringLiteral("КЗ выхода 1 ГН-7")},
        {109, QStringLiteral("Переход на рез. питание ГН-7")},
        {110, QStringLiteral("Переход на пит. от сети ГН-7")},
        {112, QStringLiteral("Неисправность цепи АКБ ГН-7")},
        {113, QStringLiteral("АКБ разряжена ГН-7")},
        {115, QStringLiteral("КЗ выхода 2 ГН-7")},
        {116, QStringLiteral("Отключение выхода 1 ГН-7")},
        {117, QStringLiteral("Отключение выхода 2 ГН-7")},
        {118, QStringLiteral("Восстановление выхода 1 ГН-7")},
        {119, QStringLiteral("Восстановление выхода 2 ГН-7")},
        {120, QStringLiteral("Восстановление цепи АКБ ГН-7")},
        {121, QStringLiteral("Нет связи с ПЦН по ТЛ")},
        {122, QStringLiteral("Неисправность ТЛ")},
        {123, QStringLiteral("Восстановление ТЛ")},
        {192, QStringLiteral("Окончание отсчета таймера Т5")},
        {193, QStringLiteral("Окончание отсчета таймера Т6")},
    };
    return table;
}

namespace {
const std::array<int, 256> &indexByCode()
{
    static const std::array<int, 256> index = [] {
        std::array<int, 256> a;
        a.fill(-1);
        const auto &table = eventCatalogue();
        // Walking backwards means that if a code appeared twice, the earliest entry's position is
        // the one left in the slot; codes not in the list stay -1.
        for (int i = table.size() - 1; i >= 0; --i)
            a[table[i].Code] = i;
        return a;
    }();
    return index;
}
} // namespace

int eventCatalogueIndex(EventCode code)
{
    // The code indexes the array directly: code 1 gives 0, code 32 gives 18, code 19 gives -1.
    return indexByCode()[code];
}

bool isCatalogued(EventCode code)
{
    return eventCatalogueIndex(code) >= 0;
}

int eventCodeByName(const QString &name)
{
    static const QHash<QString, int> byName = [] {
        QHash<QString, int> h;
        for (const auto &e : eventCatalogue())
            h.insert(e.Name, e.Code);
        return h;
    }();
    return byName.value(name, -1);
}

QString eventName(EventCode code)
{
    const int i = eventCatalogueIndex(code);
    return i < 0 ? QString() : eventCatalogue().at(i).Name;
}

EventList sortedByCatalogue(const EventList &codes)
{
    // Marks presence by catalogue position and then walks positions in order, so repeats collapse
    // and unknown codes vanish; for example {34, 1, 34, 200} becomes {1, 34}.
    std::array<bool, EventCatalogueSize> present{};
    for (EventCode c : codes) {
        const int i = eventCatalogueIndex(c);
        if (i >= 0)
            present[size_t(i)] = true;
    }
    EventList out;
    for (int i = 0; i < EventCatalogueSize; ++i)
        if (present[size_t(i)])
            out.append(eventCatalogue().at(i).Code);
    return out;
}
