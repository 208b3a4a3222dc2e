#pragma once

// Texts of the navigation-tree nodes. The numbered ones are built once: the
// decoder adds thousands of "Зона N" nodes, and a shared QString costs a
// reference count where QString::arg would format and allocate every time.

#include <QString>

#include <array>

namespace TreeText {

template<int N>
std::array<QString, N + 1> makeNumbered(const char16_t *prefix)
{
    std::array<QString, N + 1> texts;
    for (int i = 0; i <= N; ++i)
        texts[size_t(i)] = QString::fromUtf16(prefix) + QString::number(i);
    return texts;
}

inline int clamp(int n, int max)
{
    return n >= 0 && n <= max ? n : 0;
}

// Each table is its own static: one per prefix, not one per size.
inline const QString &zone(int z)
{
    static const auto texts = makeNumbered<80>(u"Зона ");
    return texts[size_t(clamp(z, 80))];
}

inline const QString &partition(int p)
{
    static const auto texts = makeNumbered<32>(u"Раздел ");
    return texts[size_t(clamp(p, 32))];
}

inline const QString &zoneList(int l)
{
    static const auto texts = makeNumbered<32>(u"Список зон ");
    return texts[size_t(clamp(l, 32))];
}

inline const QString &address(int a)
{
    static const auto texts = makeNumbered<80>(u"Адрес ");
    return texts[size_t(clamp(a, 80))];
}

inline const QString &user(int u)
{
    static const auto texts = makeNumbered<99>(u"Пользователь ");
    return texts[size_t(clamp(u, 99))];
}

inline const QString &algorithm(int n)
{
    static const auto texts = makeNumbered<16>(u"Алгоритм ");
    return texts[size_t(clamp(n, 16))];
}

inline QString keypads()
{
    return QStringLiteral("ГН-2");
}
inline QString armingDevices()
{
    return QStringLiteral("ГН-8");
}
inline QString reader()
{
    return QStringLiteral("Считыватель ГН-1");
}
inline QString radioDetectors()
{
    return QStringLiteral("Список радиоканальных извещателей");
}

} // namespace TreeText
