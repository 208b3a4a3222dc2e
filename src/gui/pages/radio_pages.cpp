/*
 * Builds two radio pages over the workspace configuration. The detector settings page gives a grid
 * three callbacks: one reads rows, one reads cell traits, and one commits a cell through edit().
 * The routers page lays out one box of router check boxes per group and writes each click with
 * setRouter. Both pages refresh their link rows from the same configuration.
 */
#include "pages/radio_pages.h"

#include "editors/radio_editor.h"
#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

RadioSettingsPage::RadioSettingsPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::RadioDetectorSettings, context, parent)
{
    setObjectName(QStringLiteral("radioSettingsPage"));
    GridSource source;
    // Each callback calls workspace().configuration() when it runs, so the grid reads the model as
    // it is at that moment.
    source.view = [this] { return radioDetectorSettingsGrid(workspace().configuration()); };
    source.traits
        = [this](int row, int column) { return radioDetectorSettingsTraits(workspace().configuration(), row, column); };
    source.commit = [this](int row, int column, const QVariant &value) {
        edit([&](Configuration &c, NavigationTree &) { commitRadioDetectorSetting(c, row, column, value); });
    };
    grid_ = new GridTableView(QStringLiteral("radioSettingsTable"), source, this);
    grid_->setColumnWidth(0, 170);
    grid_->setColumnWidth(1, 100);
    grid_->setColumnWidth(2, 100);
    links_ = new PageLinkRow(Page::RadioDetectorSettings, context, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>Настройка радиоканальных извещателей</b>"), this));
    layout->addWidget(grid_, 1);
    layout->addWidget(links_);
}

void RadioSettingsPage::refresh()
{
    FillGuard guard(this);
    grid_->refresh();
    links_->refresh(workspace().configuration());
}

void RadioSettingsPage::hideEditors()
{
    grid_->hideEditors();
}

RadioRoutersPage::RadioRoutersPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::RadioRouters, context, parent)
{
    setObjectName(QStringLiteral("radioRoutersPage"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>Радиоканальные роутеры</b>"), this));
    auto *grid = new QGridLayout;
    // The group captions and the group count come from a default configuration here; refresh()
    // later fills the boxes from the workspace's configuration.
    const QList<RouterGroup> groups = routerGroups(Configuration{});
    // Groups are numbered from 1. Group e sits in grid column e - 1, and its boxes get names such
    // as router2Box5 for group 2, address 5.
    for (int e = 1; e <= groups.size(); ++e) {
        auto *box = named(new QGroupBox(groups.at(e - 1).caption, this), QStringLiteral("routerGroup%1").arg(e),
                          groups.at(e - 1).caption);
        QStringList names, accessible;
        for (int r = 1; r <= RouterCount; ++r) {
            names << QStringLiteral("router%1Box%2").arg(e).arg(r);
            accessible << groups.at(e - 1).caption + QStringLiteral(" Адрес %1").arg(r);
        }
        auto *columns = new CheckBoxColumns(names, accessible, RouterCount, box);
        // e is captured by value, so each group's handler writes its own group number.
        connect(columns, &CheckBoxColumns::clicked, this, [this, e](int router, bool on) {
            edit([&](Configuration &c, NavigationTree &) { setRouter(c, e, router, on); });
        });
        (new QVBoxLayout(box))->addWidget(columns);
        grid->addWidget(box, 0, e - 1, Qt::AlignTop);
        boxes_ << box;
        groups_ << columns;
    }
    layout->addLayout(grid);
    layout->addStretch();
    links_ = new PageLinkRow(Page::RadioRouters, context, this);
    layout->addWidget(links_);
}

void RadioRoutersPage::refresh()
{
    FillGuard guard(this);
    const QList<RouterGroup> groups = routerGroups(workspace().configuration());
    // The loop stops at the shorter list, so a model with a different group count cannot index
    // past the boxes that were built.
    for (int i = 0; i < groups.size() && i < groups_.size(); ++i)
        groups_.at(i)->setBoxes(groups.at(i).routers);
    links_->refresh(workspace().configuration());
}
