#pragma once

// The differences between the configuration in the window and a file, one
// group per section. The dialog is modeless: the installer walks the list
// while the window shows, for each difference selected or activated (double
// click, Enter), the node and page of what differs.

#include "app/configuration_diff.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTreeView;

class ComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ComparisonDialog(QWidget *parent = nullptr);

    // Replaces the list; the title names which side is which.
    void setComparison(const QString &title, const QList<ConfigurationDifference> &differences);

    const QList<ConfigurationDifference> &differences() const { return differences_; }
    // The list row of difference i (below its section's row).
    QModelIndex indexOfDifference(int i) const;

Q_SIGNALS:
    void differenceChosen(const SectionTarget &target);

private:
    void choose(const QModelIndex &index);

    QList<ConfigurationDifference> differences_;
    QStandardItemModel *model_;
    QTreeView *list_;
    QLabel *count_;
    QPushButton *close_;
};
