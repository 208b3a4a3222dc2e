/*
 * Builds the relay pages: the algorithms table, the single-algorithm page and the relay-work
 * table, plus a shared helper that edits an algorithm's event list through a dialog. The two
 * tables give their grids view, traits and commit callbacks over the workspace configuration. The
 * single-algorithm page keeps algorithm_ and, on each refresh, rebuilds its button states and
 * lists from the model. Every change goes through a page's edit(), so writes made while a page
 * fills its controls are dropped.
 */
#include "pages/relay_pages.h"

#include "dialogs/event_list_dialog.h"
#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"
#include "model/captions.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

// PageWidget::edit is protected and this is a free function, so each caller passes a lambda that
// forwards to its own edit().
void editEventList(PageWidget *page, Workspace &workspace, Prompter &prompter, EventListTarget target, int algorithm,
                   const std::function<void(const std::function<void(Configuration &, NavigationTree &)> &)> &edit)
{
    // openEventListDialog may return no dialog. The result is saved only when runEventListDialog
    // returns true; otherwise the model is not touched.
    std::optional<EventListView> dialog = openEventListDialog(workspace.configuration(), target, algorithm);
    if (dialog && runEventListDialog(page, prompter, *dialog))
        edit([&](Configuration &c, NavigationTree &) { saveEventListDialog(c, *dialog); });
}

