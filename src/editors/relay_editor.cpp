#include "relay_editor.h"

#include "tree_nodes.h"

void setAlgorithmType(Configuration &config, NavigationTree &tree, int algorithm, AlgorithmType type)
{
    if (algorithm < 1 || algorithm > AlgorithmCount)
        return;
    RelayAlgorithm &a = config.algorithm(algorithm);
    NavigationTree::Node *algorithms = tree.topLevel(NavigationTree::AlgorithmsNode);
    if (type == AlgorithmType::NotUsed) {
        a = RelayAlgorithm{};
        tree.remove(algorithms, TreeText::algorithm(algorithm));
        return;
    }
    tree.ensure(algorithms, TreeText::algorithm(algorithm), Page::Algorithm);
    if (usesEventLists(type)) {
        // Lists survive a change between the event-driven types; coming from
        // any other type they start empty.
        if (!usesEventLists(a.Type)) {
            a.OnEvents.clear();
            a.OffEvents.clear();
        }
        a.Source = EventSource::Partition;
    } else {
        a.OnEvents.clear();
        a.OffEvents.clear();
        a.Source = type == AlgorithmType::GeneralLight ? EventSource::None : EventSource::Partition;
    }
    a.Type = type;
}
