#pragma once

// The drop-down of a Choice cell. It tells when its list closes, however it
// closes (a choice, Escape, a click outside), so that a list closed without
// a choice closes the cell's editor too.

#include <QComboBox>

class GridComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

    // The index the installer chose, -1 while none.
    int chosen = -1;

Q_SIGNALS:
    void popupHidden();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
};
