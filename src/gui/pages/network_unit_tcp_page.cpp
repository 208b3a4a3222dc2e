/*
 * Shows and drives the workspace's NetworkUnitClient. refresh reads every field text, state,
 * caption and table cell from the client, and each edit, click and cell commit goes straight back
 * to it. The two grids read through GridSource callbacks that ask the client for station cells and
 * notification routes. Loading, storing, parameter change and password change prompt through
 * prompter() where a password is needed, call the client, and then refresh. The client's message
 * and pageUpdated signals are connected queued, so the page reacts only after the client's own
 * call has returned.
 */
#include "pages/network_unit_tcp_page.h"
#include "named_widget.h"

#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"
#include "ipunit/network_unit_client.h"
#include "ipunit/network_unit_texts.h"
#include "ipunit/notification_route.h"
#include "pages/composition_widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace T = NetworkUnitTexts;

// Equal text is left alone, so a field the installer is typing in keeps its cursor when refresh
// runs.
void setTextKeepingCursor(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// The longest station cell, "255.255.255.255:65535".
constexpr int StationCellLength = 21;

} // namespace

NetworkUnitTcpPage::NetworkUnitTcpPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::NetworkUnitTcp, context, parent)
{
    setObjectName(QStringLiteral("networkUnitClientPage"));
    setAccessibleName(QStringLiteral("гн-12 ip-дозвон"));

    address_ = named(new QLineEdit, QStringLiteral("unitAddressEdit"), T::addressCaption());
    mask_ = named(new QLineEdit, QStringLiteral("unitMaskEdit"), T::maskCaption());
    gateway_ = named(new QLineEdit, QStringLiteral("unitGatewayEdit"), T::gatewayCaption());
    port_ = named(new QLineEdit, QStringLiteral("unitPortEdit"), T::portCaption());
    auto *connectionLabel
        = named(new QLabel(T::connectionLabel()), QStringLiteral("connectionLabel"), T::connectionLabel());
    // The state label starts with the connection caption as its name. refresh renames it after the
    // state text whenever there is one.
    state_ = named(new QLabel, QStringLiteral("connectionStateLabel"), T::connectionLabel());
    QFont bold = state_->font();
    bold.setBold(true);
    state_->setFont(bold);

    auto *fields = new QGridLayout;
    const QList<QPair<QString, QLineEdit *>> rows = {{T::addressCaption(), address_},
                                                     {T::maskCaption(), mask_},
                                                     {T::gatewayCaption(), gateway_},
                                                     {T::portCaption(), port_}};
    // Each label's object name is the edit's name plus "Label", e.g. "unitAddressEditLabel", and
    // the label is the edit's buddy.
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].first);
        label->setObjectName(rows[i].second->objectName() + QStringLiteral("Label"));
        label->setBuddy(rows[i].second);
        fields->addWidget(label, i, 0);
        fields->addWidget(rows[i].second, i, 1);
    }
    // The connection row sits at row 4, under the four fields, and the waiting label spans both
    // columns of row 5.
    fields->addWidget(connectionLabel, rows.size(), 0);
    fields->addWidget(state_, int(rows.size()), 1);
    waiting_ = named(new QLabel, QStringLiteral("unitWaitingLabel"), QStringLiteral("Ожидание ГН-12"));
    fields->addWidget(waiting_, int(rows.size()) + 1, 0, 1, 2);
    // textEdited only, so refresh's setText never goes back to the client as an edit.
    connect(address_, &QLineEdit::textEdited, this, [this](const QString &t) { client().setAddressText(t); });
    connect(mask_, &QLineEdit::textEdited, this, [this](const QString &t) { client().setMaskText(t); });
    connect(gateway_, &QLineEdit::textEdited, this, [this](const QString &t) { client().setGatewayText(t); });
    connect(port_, &QLineEdit::textEdited, this, [this](const QString &t) { client().setPortText(t); });

    // Created without text; refresh sets the client's load-button caption, and the client's
    // loadButtonStores decides what a click does.
    load_ = named(new QPushButton, QStringLiteral("loadStoreButton"), T::loadFirstCaption());
    cancel_ = named(new QPushButton(QStringLiteral("Отмена")), QStringLiteral("unitCancelButton"),
                    QStringLiteral("Отмена"));
    changeParameters_ = named(new QPushButton(T::changeParametersCaption()), QStringLiteral("changeParametersButton"),
                              T::changeParametersCaption());
    changePassword_ = named(new QPushButton(T::changePasswordCaption()), QStringLiteral("changePasswordButton"),
                            T::changePasswordCaption());
    connect(load_, &QPushButton::clicked, this, &NetworkUnitTcpPage::onLoadClicked);
    // Cancel goes straight to the client; the page itself does not refresh here.
    connect(cancel_, &QPushButton::clicked, this, [this]() { client().cancel(); });
    connect(changeParameters_, &QPushButton::clicked, this, &NetworkUnitTcpPage::onChangeParameters);
    connect(changePassword_, &QPushButton::clicked, this, &NetworkUnitTcpPage::onChangePassword);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(cancel_);
    buttons->addWidget(changeParameters_);
    buttons->addWidget(changePassword_);
    buttons->addStretch();

    // The station table: free text, "a.b.c.d:port".
    GridSource stationSource;
    // Built anew on each grid refresh: StationChannelCount rows by StationAddressCount columns,
    // both passed to the client counted from 1.
    stationSource.view = [this]() {
        GridView v;
        v.columnHeaders = stationColumnTitles();
        v.rowHeaders = stationRowTitles();
        for (int r = 1; r <= StationChannelCount; ++r) {
            QStringList row;
            for (int c = 1; c <= StationAddressCount; ++c)
                row.append(client().stationCell(r, c));
            v.cells.append(row);
        }
        return v;
    };
    // Every station cell is free text capped at StationCellLength characters.
    stationSource.traits = [](int, int) {
        CellTraits t;
        t.kind = CellKind::Text;
        t.maxLength = StationCellLength;
        return t;
    };
    // Grid indices count from 0 and the client's from 1, so the top-left cell commits as
    // setStationCell(1, 1, text).
    stationSource.commit = [this](int row, int column, const QVariant &value) {
        client().setStationCell(row + 1, column + 1, value.toString());
    };
    stations_ = new GridTableView(QStringLiteral("stationGrid"), stationSource, this);
    stations_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The routing of the 31 notification kinds: two drop-down columns.
    GridSource routeSource;
    routeSource.view = [this]() {
        GridView v;
        // The first routing title labels the corner and the rest head the two columns.
        // QList::value(0) gives an empty text if the list is empty.
        v.corner = routingColumnTitles().value(0);
        v.columnHeaders = routingColumnTitles().mid(1);
        v.rowHeaders = notificationKindNames();
        // Row kind - 1 holds that kind's channel and priority texts.
        for (int kind = 1; kind <= NotificationKindCount; ++kind) {
            const NotificationRoute route = client().route(kind);
            v.cells.append({route.channelText(), route.priorityText()});
        }
        return v;
    };
    routeSource.traits = [this](int row, int column) {
        CellTraits t;
        t.kind = CellKind::Choice;
        const NotificationRoute route = client().route(row + 1);
        // Column 0 is the channel, column 1 the priority. The presets count from 1 and the choice
        // lists from 0, so a preset of 3 selects the third item, index 2.
        if (column == 0) {
            t.choices = routeChannelItems();
            t.currentChoice = routeChannelPreset(route.channelText()) - 1;
        } else {
            t.choices = routePriorityItems();
            t.currentChoice = routePriorityPreset(route.priorityText()) - 1;
        }
        return t;
    };
    routeSource.commit = [this](int row, int column, const QVariant &value) {
        NotificationRoute route = client().route(row + 1);
        (column == 0 ? route.channel : route.priority) = value.toInt() + 1;
        client().setRoute(row + 1, route);
    };
    routes_ = new GridTableView(QStringLiteral("routingGrid"), routeSource, this);
    routingGroup_ = named(new QGroupBox(QStringLiteral("Маршрутизация извещений")), QStringLiteral("routingGroup"),
                          QStringLiteral("Маршрутизация извещений"));
    (new QVBoxLayout(routingGroup_))->addWidget(routes_);
    // Input refused by either grid's delegate is reported to the installer through the prompter.
    for (GridTableView *grid : {stations_, routes_}) {
        connect(grid->gridDelegate(), &GridDelegate::inputRefused, this,
                [this](const QModelIndex &, const UserMessage &m) { prompter().inform(m); });
    }
    // Leaving the routing table for the station table closes an open list.
    connect(stations_->gridDelegate(), &GridDelegate::editorOpened, this, [this]() { routes_->hideEditors(); });

    // Parentless until laid out, so the tab order stays that of the layout.
    auto *chain = new PageLinkRow(Page::NetworkUnitTcp, context, nullptr, QStringLiteral("Button"));

    auto *top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(buttons);
    auto *left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(stations_);
    left->addStretch();
    // The address fields hold a whole "255.255.255.255"; the tables show
    // their headers whole, the routing table below the stations (the page
    // area scrolls when the window is small).
    for (QLineEdit *edit : {address_, mask_, gateway_, port_})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 16);
    // Fits each column to the header and cell text the grid holds at this point.
    for (GridTableView *grid : {stations_, routes_})
        grid->resizeColumnsToContents();
    // Room for the header, four rows, the frame on both sides and 2 pixels more. With a 20-pixel
    // header, 24-pixel rows and a 1-pixel frame that is 20 + 96 + 2 + 2 = 120.
    stations_->setMinimumHeight(stations_->horizontalHeader()->sizeHint().height()
                                + 4 * stations_->verticalHeader()->defaultSectionSize() + 2 * stations_->frameWidth()
                                + 2);
    // The routing group keeps at least 300 pixels and, through stretch 1 below, takes the rest of
    // the height.
    routingGroup_->setMinimumHeight(300);
    auto *centre = new QVBoxLayout;
    centre->addLayout(left);
    centre->addWidget(routingGroup_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centre, 1);
    layout->addWidget(chain);

    NetworkUnitClient &unit = client();
    // Queued: the client may be inside its socket handling when it reports.
    connect(
        &unit, &NetworkUnitClient::message, this, [this](const UserMessage &m) { prompter().inform(m); },
        Qt::QueuedConnection);
    // Queued like the messages, so refresh runs from the event loop after the client has returned.
    connect(&unit, &NetworkUnitClient::pageUpdated, this, &NetworkUnitTcpPage::refresh, Qt::QueuedConnection);

    refresh();
}

