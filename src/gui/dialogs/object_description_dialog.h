#pragma once

// The object description dialog: the seven fixed keys and their editable
// values. It only shows and collects the values; the procedures decide what
// "ОК" means in each mode and show the dialog again after a refused answer.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTableWidget;

class ObjectDescriptionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ObjectDescriptionDialog(QWidget *parent = nullptr);

    // Title and the seven values to show; missing values show empty.
    void setContent(const QString &title, const QStringList &values);
    QStringList values() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *ok_ = nullptr;
    QTableWidget *table_ = nullptr;
    QList<QLineEdit *> edits_;
};
