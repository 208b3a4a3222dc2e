#include "dialogs/choose_object_dialog.h"

#include "named_widget.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChooseObjectDialog::ChooseObjectDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("chooseObjectDialog"));
    setModal(true);
    setWindowTitle(QStringLiteral("Выбор объекта"));

    list_ = named(new QListWidget, "objectList", QStringLiteral("Объекты"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *choose = named(new QPushButton(QStringLiteral("Выбрать")), "chooseButton", QStringLiteral("Выбрать"));
    auto *cancel = named(new QPushButton(QStringLiteral("Отмена")), "cancelButton", QStringLiteral("Отмена"));
    choose->setDefault(true);
    connect(choose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a name chooses it (Enter does by the default button).
    connect(list_, &QListWidget::itemDoubleClicked, this, [choose] { choose->click(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(360, 300);
}

void ChooseObjectDialog::setNames(const QStringList &names)
{
    list_->clear();
    list_->addItems(names);
    // No item current either, so the list does not put its focus frame on
    // the first name when it takes the focus: nothing looks chosen that is not.
    list_->setCurrentIndex(QModelIndex());
    list_->clearSelection();
    list_->setFocus();
}

int ChooseObjectDialog::chosenRow() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    if (!selected.isEmpty())
        return list_->row(selected.first());
    return list_->currentItem() ? list_->currentRow() : -1;
}
