/*
 * Finds the navigation-tree node for a SectionTarget. Fixed pages are matched by page over the
 * whole tree. Numbered elements are matched by kind and number, first under their own top-level
 * node, then anywhere, and finally fall back to that top-level node itself.
 */
#include "app/section_node.h"

namespace {

// Depth-first, parent before children, returning the first match; node must not be null, since it
// is dereferenced at once.
template <typename Match>
const NavigationTree::Node *firstNode(const NavigationTree::Node *node, const Match &match)
{
    if (match(*node))
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (const NavigationTree::Node *found = firstNode(node->child(i), match))
            return found;
    return nullptr;
}

// The fixed node under which the nodes of a kind live.
std::optional<NavigationTree::TopLevel> homeOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::ModuleGroup:
    case NodeKind::ModuleAddress: return NavigationTree::CompositionNode;
    case NodeKind::Partition: return NavigationTree::PartitionsNode;
    case NodeKind::ZoneList: return NavigationTree::ZoneListsNode;
    case NodeKind::Zone: return NavigationTree::ZonesNode;
    case NodeKind::User: return NavigationTree::UsersNode;
    case NodeKind::Algorithm: return NavigationTree::AlgorithmsNode;
    case NodeKind::Fixed: break;
    }
    return std::nullopt;
}

} // namespace

const NavigationTree::Node *findSectionNode(const NavigationTree &tree, const SectionTarget &target)
{
    // A fixed page's node is matched by page alone, ignoring kind and number.
    if (target.kind == NodeKind::Fixed)
        return firstNode(tree.root(), [&](const NavigationTree::Node &n) { return n.page == target.page; });
    const auto element = [&](const NavigationTree::Node &n) {
        return n.kind == target.kind && n.number == target.number;
    };
    // Its own part of the tree first: "Разделы/Раздел 3" rather than the
    // keypad's "Раздел 3" above it.
    const std::optional<NavigationTree::TopLevel> home = homeOf(target.kind);
    if (home)
        if (const NavigationTree::Node *node = firstNode(tree.topLevel(*home), element))
            return node;
    if (const NavigationTree::Node *node = firstNode(tree.root(), element))
        return node;
    // An element matched nowhere still selects its section's top-level node: for example, zone 9
    // with no such zone lands on the zones node.
    return home ? tree.topLevel(*home) : nullptr;
}
