#include "dialogs/object_description_dialog.h"

#include "app/object_description.h"
#include "model/configuration_image.h"
#include "named_widget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Judges each value as it would become, against the text it had before, so
// a stored line never exceeds its 64 bytes whatever is typed or pasted.
class DescriptionValueValidator : public QValidator
{
public:
    DescriptionValueValidator(int row, QLineEdit *edit)
        : QValidator(edit)
        , row_(row)
        , accepted_(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { accepted_ = text; });
    }

    State validate(QString &input, int &) const override
    {
        return acceptDescriptionValue(row_, accepted_, input) ? Acceptable : Invalid;
    }

private:
    int row_;
    QString accepted_; // the field's text before the change being judged
};

} // namespace

ObjectDescriptionDialog::ObjectDescriptionDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("objectDescriptionDialog"));
    setModal(true);
    setWindowTitle(descriptionDialogTitle(DescriptionMode::New));

    const QStringList &keys = ConfigurationImage::descriptionKeys();
    auto *group = named(new QGroupBox(QStringLiteral("Описание объекта")), "descriptionGroup",
                        QStringLiteral("Описание объекта"));
    table_ = named(new QTableWidget(int(keys.size()), 2), "descriptionTable", QStringLiteral("Описание объекта"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Объект"), QStringLiteral("Описание")});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    for (int row = 0; row < keys.size(); ++row) {
        auto *key = new QTableWidgetItem(keys.at(row));
        key->setFlags(Qt::ItemIsEnabled); // fixed, not editable
        table_->setItem(row, 0, key);
        // A line edit in each value cell: it holds the value itself, so what
        // is typed needs no commit and screen readers find it by its key.
        auto *edit = new QLineEdit;
        named(edit, QStringLiteral("descriptionValue%1").arg(row), keys.at(row));
        edit->setFrame(false);
        edit->setValidator(new DescriptionValueValidator(row, edit));
        edit->installEventFilter(this);
        table_->setCellWidget(row, 1, edit);
        edits_.append(edit);
    }
    table_->setMinimumWidth(560);
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height()
                             + int(keys.size()) * table_->verticalHeader()->defaultSectionSize() + 4);

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(table_);

    auto *ok = ok_ = named(new QPushButton(QStringLiteral("ОК")), "okButton", QStringLiteral("ОК"));
    auto *cancel = named(new QPushButton(QStringLiteral("Отмена")), "cancelButton", QStringLiteral("Отмена"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
}

void ObjectDescriptionDialog::setContent(const QString &title, const QStringList &values)
{
    setWindowTitle(title);
    for (int row = 0; row < edits_.size(); ++row)
        edits_.at(row)->setText(values.value(row));
    if (!edits_.isEmpty())
        edits_.first()->setFocus();
}

QStringList ObjectDescriptionDialog::values() const
{
    QStringList result;
    for (const QLineEdit *edit : edits_)
        result.append(edit->text());
    return result;
}

bool ObjectDescriptionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a value answers "ОК", as in any dialog; the table would
    // otherwise take it and move on to the next row.
    if (event->type() == QEvent::KeyPress && edits_.contains(qobject_cast<QLineEdit *>(watched))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ok_->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
