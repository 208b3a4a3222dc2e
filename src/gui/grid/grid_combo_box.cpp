/*
 * Emits popupHidden each time the drop-down's list window hides, by filtering that window for Hide
 * events once showPopup has created and shown it.
 */
#include "grid/grid_combo_box.h"

#include <QAbstractItemView>
#include <QEvent>

void GridComboBox::showPopup()
{
    QComboBox::showPopup();
    // The list's window exists once it has been shown.
    QWidget *popup = view()->window();
    if (popup != window()) {
        popup->removeEventFilter(this);
        popup->installEventFilter(this);
    }
}

bool GridComboBox::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::Hide && object == view()->window())
        Q_EMIT popupHidden();
    return QComboBox::eventFilter(object, event);
}
