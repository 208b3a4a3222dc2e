#pragma once

// Page::NetworkUnitTcp, "гн-12 ip-дозвон": the ГН-12 unit's own settings over TCP. The
// page shows the workspace's NetworkUnitClient and calls its actions; the
// client's messages arrive queued, so a message box never opens inside the
// client's own socket handling. While the unit is waited for, the page says
// so under the connection state and "Отмена" stays available; a unit that
// does not answer ends with the client's time limit, "Отмена" at once. The
// new access password is typed twice.

#include "pages/page_widget.h"

class GridTableView;
class NetworkUnitClient;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class NetworkUnitTcpPage : public PageWidget
{
    Q_OBJECT

public:
    NetworkUnitTcpPage(PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void hideEditors() override;

private:
    NetworkUnitClient &client() const;
    void onLoadClicked();
    void onChangeParameters();
    void onChangePassword();

    QLineEdit *address_;
    QLineEdit *mask_;
    QLineEdit *gateway_;
    QLineEdit *port_;
    QLabel *state_;
    QLabel *waiting_;
    QPushButton *load_;
    QPushButton *cancel_;
    QPushButton *changeParameters_;
    QPushButton *changePassword_;
    GridTableView *stations_;
    GridTableView *routes_;
    QGroupBox *routingGroup_;
};
