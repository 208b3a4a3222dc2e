#pragma once

// Page::EventLog, "Журнал событий": the log grid over the event-log buffer, the
// "Параметры сортировки" panel on its right and the mode selector that the
// window places in its tool bar (shown only in the log view). Every decode
// rebuilds the grid and the log text lines from the buffer; the page keeps
// only what its controls show.

#include "eventlog/event_selection.h"
#include "pages/page_widget.h"

#include <QString>
#include <QStringList>

class EventLogTableModel;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

class EventLogPage : public PageWidget
{
    Q_OBJECT

public:
    EventLogPage(PageContext &context, QWidget *parent = nullptr);

    // "Журнал событий" was chosen: selector back to "Не сортировать", "По:"
    // to today, the panel hidden, decode with mode 1.
    void enterLogView();
    // The buffer was replaced (a .mag file opened, the module read): decode
    // with mode 1, the selector as it is.
    void logReplaced();
    // The log text lines of the last decode, for "Печать...".
    QStringList logTextLines() const;
    // The shown rows as a table, with the mode and selection they were decoded by.
    QString shownLogHtml() const;
    // The tool bar's mode selector; the window takes it into its tool bar.
    QWidget *modeSelector();

    LogViewMode mode() const;
    // The panel's values as the decode reads them.
    LogSelection selection() const;
    // Decodes the buffer with the panel's values and the given mode.
    void decode(LogViewMode mode);

    // The panel's controls, for the screenshot tool and the benchmarks.
    QComboBox *modeBox() const { return modeBox_; }
    QDateEdit *fromPicker() const { return from_; }
    QDateEdit *toPicker() const { return to_; }
    QLineEdit *partitionEdit() const { return partition_; }
    QLineEdit *zoneEdit() const { return zone_; }
    QListWidget *eventList() const { return events_; }
    QPushButton *runButton() const { return run_; }

    // The text lines of the selected rows (header, empty line, the rows), for
    // the export of a part of the log.
    QStringList selectedTextLines() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    void buildPanel();
    void onModeChanged(int item);
    void applyPanelState(LogViewMode mode);
    void applyColumnWidths();
    void exportSelected();

    EventLogTableModel *model_;
    QTableView *grid_ = nullptr;
    QComboBox *modeBox_ = nullptr;
    QGroupBox *panel_ = nullptr;
    QDateEdit *from_ = nullptr;
    QDateEdit *to_ = nullptr;
    QLabel *partitionLabel_ = nullptr;
    QLineEdit *partition_ = nullptr;
    QLabel *zoneLabel_ = nullptr;
    QLineEdit *zone_ = nullptr;
    QLabel *eventLabel_ = nullptr;
    QListWidget *events_ = nullptr;
    QPushButton *run_ = nullptr;
    QLabel *count_ = nullptr;
    // How the rows on show were selected (the panel may have changed since)
    // and how many rows the whole log has.
    LogSelection shownSelection_;
    int shownTotal_ = 0;
};
