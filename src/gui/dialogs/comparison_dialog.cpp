/*
 * Shows configuration differences as a two-level tree. Each run of consecutive differences with
 * the same sectionId gets one bold, unselectable section row, with the differences' rows below it.
 * Each difference row stores its index into differences_ under DifferenceRole. setComparison
 * rebuilds the whole model, while indexOfDifference searches it back from an index. Making a row
 * current or activating it goes through choose, which maps the stored index back to differences_
 * and emits that difference's target.
 */
#include "dialogs/comparison_dialog.h"

#include "app/configuration_comparison.h"
#include "named_widget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A difference's row holds its position in the list; a section's row none.
constexpr int DifferenceRole = Qt::UserRole + 1;

} // namespace

ComparisonDialog::ComparisonDialog(QWidget *parent)
    : QDialog(parent)
    , model_(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("comparisonDialog"));
    setModal(false);
    setWindowTitle(QStringLiteral("Сравнение конфигураций"));
    // setComparison later keeps the accessible name in step with each new title.
    setAccessibleName(windowTitle());

    list_ = named(new QTreeView, "differenceList", QStringLiteral("Различия"));
    list_->setModel(model_);
    list_->header()->hide();
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformRowHeights(true);
    list_->setWordWrap(false);
    list_->setTextElideMode(Qt::ElideRight);
    count_ = named(new QLabel, "differenceCount", QStringLiteral("Число различий"));
    close_ = named(new QPushButton(QStringLiteral("Закрыть")), "closeButton", QStringLiteral("Закрыть"));
    // Without auto-default the button does not become the dialog's default, so Enter stays with
    // the list's activation and does not close the dialog.
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // Moving through the rows with the arrow keys emits a target for each difference row passed.
    // Section rows carry no DifferenceRole, so choose ignores them.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { choose(current); });
    // Enter or a double click on the row already current opens it again.
    connect(list_, &QTreeView::activated, this, &ComparisonDialog::choose);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(count_, 1);
    bottom->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);
    resize(560, 420);
}

void ComparisonDialog::setComparison(const QString &title, const QList<ConfigurationDifference> &differences)
{
    setWindowTitle(title);
    setAccessibleName(title);
    // The rows hold only indexes, so the list itself is kept here for choose to read the targets.
    differences_ = differences;
    model_->clear();
    QStandardItem *section = nullptr;
    QFont bold = list_->font();
    bold.setBold(true);
    for (int i = 0; i < differences_.size(); ++i) {
        const ConfigurationDifference &d = differences_.at(i);
        // A new section row starts only when sectionId differs from the previous difference's. For
        // example, ids A, A, B, A give three sections, A with 2 rows, then B with 1, then A with
        // 1.
        if (!section || section->data(Qt::UserRole).toString() != d.sectionId) {
            section = new QStandardItem(d.sectionTitle);
            section->setData(d.sectionId, Qt::UserRole);
            section->setFont(bold);
            // Clicks cannot select a section row, and choose would ignore it anyway.
            section->setSelectable(false);
            model_->appendRow(section);
        }
        auto *item = new QStandardItem(d.text);
        item->setData(i, DifferenceRole);
        item->setToolTip(d.text);
        section->appendRow(item);
    }
    // Counts are added only after every child is in place, so a title with three differences below
    // it becomes "title (3)".
    for (int r = 0; r < model_->rowCount(); ++r) {
        QStandardItem *s = model_->item(r);
        s->setText(QStringLiteral("%1 (%2)").arg(s->text()).arg(s->rowCount()));
    }
    list_->expandAll();
    count_->setText(comparisonCountText(int(differences_.size())));
    list_->setFocus();
}

QModelIndex ComparisonDialog::indexOfDifference(int i) const
{
    // A linear scan over all difference rows. An unknown i, for example one outside the list,
    // gives an invalid index.
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QStandardItem *s = model_->item(r);
        for (int c = 0; c < s->rowCount(); ++c)
            if (s->child(c)->data(DifferenceRole).toInt() == i)
                return s->child(c)->index();
    }
    return {};
}

void ComparisonDialog::choose(const QModelIndex &index)
{
    const QVariant row = index.data(DifferenceRole);
    // Section rows and invalid indexes have no DifferenceRole value, so nothing is emitted for
    // them.
    if (!row.isValid())
        return;
    const int i = row.toInt();
    // The range check guards against a stored index that no longer matches differences_.
    if (i >= 0 && i < differences_.size())
        Q_EMIT differenceChosen(differences_.at(i).target);
}
