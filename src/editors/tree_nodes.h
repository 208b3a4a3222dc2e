#pragma once

// Small lookups of the navigation-tree nodes the editors keep in step.

#include "model/navigation_tree.h"
#include "model/node_texts.h"

#include <QString>

// The element a node of a single-element page stands for: the number that
// ends "Адрес 3", "Пользователь 12", "Алгоритм 5"; 0 when there is none.
inline int nodeElementNumber(const QString &text)
{
    bool ok = false;
    const int number = text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1).toInt(&ok);
    return ok && number > 0 ? number : 0;
}

// The category node of a module kind below "Состав прибора", or null.
inline NavigationTree::Node *compositionCategory(const NavigationTree &tree, const QString &category)
{
    return tree.topLevel(NavigationTree::CompositionNode)->child(category);
}

// The "Адрес a" node of a module kind, or null while that module is absent.
inline NavigationTree::Node *moduleAddressNode(const NavigationTree &tree, const QString &category, int address)
{
    NavigationTree::Node *group = compositionCategory(tree, category);
    return group ? group->child(TreeText::address(address)) : nullptr;
}

// Adds or removes one child of a node that may be missing (then nothing happens).
inline void setChildNode(NavigationTree &tree, NavigationTree::Node *parent, const QString &text, Page page, bool on)
{
    if (!parent)
        return;
    if (on)
        tree.ensure(parent, text, page);
    else
        tree.remove(parent, text);
}