NetworkUnitClient &NetworkUnitTcpPage::client() const
{
    return workspace().networkUnit();
}

void NetworkUnitTcpPage::refresh()
{
    // The guard is held for the whole fill.
    FillGuard guard(this);
    NetworkUnitClient &unit = client();
    setTextKeepingCursor(address_, unit.addressText());
    setTextKeepingCursor(mask_, unit.maskText());
    setTextKeepingCursor(gateway_, unit.gatewayText());
    setTextKeepingCursor(port_, unit.portText());
    state_->setText(unit.stateText());
    // An empty state text would leave the label without a name, so the connection caption names it
    // instead.
    state_->setAccessibleName(unit.stateText().isEmpty() ? T::connectionLabel() : unit.stateText());
    load_->setText(unit.loadButtonCaption());
    load_->setAccessibleName(unit.loadButtonCaption());
    // One client flag enables the mask, gateway, both change buttons and the routing group;
    // address and port stay editable.
    const bool loaded = unit.changeControlsEnabled();
    mask_->setEnabled(loaded);
    gateway_->setEnabled(loaded);
    changeParameters_->setEnabled(loaded);
    changePassword_->setEnabled(loaded);
    routingGroup_->setEnabled(loaded);
    // Closes any routing editor, so none stays open inside the disabled group.
    if (!loaded)
        routes_->hideEditors();
    cancel_->setEnabled(unit.cancelAvailable());
    waiting_->setText(unit.waitingText());
    waiting_->setVisible(unit.waitingForUnit());
    // Both grids re-read the client through their view callbacks.
    stations_->refresh();
    routes_->refresh();
}

