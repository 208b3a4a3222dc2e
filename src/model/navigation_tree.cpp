/*
 * Keeps the navigation tree. Each Node owns its children through unique_ptr and points back to its
 * parent, and find, ensure, remove and findPath all look children up through Node::child. The
 * mutators call the observer's hooks around each change only while notifying() holds. A Batch
 * wraps a run of changes in one aboutToReset/reset pair by counting nesting in batch_. New nodes
 * get their kind and number from classify. Every root comes from makeFixedNodes, so a tree that
 * was moved from or reset still has its nine TopLevel children.
 */
#include "navigation_tree.h"

#include <QStringList>

#include <utility>

NavigationTree::Node *NavigationTree::Node::child(const QString &childText) const
{
    // Sibling texts differ mostly in their trailing number ("Зона 12",
    // "Зона 13"), so size and last character reject most of them cheaply;
    // a decode looks up thousands of nodes among up to 80 siblings.
    const qsizetype size = childText.size();
    // back() is only read when size is nonzero; the size-0 test below likewise avoids calling
    // back() on an empty sibling.
    const QChar last = size ? childText.back() : QChar();
    // Newest first: a node just added is the one looked up next. Sibling
    // texts are unique, so the order of the search changes nothing else.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto &c = *it;
        const QString &sibling = c->text;
        // The same characters in memory: texts from one shared table.
        if (sibling.constData() == childText.constData() && sibling.size() == size)
            return c.get();
        if (sibling.size() == size && (size == 0 || sibling.back() == last) && sibling == childText)
            return c.get();
    }
    return nullptr;
}

QStringList NavigationTree::Node::childTexts() const
{
    QStringList out;
    out.reserve(childCount());
    for (const auto &c : children)
        out << c->text;
    return out;
}

int NavigationTree::Node::indexInParent() const
{
    if (!parent)
        return 0;
    // Searches the siblings one by one. The root gives 0, and a node its parent does not list
    // gives -1.
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i) == this)
            return i;
    return -1;
}

namespace {

// Kind and number from the text a node is made with; the texts are the
// fixed prefixes of node_texts.h followed by the number.
void classify(NavigationTree::Node &node)
{
    struct Prefix {
        const char16_t *text;
        NodeKind kind;
    };
    static const Prefix prefixes[] = {
        {u"Зона ", NodeKind::Zone},         {u"Раздел ", NodeKind::Partition},   {u"Список зон ", NodeKind::ZoneList},
        {u"Пользователь ", NodeKind::User}, {u"Алгоритм ", NodeKind::Algorithm}, {u"Адрес ", NodeKind::ModuleAddress},
    };
    for (const Prefix &p : prefixes) {
        const QStringView prefix(p.text);
        if (node.text.startsWith(prefix)) {
            bool ok = false;
            // The rest of the text must parse as a positive integer, e.g. "Зона 12" gives Zone and
            // 12. A 0 or a non-number falls through to the next prefix and then to the
            // module-group test.
            const int number = QStringView(node.text).mid(prefix.size()).toInt(&ok);
            if (ok && number > 0) {
                node.kind = p.kind;
                node.number = number;
                return;
            }
        }
    }
    // A node without a numbered prefix is a ModuleGroup only when its grandparent is the root
    // (which has no parent) and its parent is the composition node. Otherwise the node stays
    // Fixed.
    const NavigationTree::Node *parent = node.parent;
    if (parent && parent->parent && !parent->parent->parent
        && parent->indexInParent() == NavigationTree::CompositionNode)
        node.kind = NodeKind::ModuleGroup;
}

} // namespace

NavigationTree::NavigationTree()
    : root_(makeFixedNodes())
{ }

// The source is left with fresh fixed nodes. This tree starts with an empty observer, and no hook
// is called.
NavigationTree::NavigationTree(NavigationTree &&other) noexcept
    : root_(std::exchange(other.root_, makeFixedNodes()))
{ }

NavigationTree &NavigationTree::operator=(NavigationTree &&other) noexcept
{
    if (this == &other)
        return *this;
    // Views hear aboutToReset before the root is replaced and reset after it. The observer itself
    // is not moved.
    if (notifying() && observer_.aboutToReset)
        observer_.aboutToReset();
    root_ = std::move(other.root_);
    other.root_ = makeFixedNodes();
    if (notifying() && observer_.reset)
        observer_.reset();
    return *this;
}

void NavigationTree::swap(NavigationTree &other) noexcept
{
    if (this == &other)
        return;
    // Both notifying states are read before the swap. Each tree's own observer is told, so
    // observers stay with their trees while the nodes change hands.
    const bool notifyThis = notifying(), notifyOther = other.notifying();
    if (notifyThis && observer_.aboutToReset)
        observer_.aboutToReset();
    if (notifyOther && other.observer_.aboutToReset)
        other.observer_.aboutToReset();
    root_.swap(other.root_);
    if (notifyThis && observer_.reset)
        observer_.reset();
    if (notifyOther && other.observer_.reset)
        other.observer_.reset();
}

