#pragma once

// The relay pages: 12 "Алгоритм " (table of the 16 algorithms: type and
// source drop-downs, "..." on the list cells), 11 one algorithm (radio
// groups enabled by type, the two read-only lists with the context menu
// "Добавить / Удалить "), 16 "Работа реле" (64 relay rows).

#include "editors/relay_editor.h"
#include "pages/composition_widgets.h"

class GridTableView;
class QButtonGroup;
class QListWidget;

// Opens the event-list dialog for a list and saves it through the page.
void editEventList(PageWidget *page, Workspace &workspace, Prompter &prompter, EventListTarget target, int algorithm,
                   const std::function<void(const std::function<void(Configuration &, NavigationTree &)> &)> &edit);

class AlgorithmsPage : public PageWidget
{
    Q_OBJECT

public:
    AlgorithmsPage(PageContext &context, QWidget *parent = nullptr);
    void refresh() override;
    void hideEditors() override;

private:
    GridTableView *grid_;
};

class AlgorithmPage : public PageWidget
{
    Q_OBJECT

public:
    AlgorithmPage(PageContext &context, QWidget *parent = nullptr);
    void showNode(const NavigationTree::Node *node) override;
    void refresh() override;

    int algorithm() const { return algorithm_; }
    // The context menu entry of a list, as a click on it runs it.
    void editList(EventListTarget target);

private:
    int algorithm_ = 1;
    QGroupBox *group_;
    QButtonGroup *types_;
    QButtonGroup *sources_;
    QListWidget *onList_;
    QListWidget *offList_;
};

class RelayWorkPage : public PageWidget
{
    Q_OBJECT

public:
    RelayWorkPage(PageContext &context, QWidget *parent = nullptr);
    void refresh() override;
    void hideEditors() override;

private:
    GridTableView *grid_;
};
