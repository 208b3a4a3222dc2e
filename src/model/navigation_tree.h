#pragma once

// The navigation tree as data: a root with nine fixed children and dynamic
// nodes below them. Nodes are found among their parent's children by exact
// text; new nodes are appended, so the order is the order of insertion.

#include "pages.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// What a node stands for, so views need not parse its text.
enum class NodeKind {
    Fixed,         // the root and its nine children
    ModuleGroup,   // a module kind below "Состав прибора" (the reader's node too)
    ModuleAddress, // "Адрес N": the module at bus address N
    Partition,     // "Раздел N", below "Разделы" or below a keypad, ГН-8 or the reader
    ZoneList,      // "Список зон N"
    Zone,          // "Зона N", below a partition or a zone list
    User,          // "Пользователь N"
    Algorithm,     // "Алгоритм N"
};

class NavigationTree
{
public:
    struct Node {
        QString text;
        Page page = Page::Nothing;
        NodeKind kind = NodeKind::Fixed;
        int number = 0; // N of the node text for numbered kinds, else 0
        Node *parent = nullptr;
        std::vector<std::unique_ptr<Node>> children;

        int childCount() const { return int(children.size()); }
        Node *child(int i) const { return children.at(size_t(i)).get(); }
        Node *child(const QString &childText) const;
        // The children's texts in tree order.
        QStringList childTexts() const;
        int indexInParent() const;
    };

    // The root's children, by index (the order is fixed).
    enum TopLevel {
        CompositionNode = 0,
        ZonesNode = 1,
        PartitionsNode = 2,
        UsersNode = 3,
        RelayWorkNode = 4,
        AlgorithmsNode = 5,
        ZoneListsNode = 6,
        TextsNode = 7,
        ErrorsNode = 8,
    };

    // Told about every change, so views can follow.
    struct Observer {
        std::function<void()> reset;
        std::function<void(Node *added)> added;
        std::function<void(Node *node)> aboutToRemove;
    };

    NavigationTree();

    // Deletes everything and builds the root and its nine children.
    void reset();
    // Takes over the nodes of a tree built elsewhere (a complete decode),
    // keeping this tree's observer, which is told as by reset(); other is
    // left reset.
    void takeNodesOf(NavigationTree &other);

    Node *root() const { return root_.get(); }
    Node *topLevel(TopLevel which) const { return root_->child(int(which)); }

    Node *find(const Node *parent, const QString &text) const;
    // Returns the child with this text, appending it first when missing.
    Node *ensure(Node *parent, const QString &text, Page page);
    // Appends a child the caller knows is missing, without looking it up
    // (the decoder adds thousands of nodes to fresh parents).
    Node *append(Node *parent, const QString &text, Page page);
    // Removes the child with this text (and its subtree); false when missing.
    bool remove(Node *parent, const QString &text);
    void removeNode(Node *node);

    // "Раздел 3" -> the nodes under "Разделы"; convenience for the codec and editors.
    Node *findPath(const QStringList &texts) const;

    void setObserver(Observer observer) { observer_ = std::move(observer); }

    // Indented text dump, one node per line; used by tests and the CLI.
    QString dump() const;

private:
    std::unique_ptr<Node> root_;
    Observer observer_;
};