void NetworkUnitTcpPage::hideEditors()
{
    stations_->hideEditors();
    routes_->hideEditors();
}

void NetworkUnitTcpPage::onLoadClicked()
{
    NetworkUnitClient &unit = client();
    // A station cell being typed counts.
    stations_->hideEditors();
    // When loadButtonStores is false the click loads, which needs no password.
    if (!unit.loadButtonStores()) {
        unit.load();
        refresh();
        return;
    }
    const std::optional<QString> password = prompter().inputText(T::storePromptTitle(), T::passwordPrompt(), true);
    // A cancelled prompt or an empty password stores nothing.
    if (!password || password->isEmpty())
        return;
    unit.store(*password);
    refresh();
}

void NetworkUnitTcpPage::onChangeParameters()
{
    const std::optional<QString> password = prompter().inputText(T::storePromptTitle(), T::passwordPrompt(), true);
    if (!password || password->isEmpty())
        return;
    // Needs the same non-empty password as storing.
    client().changeParameters(*password);
    refresh();
}

void NetworkUnitTcpPage::onChangePassword()
{
    const std::optional<QString> current
        = prompter().inputText(T::passwordChangePromptTitle(), T::passwordPrompt(), true);
    // Here an empty password passes; only a prompt cancelled at any of the three steps stops the
    // change.
    if (!current)
        return;
    const std::optional<QString> replacement
        = prompter().inputText(T::passwordChangePromptTitle(), T::newPasswordPrompt(), true);
    if (!replacement)
        return;
    // A typing error would lock the installer out of the unit.
    const std::optional<QString> repeated
        = prompter().inputText(T::passwordChangePromptTitle(), T::repeatPasswordPrompt(), true);
    if (!repeated)
        return;
    // All three texts go to the client as typed; the page does not compare the two new entries
    // itself.
    client().changePassword(*current, *replacement, *repeated);
    refresh();
}
