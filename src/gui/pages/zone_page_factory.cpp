#include "pages/page_factory.h"

#include "pages/matrix_page.h"
#include "pages/partition_boxes_page.h"
#include "pages/single_user_page.h"
#include "pages/single_zone_page.h"
#include "pages/texts_page.h"
#include "pages/users_page.h"
#include "pages/zone_set_page.h"
#include "pages/zone_table_page.h"

// Creates the widget for each zone-related Page value. Several pages share MatrixPage, each given
// a different layout from a static function, and three pages share PartitionBoxesPage, which is
// told which page it is. Any other value yields nullptr, so callers must check the result.
PageWidget *createZonePage(Page page, PageContext &context, QWidget *parent)
{
    switch (page) {
    case Page::ZoneTable:
        return new ZoneTablePage(context, parent);
    case Page::PartitionZones:
        return new ZoneSetPage(context, parent);
    case Page::Partitions:
        return new MatrixPage(page, MatrixPage::partitions(), context, parent);
    case Page::ZoneSettings:
        return new SingleZonePage(context, parent);
    case Page::KeypadPartitions:
    // These three pages fall through to one class, which receives page to tell them apart.
    case Page::ArmingDevicePartitions:
    case Page::ReaderPartitions:
        return new PartitionBoxesPage(page, context, parent);
    case Page::KeypadsPartitions:
        return new MatrixPage(page, MatrixPage::keypads(), context, parent);
    case Page::Users:
        return new UsersPage(context, parent);
    case Page::User:
        return new SingleUserPage(context, parent);
    case Page::ZoneLists:
        return new MatrixPage(page, MatrixPage::zoneLists(), context, parent);
    case Page::Texts:
        return new TextsPage(context, parent);
    case Page::ArmingDevicesPartitions:
        return new MatrixPage(page, MatrixPage::armingDevices(), context, parent);
    // This factory builds no other pages.
    default:
        return nullptr;
    }
}
