#pragma once

// The whole configuration as the editors show it, section by section, in the
// pages' own texts. It is what the printed report shows and what two
// configurations are compared by: a row is one thing the installer sets up
// (a zone, a user, a timer), its cells the settings of that thing. Every row
// names the tree node that shows it, so a difference can open its page.

#include "model/configuration.h"
#include "model/configuration_image.h"
#include "model/navigation_tree.h"
#include "model/pages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One configuration as the workspace holds it: the model, the tree built
// with it and the image it came from (the object description, the installer
// password and the bytes the model does not hold live only there).
struct ConfigurationView {
    const Configuration &config;
    const NavigationTree &tree;
    const ConfigurationImage &image;
};

// The tree node that shows a row: the first node of this kind and number;
// for NodeKind::Fixed the first node that opens page.
struct SectionTarget {
    NodeKind kind = NodeKind::Fixed;
    int number = 0;
    Page page = Page::Nothing;
};

struct SectionCell {
    QString text; // as the page shows it
    // A set of numbers (the zones of a partition, the partitions of a user):
    // compared as what was added and what was taken away; text shows it.
    std::optional<QList<int>> members;
};

struct SectionRow {
    QString key; // "Зона 5", "Пользователь 12", "Время входа": unique in its section
    SectionTarget target;
    QList<SectionCell> cells; // one per column of the section
};

struct ConfigurationSection {
    QString id;          // stable, for the command line's JSON: "zones", "users"...
    QString title;       // "Зоны", "Пользователи"...
    QStringList columns; // the headings of the cells, "Тип", "Шлейф"...
    QList<SectionRow> rows; // only what is in use: users without a password have no row
};

struct SectionOptions {
    bool showPasswords = false; // otherwise user passwords read "****"
};

QList<ConfigurationSection> configurationSections(const ConfigurationView &view, const SectionOptions &options = {});
