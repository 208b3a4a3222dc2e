/*
 * Builds the two composition pages from the module kinds each page lists. Each kind gets one box
 * group in a four-column grid inside a scroll area, and the page-link row sits outside the scroll.
 * Every box click and every ГН-4.2 or reader control change becomes an edit of the configuration.
 * refresh() then copies the configuration back into all groups and the links, and on
 * Page::CompositionArming also into the letter, network and reader controls. The ГН-4.2 boxes are
 * moved out of their hidden group into a panel beside their settings, while the group still fills
 * them and reports their clicks.
 */
#include "pages/composition_page.h"

#include "editors/page_captions.h"
#include "model/captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Boxes per column: short lists in one column, longer ones in two.
int rowsFor(ModuleKind kind)
{
    // Example: 8 addresses give 4 rows, two columns of 4; 7 give 4 rows, columns of 4 and 3; 5 or
    // fewer stay in a single column.
    const int count = moduleAddressCount(kind);
    return count <= 5 ? count : (count + 1) / 2;
}
// Groups side by side, in rows of four: the first page in two rows, the
// second in one, so neither scrolls on a laptop screen.
constexpr int Columns = 4;
} // namespace

CompositionPage::CompositionPage(Page page, PageContext &context, QWidget *parent)
    : PageWidget(page, context, parent)
{
    setObjectName(page == Page::Composition ? QStringLiteral("compositionPage") : QStringLiteral("composition2Page"));
    // The boxes scroll when the window is small; the links stay below.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("compositionScroll"));
    // Resizable, so the content widget takes the scroll area's width and scrolls only when it no
    // longer fits.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    // Stretch 1 gives the scroll area all spare height, so the link row added last keeps its
    // natural height at the bottom.
    outer->addWidget(scroll, 1);
    auto *layout = new QVBoxLayout(content);
    auto *heading = new QLabel(
        QStringLiteral("<b>%1</b>")
            .arg(page == Page::Composition ? QStringLiteral("Состав прибора") : QStringLiteral("Состав прибора 2")),
        content);
    layout->addWidget(heading);

    auto *boxes = new QGridLayout;
    boxes->setSpacing(8);
    // cell counts grid cells in reading order: row = cell / Columns, column = cell % Columns. With
    // four columns, cell 5 lands in row 1, column 1.
    int cell = 0;
    for (ModuleKind kind : pageModuleKinds(page)) {
        auto *group = new ModuleBoxGroup(kind, rowsFor(kind), this);
        // The group reports the kind, the 1-based address and the new state; each click becomes
        // one setModulePresent edit, which also receives the navigation tree.
        connect(group, &ModuleBoxGroup::clicked, this, [this](ModuleKind k, int address, bool checked) {
            edit([&](Configuration &c, NavigationTree &t) { setModulePresent(c, t, k, address, checked); });
        });
        groups_ << group;
        if (kind == ModuleKind::RadioExpander) {
            // Each ГН-4.2 box on one row with its settings.
            auto *panel = new QGroupBox(moduleGroupCaption(kind), this);
            named(panel, QStringLiteral("gn42Panel"), moduleGroupCaption(kind));
            // The hidden group stays in groups_, so refresh still sets its boxes, which are now
            // shown in the panel.
            group->hide();
            buildRadioExpanderSettings(panel, group);
            // The panel spans two grid columns, and cell advances by two so the next group starts
            // after it.
            boxes->addWidget(panel, cell / Columns, cell % Columns, 1, 2, Qt::AlignTop);
            cell += 2;
            continue;
        }
        if (kind == ModuleKind::CentralReader) {
            // The cast relies on ModuleBoxGroup's constructor giving the group a QVBoxLayout.
            auto *groupLayout = static_cast<QVBoxLayout *>(group->layout());
            auto *row = new QHBoxLayout;
            auto *label = new QLabel(PageCaptions::readerType(), group);
            readerType_ = named(new QComboBox(group), QStringLiteral("readerType"), PageCaptions::readerType());
            readerType_->addItems(readerTypeCaptions());
            label->setBuddy(readerType_);
            row->addWidget(label);
            row->addWidget(readerType_);
            row->addStretch();
            groupLayout->addLayout(row);
            // activated fires only on the installer's choice, not on setCurrentIndex in refresh,
            // so filling the combo writes nothing back. The item index is taken directly as the
            // ReaderType value.
            connect(readerType_, &QComboBox::activated, this, [this](int index) {
                edit([&](Configuration &c, NavigationTree &) { setReaderType(c, ReaderType(index)); });
            });
        }
        boxes->addWidget(group, cell / Columns, cell % Columns, Qt::AlignTop);
        ++cell;
    }
    layout->addLayout(boxes);
    layout->addStretch();
    links_ = new PageLinkRow(page, context, this);
    outer->addWidget(links_);
}

