#pragma once

// One page of the main window's page stack. A page shows the workspace's
// configuration and changes it only through Workspace::edit; it keeps no
// state the model lacks, so refresh() can always rebuild it from the model.

#include "app/workspace.h"
#include "common/prompter.h"
#include "model/navigation_tree.h"
#include "model/pages.h"

#include <QWidget>

#include <functional>

// What every page may reach: the workspace, the dialogs, and the page stack
// (the page-chain buttons show another page by its number).
struct PageContext {
    Workspace &workspace;
    Prompter &prompter;
    std::function<void(Page)> showPage;
};

class PageWidget : public QWidget
{
    Q_OBJECT

public:
    PageWidget(Page page, PageContext &context, QWidget *parent = nullptr);

    Page page() const { return page_; }

    // The tree selected a node of this page: load the page for that element
    // (partition, zone list, zone, keypad, ГН-8 device, user, algorithm).
    // Pages for one element override it; `node` is never null.
    virtual void showNode(const NavigationTree::Node *node);
    // The page becomes visible, or the model changed (an edit on any page, a
    // decode): show it again. The window calls it on every route that shows
    // a page, so a page never shows values of an earlier configuration.
    virtual void refresh() { }
    // The page is being left or a grid scrolled: commit number fields and
    // hide every in-cell editor.
    virtual void hideEditors() { }
    // Something is about to read the model (save, module write, report,
    // compare, page change, close...): whatever the installer typed and has
    // not yet left (a cell editor, a field, a spin box) goes into the model
    // now. A field the installer did not change writes nothing.
    virtual void commitEdits() { hideEditors(); }

protected:
    Workspace &workspace() const { return context_.workspace; }
    Prompter &prompter() const { return context_.prompter; }
    PageContext &context() const { return context_; }
    // Runs one change of the model; the workspace marks it edited and every
    // visible page refreshes.
    void edit(const std::function<void(Configuration &, NavigationTree &)> &change);
    // True while showNode()/refresh() fill the controls: change handlers of
    // check boxes and fields return early, so filling never counts as an edit.
    bool isFilling() const { return filling_ > 0; }

    // Guard for filling: `FillGuard guard(this);` at the top of refresh().
    class FillGuard
    {
    public:
        explicit FillGuard(PageWidget *page)
            : page_(page)
        {
            ++page_->filling_;
        }
        ~FillGuard() { --page_->filling_; }
        FillGuard(const FillGuard &) = delete;
        FillGuard &operator=(const FillGuard &) = delete;

    private:
        PageWidget *page_;
    };

private:
    Page page_;
    PageContext &context_;
    int filling_ = 0;
};
