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

// The tree node that shows a row: the first node of this kind and number
// (below the module group node named group, when one is given: "Адрес 3"
// stands below "ГН-2" and "ГН-8" alike); for NodeKind::Fixed the first node
// in tree order that opens page. sectionTargetNode finds it.
struct SectionTarget {
    NodeKind kind = NodeKind::Fixed;
    int number = 0;
    Page page = Page::Nothing;
    QString group;

    friend bool operator==(const SectionTarget &, const SectionTarget &) = default;
};

struct SectionCell {
    QString text; // as the page shows it
    // A set of numbers (the zones of a partition, the partitions of a user):
    // compared as what was added and what was taken away; text shows it.
    std::optional<QList<int>> members;
    // The members' names where a number alone says little (the events of a
    // list, the module kinds of the tamper control), parallel to members.
    QStringList memberTexts;
    // A password or access code: the report masks it unless asked not to,
    // and a comparison says only that it changed.
    bool secret = false;
    // A text the keypad shows as one line of its display (a zone's or a
    // partition's text): printed unbroken, as the installer typed it.
    bool oneLine = false;
};

struct SectionRow {
    QString key; // "Зона 5", "Пользователь 12", "Время входа": unique in its section
    SectionTarget target;
    QList<SectionCell> cells; // one per column of the section
};

struct ConfigurationSection {
    QString id;             // stable, for the command line's JSON: "zones", "users"...
    QString title;          // "Зоны", "Пользователи"...
    QString keyColumn;      // the heading over the row keys: "Зона", "Параметр"...
    QStringList columns;    // the headings of the cells, "Тип", "Шлейф"...
    QList<SectionRow> rows; // only what is in use: users without a password have no row
};

struct SectionOptions {
    bool showPasswords = false; // otherwise passwords and access codes read "****"
    // Every one of the 80 zones has a row, also a zone nothing of which is
    // set. A zone always exists: a comparison then tells a text given to a
    // switched-off zone as the text change it is, not as a zone added.
    bool everyZone = false;
};

QList<ConfigurationSection> configurationSections(const ConfigurationView &view, const SectionOptions &options = {});

// The node a row opens: its target, or, when the tree has no such node (a
// row that exists only in the other configuration of a comparison, a page
// with no node of its own), the top-level node of its part of the tree, so
// every target selects something. Never null.
const NavigationTree::Node *sectionTargetNode(const NavigationTree &tree, const SectionTarget &target);