void CompositionPage::buildRadioExpanderSettings(QGroupBox *panel, ModuleBoxGroup *group)
{
    // One grid: the column captions, then per address its box, its letter
    // and its network number side by side. The boxes move here from their
    // group, which keeps showing and reporting them.
    auto *grid = new QGridLayout(panel);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(12);
    grid->addWidget(new QLabel(PageCaptions::frequencyLetter(), panel), 0, 1);
    grid->addWidget(new QLabel(PageCaptions::networkNumber(), panel), 0, 2);
    for (int e = 1; e <= RadioExpanderCount; ++e) {
        auto *letter = named(new QComboBox(panel), QStringLiteral("gn42Letter%1").arg(e),
                             QStringLiteral("ГН-4.2 Адрес %1 Номер  частотной литеры").arg(e));
        letter->addItems(frequencyLetterChoices());
        // Combo index 0 stands for letter 1, hence index + 1 when writing.
        connect(letter, &QComboBox::activated, this, [this, e](int index) {
            edit([&](Configuration &c, NavigationTree &) { setRadioExpanderLetter(c, e, index + 1); });
        });
        // Digits only, three at most; the value rule follows every change.
        auto *network = named(new CommitLineEdit(panel), QStringLiteral("gn42Network%1").arg(e),
                              QStringLiteral("ГН-4.2 Адрес %1 Номер сети").arg(e));
        network->setMaxLength(3);
        network->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), network));
        // Wide enough for four digit widths plus 16 pixels, one digit more than the three the
        // field takes.
        network->setFixedWidth(network->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
        // textEdited fires only on the installer's typing, so the setText calls in setNetwork and
        // refresh do not loop back here.
        connect(network, &QLineEdit::textEdited, this, [this, e](const QString &text) { setNetwork(e, text); });
        letters_[size_t(e - 1)] = letter;
        networks_[size_t(e - 1)] = network;
        // box(e) is 1-based, the same numbering as the address e.
        QCheckBox *box = group->box(e);
        // Taking the box out of its column layout first leaves that layout without a widget now
        // placed in this grid. addWidget then reparents the box to the panel.
        if (QLayout *old = box->parentWidget()->layout())
            old->removeWidget(box);
        grid->addWidget(box, e, 0);
        grid->addWidget(letter, e, 1, Qt::AlignLeft);
        grid->addWidget(network, e, 2, Qt::AlignLeft);
    }
    // The empty fourth column takes the spare width, keeping box, letter and number packed to the
    // left.
    grid->setColumnStretch(3, 1);
}

void CompositionPage::setNetwork(int expander, const QString &text)
{
    QString shown;
    // The editor returns the text the model now shows; an empty result leaves the field as typed.
    edit([&](Configuration &c, NavigationTree &) { shown = setRadioExpanderNetworkNumber(c, expander, text); });
    CommitLineEdit *field = networks_.at(size_t(expander - 1));
    // Rewriting only on a difference leaves an accepted text, and the cursor in it, untouched.
    if (!shown.isEmpty() && field->text() != shown)
        field->setText(shown);
}

void CompositionPage::refresh()
{
    FillGuard guard(this);
    const Configuration &config = workspace().configuration();
    for (ModuleBoxGroup *g : groups_)
        g->refresh(config);
    links_->refresh(config);
    // Only Page::CompositionArming goes on to the ГН-4.2 and reader controls; the first page stops
    // here.
    if (page() != Page::CompositionArming)
        return;
    for (int e = 1; e <= RadioExpanderCount; ++e) {
        const RadioExpanderFields fields = radioExpanderFields(config, e);
        QComboBox *letter = letters_.at(size_t(e - 1));
        // setCurrentIndex does not emit activated, so filling the letter writes nothing back.
        letter->setCurrentIndex(fields.letter);
        letter->setEnabled(fields.enabled);
        CommitLineEdit *network = networks_.at(size_t(e - 1));
        // The field being typed in keeps its text ("05" stays while typed).
        if (!network->hasFocus() || network->text().toInt() != fields.network.toInt())
            network->setText(fields.network);
        network->setEnabled(fields.enabled);
    }
    // The combo items follow ReaderType order, because the constructor maps an index straight to
    // ReaderType.
    readerType_->setCurrentIndex(int(config.Reader.Type));
    readerType_->setEnabled(compositionEnabling(config).readerSettings);
}
