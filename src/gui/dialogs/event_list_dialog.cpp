/*
 * Modal check list built from an EventListView, with one checkable row per name. Each row starts
 * checked as data_.checked says, and an entry missing from checked reads as unchecked. Each
 * check-box change is passed to data_.toggle. When toggle returns a message, the box is set back
 * to the stored state and the message is shown. runEventListDialog gives the dialog a copy and
 * writes it back only on "Сохранить", so "Отмена" leaves the caller's data as it was.
 */
#include "dialogs/event_list_dialog.h"
#include "named_widget.h"

#include "common/prompter.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

EventListDialog::EventListDialog(EventListView data, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , data_(std::move(data))
    , prompter_(prompter)
{
    setObjectName(QStringLiteral("eventListDialog"));
    setWindowTitle(data_.title);
    setAccessibleName(data_.title);
    setModal(true);

    list_ = new QListWidget(this);
    named(list_, QStringLiteral("eventList"), data_.title);
    list_->setUniformItemSizes(true);
    for (int i = 0; i < data_.names.size(); ++i) {
        auto *item = new QListWidgetItem(data_.names.at(i), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(data_.checked.value(i) ? Qt::Checked : Qt::Unchecked);
    }
    // The signal is connected after the rows are filled, so setting the initial check states does
    // not call toggle.
    connect(list_, &QListWidget::itemChanged, this, &EventListDialog::itemChanged);

    auto *save = new QPushButton(QStringLiteral("Сохранить"), this);
    named(save, QStringLiteral("save"), save->text());
    save->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Отмена"), this);
    named(cancel, QStringLiteral("cancel"), cancel->text());
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(360, 520);
}

void EventListDialog::itemChanged(QListWidgetItem *item)
{
    const int index = list_->row(item);
    const bool wanted = item->checkState() == Qt::Checked;
    // Ignores rows outside checked and changes that already match the stored state, such as the
    // revert below or an item change that is not a check-state change.
    if (index < 0 || index >= data_.checked.size() || data_.checked.at(index) == wanted)
        return;
    const std::optional<UserMessage> refused = data_.toggle(index);
    if (!refused)
        return;
    {
        // Blocking the list's signals keeps the revert from re-entering itemChanged.
        const QSignalBlocker blocker(list_);
        item->setCheckState(data_.checked.at(index) ? Qt::Checked : Qt::Unchecked);
    }
    prompter_.inform(*refused);
}

bool runEventListDialog(QWidget *parent, Prompter &prompter, EventListView &data)
{
    // The dialog is parented to the top-level window; a null parent is allowed.
    EventListDialog dialog(data, prompter, parent ? parent->window() : nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only on Accepted; the edited copy replaces the caller's data.
    data = dialog.data();
    return true;
}
