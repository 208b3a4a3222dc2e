/*
 * Presents the navigation tree to Qt views as a one-column item model whose indexes carry the node
 * pointer itself. The constructor hooks the tree's before/after notifications to the model's
 * begin/end reset, row insertion and row removal, and the destructor clears that observer so the
 * tree never calls into a destroyed model. While a reset runs, every lookup answers as if the
 * model were empty.
 */
#include "navigation_tree_model.h"

using Node = NavigationTree::Node;

NavigationTreeModel::NavigationTreeModel(NavigationTree &tree, QObject *parent)
    : QAbstractItemModel(parent)
    , tree_(tree)
{
    NavigationTree::Observer observer;
    observer.aboutToReset = [this] {
        // resetting_ is set after beginResetModel, so views reacting to that signal can still read
        // the old nodes.
        beginResetModel();
        resetting_ = true;
    };
    observer.reset = [this] {
        // Cleared before endResetModel, so views requerying at that point see the new tree.
        resetting_ = false;
        endResetModel();
    };
    // indexOf(under) is taken before the node exists, giving the parent index at the new row's
    // position.
    observer.aboutToAdd = [this](Node *under, int row) { beginInsertRows(indexOf(under), row, row); };
    observer.added = [this](Node *) { endInsertRows(); };
    observer.aboutToRemove = [this](Node *node) {
        // The row is read while the node is still in its parent.
        const int row = node->indexInParent();
        beginRemoveRows(indexOf(node->parent), row, row);
    };
    observer.removed = [this](Node *, int) { endRemoveRows(); };
    tree_.setObserver(std::move(observer));
}

NavigationTreeModel::~NavigationTreeModel()
{
    tree_.setObserver({});
}

const Node *NavigationTreeModel::node(const QModelIndex &index) const
{
    if (resetting_ || !index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<const Node *>(index.internalPointer());
}

QModelIndex NavigationTreeModel::indexOf(const Node *node) const
{
    if (resetting_ || !node)
        return {};
    // The root is the only top-level row, so its row is 0; the const_cast is needed because
    // createIndex takes a non-const pointer, and node() casts back to const.
    return createIndex(node->parent ? node->indexInParent() : 0, 0, const_cast<Node *>(node));
}

QModelIndex NavigationTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (resetting_ || column != 0 || row < 0)
        return {};
    // An invalid parent stands for the top level, which holds exactly one row, the root.
    if (!parent.isValid())
        return row == 0 ? createIndex(0, 0, tree_.root()) : QModelIndex();
    const Node *p = node(parent);
    if (!p || row >= p->childCount())
        return {};
    return createIndex(row, 0, p->child(row));
}

QModelIndex NavigationTreeModel::parent(const QModelIndex &child) const
{
    const Node *n = node(child);
    return n ? indexOf(n->parent) : QModelIndex();
}

int NavigationTreeModel::rowCount(const QModelIndex &parent) const
{
    if (resetting_)
        return 0;
    if (!parent.isValid())
        return 1;
    // Only column 0 has children.
    if (parent.column() != 0)
        return 0;
    const Node *p = node(parent);
    return p ? p->childCount() : 0;
}

int NavigationTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant NavigationTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *n = node(index);
    if (!n)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        // The tooltip and accessible text repeat the node text, so a name cut off in a narrow tree
        // still reads in full.
        return n->text;
    case PageRole:
        return int(n->page);
    case KindRole:
        return int(n->kind);
    case NumberRole:
        return n->number;
    default:
        return {};
    }
}

Qt::ItemFlags NavigationTreeModel::flags(const QModelIndex &index) const
{
    // Indexes without a node, including any during a reset, are neither enabled nor selectable.
    return node(index) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
