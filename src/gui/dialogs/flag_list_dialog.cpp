/*
 * A modal dialog with one check box per CheckBoxViews entry, placed in a framed panel that shows
 * the hint as a tooltip. Each toggle goes straight to the toggle callback with the box's
 * zero-based index, so a change is stored while the dialog is still open. "Выход" only closes the
 * dialog, and there is no way to cancel changes already made. runFlagListDialog builds the dialog
 * over the parent's window and runs it.
 */
#include "dialogs/flag_list_dialog.h"
#include "named_widget.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FlagListDialog::FlagListDialog(const QString &title, const QString &hint, const CheckBoxViews &boxes, Toggle toggle,
                               QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("flagListDialog"));
    setWindowTitle(title);
    setAccessibleName(title);
    setModal(true);

    auto *frame = new QFrame(this);
    named(frame, QStringLiteral("flagList"), title);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setToolTip(hint);
    auto *list = new QVBoxLayout(frame);
    list->setSpacing(2);
    for (int i = 0; i < boxes.size(); ++i) {
        auto *box = new QCheckBox(boxes.at(i).caption, frame);
        // Object names count from 1, so the box at index 0 is "flag1".
        named(box, QStringLiteral("flag%1").arg(i + 1), boxes.at(i).caption);
        // The initial state is set before toggled is connected, so it is not reported to toggle.
        box->setChecked(boxes.at(i).checked);
        box->setToolTip(hint);
        // toggled, not clicked: a screen reader's "Toggle" counts as a click.
        connect(box, &QCheckBox::toggled, this, [toggle, i](bool on) { toggle(i, on); });
        list->addWidget(box);
        boxes_ << box;
    }

    auto *exit = new QPushButton(QStringLiteral("Выход"), this);
    named(exit, QStringLiteral("exit"), exit->text());
    // As the default button, "Выход" takes Enter.
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

void runFlagListDialog(QWidget *parent, const QString &title, const QString &hint, const CheckBoxViews &boxes,
                       const FlagListDialog::Toggle &toggle)
{
    FlagListDialog dialog(title, hint, boxes, toggle, parent ? parent->window() : nullptr);
    // The result of exec is ignored because every change was already stored through toggle.
    dialog.exec();
}