AlgorithmsPage::AlgorithmsPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::Algorithms, context, parent)
{
    setObjectName(QStringLiteral("algorithmsPage"));
    GridSource source;
    source.view = [this] { return algorithmsGrid(workspace().configuration()); };
    source.traits
        = [this](int row, int column) { return algorithmsGridTraits(workspace().configuration(), row, column); };
    source.commit = [this](int row, int column, const QVariant &value) {
        // The value chosen in the drop-down arrives as a QVariant and is committed as an int.
        edit(
            [&](Configuration &c, NavigationTree &t) { commitAlgorithmsGridChoice(c, t, row, column, value.toInt()); });
    };
    grid_ = new GridTableView(QStringLiteral("algorithmsTable"), source, this);
    grid_->setColumnWidth(0, 210);
    grid_->setColumnWidth(1, 110);
    grid_->setColumnWidth(2, 110);
    grid_->setColumnWidth(3, 110);
    // The delegate's "..." button opens a dialog only in columns that map to a list target. The
    // row gives the algorithm number, so row 0 is algorithm 1.
    connect(grid_->gridDelegate(), &GridDelegate::buttonClicked, this, [this](const QModelIndex &index) {
        if (const auto target = algorithmsGridListTarget(index.column()))
            editEventList(this, workspace(), prompter(), *target, index.row() + 1,
                          [this](const auto &change) { edit(change); });
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>Алгоритмы работы реле</b>"), this));
    layout->addWidget(grid_, 1);
}

void AlgorithmsPage::refresh()
{
    FillGuard guard(this);
    grid_->refresh();
}

void AlgorithmsPage::hideEditors()
{
    grid_->hideEditors();
}

AlgorithmPage::AlgorithmPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::Algorithm, context, parent)
{
    setObjectName(QStringLiteral("algorithmView"));
    // A default configuration with algorithm 1 is read here only for the caption and the type and
    // source choices; refresh() sets the real states.
    const AlgorithmView view = algorithmView(Configuration{}, 1);
    group_ = named(new QGroupBox(view.caption, this), QStringLiteral("algorithmGroup"), view.caption);

    auto *typeBox = named(new QGroupBox(QStringLiteral("Тип алгоритма"), group_), QStringLiteral("typeGroup"),
                          QStringLiteral("Тип алгоритма"));
    auto *typeLayout = new QVBoxLayout(typeBox);
    types_ = new QButtonGroup(this);
    // Each type button's id is the enum's int value, so idClicked returns a number that converts
    // straight back to AlgorithmType.
    for (AlgorithmType type : view.typeChoices) {
        auto *button
            = named(new QRadioButton(caption(type), typeBox), QStringLiteral("type%1").arg(int(type)), caption(type));
        types_->addButton(button, int(type));
        typeLayout->addWidget(button);
    }
    connect(types_, &QButtonGroup::idClicked, this, [this](int type) {
        edit([&](Configuration &c, NavigationTree &t) { setAlgorithmType(c, t, algorithm_, AlgorithmType(type)); });
    });

    auto *sourceBox = named(new QGroupBox(QStringLiteral("Источник событий"), group_), QStringLiteral("sourceGroup"),
                            QStringLiteral("Источник событий"));
    auto *sourceLayout = new QVBoxLayout(sourceBox);
    sources_ = new QButtonGroup(this);
    // Source buttons follow the same rule: the button id equals int(EventSource), and refresh()
    // uses this to find each button.
    for (EventSource source : view.sourceChoices) {
        auto *button = named(new QRadioButton(caption(source), sourceBox), QStringLiteral("source%1").arg(int(source)),
                             caption(source));
        sources_->addButton(button, int(source));
        sourceLayout->addWidget(button);
    }
    sourceLayout->addStretch();
    connect(sources_, &QButtonGroup::idClicked, this, [this](int source) {
        edit([&](Configuration &c, NavigationTree &) { setAlgorithmSource(c, algorithm_, EventSource(source)); });
    });

    // Both lists are read-only views with no selection. Their only action is the context menu's
    // single entry, which calls editList with that list's target.
    auto makeList = [this, &view](const QString &name, const QString &title, EventListTarget target) {
        auto *list = named(new QListWidget(group_), name, title);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        const QString entry = view.listMenuEntry;
        connect(list, &QWidget::customContextMenuRequested, this, [this, list, entry, target](const QPoint &at) {
            QMenu menu(list);
            menu.setObjectName(QStringLiteral("listMenu"));
            QAction *action = menu.addAction(entry);
            // exec returns the chosen action, or null when the menu is dismissed, so only a click
            // on the entry edits the list.
            if (menu.exec(list->viewport()->mapToGlobal(at)) == action)
                editList(target);
        });
        return list;
    };
    onList_ = makeList(QStringLiteral("onList"), QStringLiteral("Включение реле:"), EventListTarget::AlgorithmOn);
    offList_ = makeList(QStringLiteral("offList"), QStringLiteral("Выключение реле:"), EventListTarget::AlgorithmOff);

    auto *radios = new QHBoxLayout;
    radios->addWidget(typeBox);
    radios->addWidget(sourceBox);
    radios->addStretch();
    auto *lists = new QHBoxLayout;
    for (auto [label, list] : {std::pair{QStringLiteral("Включение реле:"), onList_},
                               std::pair{QStringLiteral("Выключение реле:"), offList_}}) {
        auto *column = new QVBoxLayout;
        auto *caption = new QLabel(label, group_);
        caption->setBuddy(list);
        column->addWidget(caption);
        column->addWidget(list);
        lists->addLayout(column);
    }
    auto *groupLayout = new QVBoxLayout(group_);
    groupLayout->addLayout(radios);
    groupLayout->addLayout(lists, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group_, 1);
}

void AlgorithmPage::showNode(const NavigationTree::Node *node)
{
    // A node of another kind, or a number outside 1..AlgorithmCount, keeps the current algorithm
    // and only refreshes.
    if (node->kind == NodeKind::Algorithm && node->number >= 1 && node->number <= AlgorithmCount)
        algorithm_ = node->number;
    refresh();
}

void AlgorithmPage::editList(EventListTarget target)
{
    // When the view disables the lists for this algorithm, the menu entry does nothing.
    if (!algorithmView(workspace().configuration(), algorithm_).listsEnabled)
        return;
    editEventList(this, workspace(), prompter(), target, algorithm_, [this](const auto &change) { edit(change); });
    // Refreshing after the dialog shows the saved events, or leaves the lists as they were if
    // nothing was saved.
    refresh();
}

void AlgorithmPage::refresh()
{
    FillGuard guard(this);
    const AlgorithmView view = algorithmView(workspace().configuration(), algorithm_);
    group_->setTitle(view.caption);
    group_->setAccessibleName(view.caption);
    // A type without a button ("Не используется") leaves every button clear.
    types_->setExclusive(false);
    // Exclusivity is off while the buttons are set, because an exclusive group will not let
    // setChecked(false) clear its checked button.
    for (QAbstractButton *b : types_->buttons())
        b->setChecked(types_->id(b) == int(view.type));
    types_->setExclusive(true);
    sources_->setExclusive(false);
    for (int i = 0; i < view.sourceChoices.size(); ++i) {
        // Source buttons are found by enum value. Each one is enabled from the sourceEnabled entry
        // at the same index as its sourceChoices entry.
        QAbstractButton *b = sources_->button(int(view.sourceChoices.at(i)));
        b->setChecked(view.sourceChoices.at(i) == view.source);
        b->setEnabled(view.sourceEnabled.at(i));
    }
    sources_->setExclusive(true);
    for (auto [list, lines] : {std::pair{onList_, view.onList}, std::pair{offList_, view.offList}}) {
        // The lists are cleared and refilled from the view on every refresh, and both are disabled
        // when the view turns the lists off.
        list->clear();
        list->addItems(lines);
        list->setEnabled(view.listsEnabled);
    }
}

RelayWorkPage::RelayWorkPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::RelayWork, context, parent)
{
    setObjectName(QStringLiteral("relayWorkPage"));
    GridSource source;
    source.view = [this] { return relayBindingsGrid(workspace().configuration(), workspace().tree()); };
    source.traits
        = [this](int row, int column) { return relayBindingsGridTraits(workspace().configuration(), row, column); };
    source.commit = [this](int row, int column, const QVariant &value) {
        // Messages are collected inside the change and shown only after edit() returns. While the
        // page is filling, edit() does nothing and the list stays empty.
        UserMessages messages;
        edit([&](Configuration &c, NavigationTree &) { messages = commitRelayBindingsCell(c, row, column, value); });
        for (const UserMessage &m : messages)
            prompter().inform(m);
    };
    grid_ = new GridTableView(QStringLiteral("relayTable"), source, this);
    grid_->setColumnWidth(0, 170);
    grid_->setColumnWidth(1, 130);
    grid_->setColumnWidth(2, 150);
    grid_->setColumnWidth(3, 150);
    // An empty object field opens on 1, with its status.
    connect(grid_->gridDelegate(), &GridDelegate::editorOpened, this, [this](const QModelIndex &index) {
        // This handler acts only on the object column. Rows are 1-based here, so table row 0 is
        // relay binding 1, read at index 0.
        if (index.column() != RelayObjectColumn)
            return;
        const int row = index.row() + 1;
        // The field is opened in the model only when the binding has no source yet and the field
        // is available for that row; opening a filled field changes nothing.
        if (workspace().configuration().RelayBindings[size_t(row - 1)].SourceNumber == 0
            && relayObjectFieldAvailable(workspace().configuration(), row))
            edit([&](Configuration &c, NavigationTree &) { openRelayObjectField(c, row); });
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>Работа реле</b>"), this));
    layout->addWidget(grid_, 1);
}

void RelayWorkPage::refresh()
{
    FillGuard guard(this);
    grid_->refresh();
}

void RelayWorkPage::hideEditors()
{
    grid_->hideEditors();
}
