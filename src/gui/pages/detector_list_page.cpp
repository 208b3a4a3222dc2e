/*
 * Builds one detector list page, for either addressable or radio detectors, with the page deciding
 * the module kind. The page holds the kind's box group, a from/to range with select and clear
 * buttons, and the link row. Single box clicks and range actions both go through edit(), one with
 * setModulePresent and the other with setModuleRange. refresh() fills the boxes and the link
 * buttons from the configuration under a fill guard.
 */
#include "pages/detector_list_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

DetectorListPage::DetectorListPage(Page page, PageContext &context, QWidget *parent)
    : PageWidget(page, context, parent)
    , kind_(page == Page::AddressableDetectors ? ModuleKind::AddressableDetector : ModuleKind::RadioDetector)
{
    setObjectName(page == Page::AddressableDetectors ? QStringLiteral("addressableDetectorsPage")
                                                     : QStringLiteral("radioDetectorsPage"));
    const int count = moduleAddressCount(kind_);
    // 16 boxes per column: 64 addresses fill four columns, 80 fill five.
    group_ = new ModuleBoxGroup(kind_, 16, this);
    connect(group_, &ModuleBoxGroup::clicked, this, [this](ModuleKind k, int address, bool checked) {
        edit([&](Configuration &c, NavigationTree &t) { setModulePresent(c, t, k, address, checked); });
    });

    from_ = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("rangeFrom"), QStringLiteral("Выделить с"));
    // The range starts as the whole list, from 1 to the kind's address count.
    to_ = named(new QLineEdit(QString::number(count), this), QStringLiteral("rangeTo"), QStringLiteral("по"));
    for (QLineEdit *field : {from_, to_}) {
        // At most two digits, and an empty field is allowed while typing.
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), field));
        field->setMaxLength(2);
        // Three digit widths plus 16 pixels give room for two digits and the frame.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    }
    select_ = named(new QPushButton(QStringLiteral("Выделить"), this), QStringLiteral("selectRange"),
                    QStringLiteral("Выделить"));
    clear_
        = named(new QPushButton(QStringLiteral("Снять"), this), QStringLiteral("clearRange"), QStringLiteral("Снять"));
    connect(select_, &QPushButton::clicked, this, [this] { applyRange(true); });
    connect(clear_, &QPushButton::clicked, this, [this] { applyRange(false); });

    auto *fromLabel = new QLabel(QStringLiteral("Выделить с"), this);
    fromLabel->setBuddy(from_);
    auto *toLabel = new QLabel(QStringLiteral("по"), this);
    toLabel->setBuddy(to_);
    auto *range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(from_);
    range->addWidget(toLabel);
    range->addWidget(to_);
    range->addSpacing(12);
    range->addWidget(select_);
    range->addWidget(clear_);
    range->addStretch();

    links_ = new PageLinkRow(page, context, this);
    auto *layout = new QVBoxLayout(this);
    auto *heading
        = new QLabel(QStringLiteral("<b>%1</b>")
                         .arg(page == Page::AddressableDetectors ? QStringLiteral("Список адресных извещателей")
                                                                 : QStringLiteral("Список радиоканальных извещателей")),
                     this);
    layout->addWidget(heading);
    layout->addWidget(group_);
    layout->addLayout(range);
    layout->addStretch();
    layout->addWidget(links_);
}

void DetectorListPage::applyRange(bool present)
{
    bool fromOk = false, toOk = false;
    const int from = from_->text().toInt(&fromOk);
    const int to = to_->text().toInt(&toOk);
    // An empty or unparsable field leaves every box as it is.
    if (!fromOk || !toOk)
        return;
    // Both bounds go to setModuleRange as parsed, along with the kind and whether to select or
    // clear.
    edit([&](Configuration &c, NavigationTree &t) { setModuleRange(c, t, kind_, from, to, present); });
}

void DetectorListPage::refresh()
{
    FillGuard guard(this);
    const Configuration &config = workspace().configuration();
    group_->refresh(config);
    links_->refresh(config);
}
