#pragma once

// Relay algorithms and the relay table.

#include "model/configuration.h"
#include "model/navigation_tree.h"

// The type change of algorithm n (table drop-down or page radio) with its
// source and event-list cascade and the node "Алгоритм n".
void setAlgorithmType(Configuration &config, NavigationTree &tree, int algorithm, AlgorithmType type);
