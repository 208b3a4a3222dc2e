#pragma once

// The users of the panel: passwords, cards, rights and partitions.

#include "model/configuration.h"
#include "model/navigation_tree.h"

// Commits the password of one user. Four digits: stored, and the node
// "Пользователь N" appears unless another user has the same password.
// Empty: the user is deleted (node removed, every cell of the row cleared).
// Anything else is not a password and changes nothing.
void commitUserPassword(Configuration &config, NavigationTree &tree, int user, const QString &password);

// True for exactly four decimal digits.
bool isValidPassword(const QString &password);
