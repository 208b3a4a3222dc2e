/*
 * Builds the event-log page: a table view over an EventLogTableModel, a fixed-width selection
 * panel on its right and a count label under the table. Every path that shows data goes through
 * decode: construction, enterLogView, logReplaced, the run button and some mode changes. decode
 * reads the panel through selection, decodes the workspace's event-log buffer and hands the rows
 * to the model. It also records the selection and total that shownLogHtml later uses.
 * applyPanelState follows each mode change so the panel's enabled controls match the mode. The
 * grid's context-menu action exports the selected rows' text lines.
 */
#include "pages/event_log_page.h"
#include "live_label.h"
#include "named_widget.h"

#include "app/event_log_procedures.h"
#include "editors/key_filters.h"
#include "eventlog/decoded_log.h"
#include "eventlog/event_log_table_model.h"
#include "eventlog/log_table_html.h"
#include "eventlog/log_view_rules.h"
#include "grid/grid_delegate.h"
#include "grid/grid_header_view.h"
#include "grid/grid_text_validator.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Makes a 60-pixel-wide edit that starts at "1". Its validator, owned by the edit, accepts only
// text that checkNumericText allows for the given field.
QLineEdit *numberEdit(NumericField field, const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *edit = named(new QLineEdit(QStringLiteral("1"), parent), objectName, caption);
    edit->setValidator(
        new GridTextValidator([field](const QString &text) { return checkNumericText(field, text); }, edit));
    edit->setMaximumWidth(60);
    return edit;
}

} // namespace

