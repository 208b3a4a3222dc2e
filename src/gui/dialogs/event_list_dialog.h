#pragma once

// The event-list dialog: "Алгоритм N: Сп. событий ВКЛ реле", "... ВЫКЛ
// реле" or "Сп. событий искл.передачу"; the 55 catalogue events with check
// boxes, "Сохранить" and "Отмена". A 33rd checked event is refused with a
// message, the box stays unchecked.

#include "editors/relay_editor.h"

#include <QDialog>

class Prompter;
class QListWidget;
class QListWidgetItem;

class EventListDialog : public QDialog
{
    Q_OBJECT

public:
    EventListDialog(EventListView data, Prompter &prompter, QWidget *parent = nullptr);

    const EventListView &data() const { return data_; }

private:
    void itemChanged(QListWidgetItem *item);

    EventListView data_;
    Prompter &prompter_;
    QListWidget *list_;
};

// Shows the dialog modally; true at "Сохранить", with `data` holding the
// checked events.
bool runEventListDialog(QWidget *parent, Prompter &prompter, EventListView &data);