NavigationTree::Batch::Batch(NavigationTree &tree)
    : tree_(tree)
{
    // Only the outermost Batch sends aboutToReset; nested ones just count.
    if (tree_.batch_++ == 0 && tree_.observer_.aboutToReset)
        tree_.observer_.aboutToReset();
}

NavigationTree::Batch::~Batch()
{
    // The last Batch to end sends reset, so views rebuild once for the whole run.
    if (--tree_.batch_ == 0 && tree_.observer_.reset)
        tree_.observer_.reset();
}

void NavigationTree::reset()
{
    if (notifying() && observer_.aboutToReset)
        observer_.aboutToReset();
    // The old nodes are freed here, so any Node pointers a caller still holds become invalid.
    root_ = makeFixedNodes();
    if (notifying() && observer_.reset)
        observer_.reset();
}

std::unique_ptr<NavigationTree::Node> NavigationTree::makeFixedNodes()
{
    auto root = std::make_unique<Node>();
    root->text = QStringLiteral("ППКОП Велнар-А");
    root->page = Page::General;
    const std::pair<const char16_t *, Page> fixed[] = {
        {u"Состав прибора", Page::Composition},
        {u"Конфигурация зон", Page::ZoneTable},
        {u"Разделы", Page::Partitions},
        {u"Пользователи", Page::Users},
        {u"Работа реле", Page::RelayWork},
        {u"Алгоритмы работы реле", Page::Algorithms},
        {u"Списки зон", Page::ZoneLists},
        {u"Текстовое описание разделов/зон", Page::Texts},
        {u"Ошибки программирования", Page::Errors},
    };
    for (const auto &[text, page] : fixed) {
        auto node = std::make_unique<Node>();
        node->text = QString::fromUtf16(text);
        node->page = page;
        node->parent = root.get();
        root->children.push_back(std::move(node));
    }
    return root;
}

void NavigationTree::takeNodesOf(NavigationTree &other)
{
    *this = std::move(other); // one reset for the views; the observer stays here
}

NavigationTree::Node *NavigationTree::find(const Node *parent, const QString &text) const
{
    return parent ? parent->child(text) : nullptr;
}

NavigationTree::Node *NavigationTree::ensure(Node *parent, const QString &text, Page page)
{
    if (Node *existing = parent->child(text))
        return existing;
    return append(parent, text, page);
}

NavigationTree::Node *NavigationTree::append(Node *parent, const QString &text, Page page)
{
    auto node = std::make_unique<Node>();
    node->text = text;
    node->page = page;
    node->parent = parent;
    // classify runs after parent is set, because the module-group test walks up from it.
    classify(*node);
    Node *raw = node.get();
    // The row announced is the current child count, since the node goes last. The raw pointer
    // passed to added stays valid because the unique_ptr only moves into the vector.
    if (notifying() && observer_.aboutToAdd)
        observer_.aboutToAdd(parent, parent->childCount());
    parent->children.push_back(std::move(node));
    if (notifying() && observer_.added)
        observer_.added(raw);
    return raw;
}

bool NavigationTree::remove(Node *parent, const QString &text)
{
    Node *node = parent ? parent->child(text) : nullptr;
    if (!node)
        return false;
    removeNode(node);
    return true;
}

void NavigationTree::removeNode(Node *node)
{
    Node *parent = node->parent;
    if (!parent)
        return; // the root stays
    auto &siblings = parent->children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == node) {
            // The row is taken before erase. The removed hook gets the parent and that former row,
            // because erase has already destroyed the node and its subtree.
            const int row = int(it - siblings.begin());
            if (notifying() && observer_.aboutToRemove)
                observer_.aboutToRemove(node);
            siblings.erase(it);
            if (notifying() && observer_.removed)
                observer_.removed(parent, row);
            break;
        }
    }
}

// Matches one level at a time from the root, e.g. {"Разделы", "Раздел 3"}. An empty list gives the
// root, and any missing step gives nullptr.
NavigationTree::Node *NavigationTree::findPath(const QStringList &texts) const
{
    Node *node = root_.get();
    for (const QString &t : texts) {
        node = node->child(t);
        if (!node)
            return nullptr;
    }
    return node;
}

QString NavigationTree::dump() const
{
    QString out;
    // std::function lets the lambda call itself. Each line is indented two spaces per depth and
    // ends with the page number, e.g. "  Разделы [4]".
    std::function<void(const Node *, int)> walk = [&](const Node *n, int depth) {
        out += QString(depth * 2, QLatin1Char(' ')) + n->text + QStringLiteral(" [") + QString::number(int(n->page))
               + QStringLiteral("]\n");
        for (const auto &c : n->children)
            walk(c.get(), depth + 1);
    };
    walk(root_.get(), 0);
    return out;
}