// The model is created in the initializer because buildGrid binds the grid to it. buildGrid and
// buildPanel must run before the layout, which places grid_, count_ and panel_. The closing
// applyPanelState and decode start the page in the All mode with the log already decoded.
EventLogPage::EventLogPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::EventLog, context, parent)
    , model_(new EventLogTableModel(this))
{
    setObjectName(QStringLiteral("eventLogPage"));
    setAccessibleName(QStringLiteral("Журнал событий"));

    modeBox_ = named(new QComboBox(this), QStringLiteral("logModeSelector"), QStringLiteral("Режим сортировки"));
    modeBox_->addItems(logModeItems());
    modeBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    modeBox_->hide(); // the window shows it in its tool bar in the log view
    // Connected after addItems: filling the empty combo moves its index to 0, and a connected slot
    // would then run applyPanelState before panel_ exists.
    connect(modeBox_, &QComboBox::currentIndexChanged, this, &EventLogPage::onModeChanged);

    buildGrid();
    buildPanel();
    count_ = named(new QLabel(this), QStringLiteral("logCountLabel"), QStringLiteral("Показано записей"));
    makeLiveLabel(count_, QStringLiteral("Показано записей"));

    auto *left = new QVBoxLayout;
    left->addWidget(grid_, 1);
    left->addWidget(count_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addWidget(panel_);

    applyPanelState(LogViewMode::All);
    decode(LogViewMode::All);
}

void EventLogPage::buildGrid()
{
    // Every row has the model's fixed RowHeight, rows are selected whole with extended selection,
    // and nothing can be edited in place.
    grid_ = named(new QTableView(this), QStringLiteral("logGrid"), QStringLiteral("Журнал событий"));
    grid_->setModel(model_);
    grid_->setItemDelegate(new GridDelegate(grid_));
    auto *header = new GridHeaderView(Qt::Horizontal, grid_);
    grid_->setHorizontalHeader(header);
    header->setFixedRowHeight(EventLogTableModel::RowHeight);
    header->setSectionResizeMode(QHeaderView::Interactive);
    grid_->verticalHeader()->hide(); // column 0 carries the numbers
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum of 1 keeps the header from raising RowHeight to its own default minimum row size.
    grid_->verticalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setDefaultSectionSize(EventLogTableModel::RowHeight);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(false);
    grid_->setCornerButtonEnabled(false);

    // The only context-menu entry; with ActionsContextMenu the grid's actions form the menu.
    auto *exportAction = new QAction(QStringLiteral("Сохранить выделенные записи в текстовый файл..."), grid_);
    exportAction->setObjectName(QStringLiteral("exportSelectedAction"));
    connect(exportAction, &QAction::triggered, this, &EventLogPage::exportSelected);
    grid_->addAction(exportAction);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The columns are reapplied whenever the model reports new widths. The direct call covers the
    // widths the model already has now.
    connect(model_, &EventLogTableModel::columnWidthsChanged, this, &EventLogPage::applyColumnWidths);
    applyColumnWidths();
}

void EventLogPage::buildPanel()
{
    panel_ = named(new QGroupBox(QStringLiteral("Параметры сортировки"), this), QStringLiteral("selectionPanel"),
                   QStringLiteral("Параметры сортировки"));

    auto *period = named(new QGroupBox(QStringLiteral("Период сортировки:"), panel_), QStringLiteral("periodGroup"),
                         QStringLiteral("Период сортировки:"));
    auto *fromLabel
        = named(new QLabel(QStringLiteral("С:"), period), QStringLiteral("fromLabel"), QStringLiteral("С:"));
    from_ = named(new QDateEdit(LogSelection::initialFromDate(), period), QStringLiteral("fromPicker"),
                  QStringLiteral("С:"));
    auto *toLabel = named(new QLabel(QStringLiteral("По:"), period), QStringLiteral("toLabel"), QStringLiteral("По:"));
    to_ = named(new QDateEdit(QDate::currentDate(), period), QStringLiteral("toPicker"), QStringLiteral("По:"));
    // Both pickers drop down a calendar and show the date as day.month.year.
    for (QDateEdit *picker : {from_, to_}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    fromLabel->setBuddy(from_);
    toLabel->setBuddy(to_);
    auto *periodLayout = new QGridLayout(period);
    periodLayout->addWidget(fromLabel, 0, 0);
    periodLayout->addWidget(from_, 0, 1);
    periodLayout->addWidget(toLabel, 1, 0);
    periodLayout->addWidget(to_, 1, 1);

    partitionLabel_ = named(new QLabel(QStringLiteral("По разделу:"), panel_), QStringLiteral("partitionLabel"),
                            QStringLiteral("По разделу:"));
    partition_ = numberEdit(NumericField::LogPartition, QStringLiteral("partitionEdit"), QStringLiteral("По разделу:"),
                            panel_);
    partitionLabel_->setBuddy(partition_);
    zoneLabel_ = named(new QLabel(QStringLiteral("По зоне:"), panel_), QStringLiteral("zoneLabel"),
                       QStringLiteral("По зоне:"));
    zone_ = numberEdit(NumericField::LogZone, QStringLiteral("zoneEdit"), QStringLiteral("По зоне:"), panel_);
    zoneLabel_->setBuddy(zone_);
    // The page filters both edits so that eventFilter can rewrite their text when focus leaves
    // them.
    for (QLineEdit *edit : {partition_, zone_})
        edit->installEventFilter(this);

    eventLabel_ = named(new QLabel(QStringLiteral("По извещению:"), panel_), QStringLiteral("eventLabel"),
                        QStringLiteral("По извещению:"));
    events_ = named(new QListWidget(panel_), QStringLiteral("eventKindList"), QStringLiteral("По извещению:"));
    // One unchecked, user-checkable row per event kind. selection reads the check states by row
    // index, so the list order is the order of checkedKinds.
    for (const QString &name : eventKindNames()) {
        auto *item = new QListWidgetItem(name, events_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    eventLabel_->setBuddy(events_);

    run_ = named(new QPushButton(QStringLiteral("Выполнить сортировку"), panel_), QStringLiteral("runSelectionButton"),
                 QStringLiteral("Выполнить сортировку"));
    // Decodes with whatever mode the selector shows at the time of the click.
    connect(run_, &QPushButton::clicked, this, [this]() { decode(mode()); });

    auto *numbers = new QGridLayout;
    numbers->addWidget(partitionLabel_, 0, 0);
    numbers->addWidget(partition_, 0, 1);
    numbers->addWidget(zoneLabel_, 1, 0);
    numbers->addWidget(zone_, 1, 1);
    auto *layout = new QVBoxLayout(panel_);
    layout->addWidget(period);
    layout->addLayout(numbers);
    layout->addWidget(eventLabel_);
    layout->addWidget(events_, 1);
    layout->addWidget(run_);
    // The longest kinds ("Восстановление цепи АКБ ГН-7") show whole beside
    // the list's scroll bar: narrow side margins leave the grid its room in
    // the default window, and the panel widens past 260 where the font asks.
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(4, margins.top(), 4, margins.bottom());
    // Widest item plus both frame edges plus a scroll bar. Example: a 230-pixel item, 1-pixel
    // frames and a 16-pixel scroll bar give 248.
    events_->setMinimumWidth(events_->sizeHintForColumn(0) + 2 * events_->frameWidth()
                             + events_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, events_));
    panel_->setFixedWidth(std::max(260, panel_->sizeHint().width()));
}

// The selector row is turned into a mode by logModeOfItem rather than used as the mode itself;
// enterLogView goes the other way with logItemOfMode.
LogViewMode EventLogPage::mode() const
{
    return logModeOfItem(modeBox_->currentIndex());
}

LogSelection EventLogPage::selection() const
{
    // Starts from the mode's initial selection, so any field not set below keeps its initial
    // value.
    LogSelection s = LogSelection::initial(mode());
    // Both dates are taken at midnight, so the "По:" day is stored as the start of that day.
    s.from = QDateTime(from_->date(), QTime(0, 0));
    s.to = QDateTime(to_->date(), QTime(0, 0));
    s.partition = selectionNumber(partition_->text());
    s.zone = selectionNumber(zone_->text());
    // Stops at the shorter of the list and EventCatalogueSize. Extra list rows are ignored, and
    // missing ones leave the initial flags.
    for (int i = 0; i < events_->count() && i < EventCatalogueSize; ++i)
        s.checkedKinds[size_t(i)] = events_->item(i)->checkState() == Qt::Checked;
    return s;
}

// The given mode overrides the selector's, so callers can decode in a mode the selector does not
// show. In the All mode the shown count doubles as the total. For any other mode the buffer is
// decoded a second time with a default LogSelection. Example: if the filtered decode gives 12 rows
// and the default one gives 300, the model gets 12 rows, shownTotal_ becomes 300 and the label
// text is built from (12, 300).
void EventLogPage::decode(LogViewMode mode)
{
    LogSelection s = selection();
    s.mode = mode;
    const EventLogBuffer &buffer = workspace().eventLog();
    DecodedLog log = decodeEventLog(buffer, s);
    const int shown = int(log.rows.size());
    const int total = mode == LogViewMode::All ? shown : int(decodeEventLog(buffer, LogSelection{}).rows.size());
    model_->setLog(log);
    shownSelection_ = s;
    shownTotal_ = total;
    setLiveText(count_, shownRecordsText(shown, total));
}

void EventLogPage::enterLogView()
{
    to_->setDate(QDate::currentDate());
    {
        // The blocker keeps this index change from reaching onModeChanged, so the panel state and
        // the decode below happen exactly once.
        QSignalBlocker block(modeBox_);
        modeBox_->setCurrentIndex(logItemOfMode(LogViewMode::All));
    }
    applyPanelState(LogViewMode::All);
    decode(LogViewMode::All);
}

// The selector and panel stay as they are. decode still reads the panel's current values through
// selection, only with the All mode.
void EventLogPage::logReplaced()
{
    decode(LogViewMode::All);
}

QStringList EventLogPage::logTextLines() const
{
    return model_->textLines();
}

QString EventLogPage::shownLogHtml() const
{
    return logTableHtml(model_->log(), shownSelection_, shownTotal_);
}

QWidget *EventLogPage::modeSelector()
{
    return modeBox_;
}

// The panel always follows the chosen mode. The log is decoded at once only where
// modeChangeDecodesAtOnce allows; otherwise it waits for the run button.
void EventLogPage::onModeChanged(int item)
{
    const LogViewMode mode = logModeOfItem(item);
    applyPanelState(mode);
    if (modeChangeDecodesAtOnce(mode))
        decode(mode);
}

// Copies each flag of selectionPanelState onto its control; the whole panel is hidden when the
// state says it is not visible.
void EventLogPage::applyPanelState(LogViewMode mode)
{
    const SelectionPanelState s = selectionPanelState(mode);
    panel_->setVisible(s.visible);
    from_->setEnabled(s.fromPicker);
    to_->setEnabled(s.toPicker);
    partitionLabel_->setEnabled(s.partitionLabel);
    partition_->setEnabled(s.partitionEdit);
    zoneLabel_->setEnabled(s.zoneLabel);
    zone_->setEnabled(s.zoneEdit);
    eventLabel_->setEnabled(s.eventLabel);
    events_->setEnabled(s.eventList);
}

// A width of 0 hides the column and a positive width shows it at that size. Any other value leaves
// the column shown at its current width.
void EventLogPage::applyColumnWidths()
{
    for (int c = 0; c < EventLogTableModel::ColumnCount; ++c) {
        const int width = model_->columnWidth(c);
        grid_->setColumnHidden(c, width == 0);
        if (width > 0)
            grid_->setColumnWidth(c, width);
    }
}

QStringList EventLogPage::selectedTextLines() const
{
    const QStringList &lines = model_->textLines();
    const qsizetype rows = model_->log().rows.size();
    QList<int> chosen;
    for (const QModelIndex &index : grid_->selectionModel()->selectedRows())
        if (index.row() < rows)
            chosen.append(index.row());
    if (chosen.isEmpty() || lines.size() < rows + 2)
        return {};
    std::sort(chosen.begin(), chosen.end());
    QStringList out{lines.at(0), lines.at(1)};
    for (int row : chosen)
        out.append(lines.at(row + 2));
    return out;
}

// An empty selection prints nothing; otherwise the lines go to printEventLogFile with the page's
// prompter.
void EventLogPage::exportSelected()
{
    const QStringList lines = selectedTextLines();
    if (!lines.isEmpty())
        printEventLogFile(lines, prompter());
}

// On focus-out from the partition or zone edit, its text becomes logEditTextOnLeave's result,
// written only when it differs. The event is then passed on to the base class, not consumed.
bool EventLogPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && (watched == partition_ || watched == zone_)) {
        auto *edit = static_cast<QLineEdit *>(watched);
        const QString left = logEditTextOnLeave(edit->text());
        if (left != edit->text())
            edit->setText(left);
    }
    return PageWidget::eventFilter(watched, event);
}
