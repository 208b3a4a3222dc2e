#include "navigation_tree.h"

#include <QStringList>

NavigationTree::Node *NavigationTree::Node::child(const QString &childText) const
{
    // Sibling texts differ mostly in their trailing number ("Зона 12",
    // "Зона 13"), so size and last character reject most of them cheaply;
    // a decode looks up thousands of nodes among up to 80 siblings.
    const qsizetype size = childText.size();
    const QChar last = size ? childText.back() : QChar();
    // Newest first: a node just added is the one looked up next. Sibling
    // texts are unique, so the order of the search changes nothing else.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto &c = *it;
        const QString &text = c->text;
        // The same characters in memory: texts from one shared table.
        if (text.constData() == childText.constData() && text.size() == size)
            return c.get();
        if (text.size() == size && (size == 0 || text.back() == last) && text == childText)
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
        {u"Зона ", NodeKind::Zone},           {u"Раздел ", NodeKind::Partition},
        {u"Список зон ", NodeKind::ZoneList}, {u"Пользователь ", NodeKind::User},
        {u"Алгоритм ", NodeKind::Algorithm},  {u"Адрес ", NodeKind::ModuleAddress},
    };
    for (const Prefix &p : prefixes) {
        const QStringView prefix(p.text);
        if (node.text.startsWith(prefix)) {
            bool ok = false;
            const int number = QStringView(node.text).mid(prefix.size()).toInt(&ok);
            if (ok && number > 0) {
                node.kind = p.kind;
                node.number = number;
                return;
            }
        }
    }
    const NavigationTree::Node *parent = node.parent;
    if (parent && parent->parent && !parent->parent->parent && parent->indexInParent() == NavigationTree::CompositionNode)
        node.kind = NodeKind::ModuleGroup;
}

} // namespace

NavigationTree::NavigationTree()
{
    reset();
}

void NavigationTree::reset()
{
    root_ = std::make_unique<Node>();
    root_->text = QStringLiteral("ППКОП Велнар-А");
    root_->page = Page::General;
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
        node->parent = root_.get();
        root_->children.push_back(std::move(node));
    }
    if (observer_.reset)
        observer_.reset();
}

void NavigationTree::takeNodesOf(NavigationTree &other)
{
    if (&other == this)
        return;
    root_ = std::move(other.root_);
    other.reset();
    if (observer_.reset)
        observer_.reset();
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
    classify(*node);
    Node *raw = node.get();
    parent->children.push_back(std::move(node));
    if (observer_.added)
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
    if (observer_.aboutToRemove)
        observer_.aboutToRemove(node);
    auto &siblings = parent->children;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == node) {
            siblings.erase(it);
            break;
        }
    }
}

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
    std::function<void(const Node *, int)> walk = [&](const Node *n, int depth) {
        out += QString(depth * 2, QLatin1Char(' ')) + n->text + QStringLiteral(" [")
               + QString::number(int(n->page)) + QStringLiteral("]\n");
        for (const auto &c : n->children)
            walk(c.get(), depth + 1);
    };
    walk(root_.get(), 0);
    return out;
}
