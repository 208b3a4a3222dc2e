#pragma once

// Traits of the common cells, built by kind (the rest left at its default).

#include "editors/cell_traits.h"

// The header row of the matrices: room for the corner's three lines.
constexpr int MatrixHeaderRowHeight = 48;

inline CellTraits cellOfKind(CellKind kind)
{
    CellTraits traits;
    traits.kind = kind;
    return traits;
}

// Every cell of the membership matrices ("Разделы", "Списки зон",
// "Клавиатуры на разделы", "Устройства ГН-8 на разделы") toggles on a click:
// an "X" for a member, empty otherwise.
inline CellTraits memberCellTraits()
{
    return cellOfKind(CellKind::Toggle);
}

inline CellTraits numberCell(NumericField field, int maxLength)
{
    CellTraits traits = cellOfKind(CellKind::Number);
    traits.numericField = field;
    traits.maxLength = maxLength;
    return traits;
}

inline CellTraits textCell(int maxLength)
{
    CellTraits traits = cellOfKind(CellKind::Text);
    traits.maxLength = maxLength;
    return traits;
}
