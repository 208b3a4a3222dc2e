#pragma once

// The tree node that shows a row of the configuration's sections, so a
// difference or a report line can open its page.

#include "app/configuration_sections.h"
#include "model/navigation_tree.h"

// The first node, in tree order, of the target's kind and number, looked for
// in its own part of the tree first (a partition below "Разделы", then
// below a keypad); for NodeKind::Fixed the first node that opens the
// target's page. When the element has no node (a user the configuration
// lacks), the fixed node of its part of the tree ("Пользователи"); null when
// no node opens the page at all (the pages reached only by the page-chain
// buttons).
const NavigationTree::Node *findSectionNode(const NavigationTree &tree, const SectionTarget &target);
