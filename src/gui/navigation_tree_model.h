#pragma once

// The navigation tree as an item model: one column, the node texts, and per
// node its page, kind and number. It follows the tree through the tree's
// before/after notifications, so a decode is one model reset and an
// editor's added or removed node one row insertion or removal.

#include "model/navigation_tree.h"

#include <QAbstractItemModel>

class NavigationTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Role { PageRole = Qt::UserRole + 1, KindRole, NumberRole };

    explicit NavigationTreeModel(NavigationTree &tree, QObject *parent = nullptr);
    ~NavigationTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The node of an index (null for an invalid one or during a reset) and back.
    const NavigationTree::Node *node(const QModelIndex &index) const;
    QModelIndex indexOf(const NavigationTree::Node *node) const;

private:
    NavigationTree &tree_;
    // Between aboutToReset and reset the old nodes may already be gone: the
    // model then answers as if empty and never touches an index's node.
    bool resetting_ = false;
};
