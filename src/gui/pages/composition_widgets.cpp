/*
 * Provides the controls shared by the composition, general and radio pages, together with their
 * object names. CheckBoxColumns lays out and numbers the check boxes. ModuleBoxGroup wraps them,
 * adds the module kind to each click and fills them from moduleBoxes(); pages turn those clicks
 * into edits and call refresh() afterwards. PageLinkRow builds its buttons once and later only
 * enables or disables them. CommitLineEdit and OneWhenEmptySpinBox hold typed text back until
 * focus leaves or Enter is pressed, and keep text being typed when the model's value is shown.
 */
#include "pages/composition_widgets.h"

#include "grid/grid_text_validator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

QString moduleKindKey(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Keypad:
        return QStringLiteral("gn2");
    case ModuleKind::LoopExpanderEx:
        return QStringLiteral("gn3");
    case ModuleKind::IndicationUnit:
        return QStringLiteral("gn6");
    case ModuleKind::RelayUnit:
        return QStringLiteral("gn5");
    case ModuleKind::AddressableLoopModule:
        return QStringLiteral("gn13");
    case ModuleKind::AddressableDetector:
        return QStringLiteral("addressableDetector");
    case ModuleKind::OutputUnit:
        return QStringLiteral("gn11");
    case ModuleKind::PowerUnit:
        return QStringLiteral("gn7");
    case ModuleKind::ArmingDevice:
        return QStringLiteral("gn8");
    case ModuleKind::RadioExpander:
        return QStringLiteral("gn42");
    case ModuleKind::CentralReader:
        return QStringLiteral("reader");
    case ModuleKind::Dialler:
        return QStringLiteral("gn9");
    case ModuleKind::RadioDetector:
        return QStringLiteral("radioDetector");
    }
    // Reached only for a value outside the listed enumerators, which then gets an empty key.
    return QString();
}

QString moduleBoxName(ModuleKind kind, int address)
{
    // Kinds with a single address get a name without a number.
    if (moduleAddressCount(kind) == 1)
        return moduleKindKey(kind) + QStringLiteral("Box");
    return moduleKindKey(kind) + QStringLiteral("Box") + QString::number(address);
}

CheckBoxColumns::CheckBoxColumns(const QStringList &objectNames, const QStringList &accessibleNames, int rows,
                                 QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(2);
    for (int i = 0; i < objectNames.size(); ++i) {
        auto *box = named(new QCheckBox(this), objectNames.at(i), accessibleNames.value(i));
        // Room for the widest address caption from the start, so a column
        // laid out before its captions arrive never cuts "Адрес 10" to "Адрес 1".
        box->setText(QStringLiteral("Адрес 88"));
        // The width measured with the widest caption stays as the minimum width after the text is
        // cleared.
        box->setMinimumWidth(box->sizeHint().width());
        box->setText(QString());
        // Filled column by column: with rows = 4, box i = 5 goes to row 1 of column 1.
        layout->addWidget(box, i % rows, i / rows);
        // toggled, so a screen reader's "Toggle" counts as a click;
        // setBoxes blocks the boxes' signals.
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) { Q_EMIT clicked(i + 1, checked); });
        boxes_ << box;
    }
}

void CheckBoxColumns::setBoxes(const CheckBoxViews &views)
{
    // Only indexes present in both lists are touched: extra views are ignored, and extra boxes
    // keep their state.
    for (int i = 0; i < boxes_.size() && i < views.size(); ++i) {
        QCheckBox *box = boxes_.at(i);
        // Blocking the box's signals keeps setChecked from emitting toggled, so filling never
        // reports a click.
        const QSignalBlocker blocker(box);
        if (box->text() != views.at(i).caption)
            box->setText(views.at(i).caption);
        box->setChecked(views.at(i).checked);
        box->setEnabled(views.at(i).enabled);
    }
}

ModuleBoxGroup::ModuleBoxGroup(ModuleKind kind, int rows, QWidget *parent)
    : QGroupBox(moduleGroupCaption(kind), parent)
    , kind_(kind)
{
    named(this, moduleKindKey(kind) + QStringLiteral("Group"), moduleGroupCaption(kind).trimmed());
    QStringList names, accessible;
    const QString kindText = moduleGroupText(kind);
    // Addresses run from 1 to moduleAddressCount, so box number n in CheckBoxColumns is address n.
    for (int a = 1; a <= moduleAddressCount(kind); ++a) {
        names << moduleBoxName(kind, a);
        accessible << kindText + QLatin1Char(' ') + moduleBoxCaption(kind, a);
    }
    boxes_ = new CheckBoxColumns(names, accessible, rows, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(boxes_);
    // Re-emits each column click with this group's kind added.
    connect(boxes_, &CheckBoxColumns::clicked, this,
            [this](int address, bool checked) { Q_EMIT clicked(kind_, address, checked); });
}

void ModuleBoxGroup::refresh(const Configuration &config)
{
    boxes_->setBoxes(moduleBoxes(config, kind_));
}

PageLinkRow::PageLinkRow(Page page, PageContext &context, QWidget *parent, const QString &nameSuffix)
    : QWidget(parent)
    , page_(page)
{
    setObjectName(QStringLiteral("pageLinks"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The buttons, their order and their captions come from a default Configuration. refresh later
    // pairs them by position with the links for the real configuration and only changes their
    // enabled state.
    const QList<PageLink> links = pageLinks(Configuration{}, page);
    for (int i = 0; i < links.size(); ++i) {
        const PageLink &link = links.at(i);
        // The stretch before Next pushes that button to the right end.
        if (link.kind == PageLinkKind::Next)
            layout->addStretch();
        QString name = link.kind == PageLinkKind::Previous ? QStringLiteral("previousPage")
                       : link.kind == PageLinkKind::Next   ? QStringLiteral("nextPage")
                                                           : QStringLiteral("openPage%1").arg(int(link.target));
        auto *button = named(new QPushButton(link.caption, this), name + nameSuffix, link.caption);
        const Page target = link.target;
        // context is captured by reference, so it must outlive the row. A context without showPage
        // makes the click do nothing.
        connect(button, &QPushButton::clicked, this, [&context, target] {
            if (context.showPage)
                context.showPage(target);
        });
        layout->addWidget(button);
        buttons_ << button;
    }
    // Without a Next button at the end, a trailing stretch keeps the buttons to the left.
    if (links.isEmpty() || links.constLast().kind != PageLinkKind::Next)
        layout->addStretch();
}

void PageLinkRow::refresh(const Configuration &config)
{
    const QList<PageLink> links = pageLinks(config, page_);
    for (int i = 0; i < buttons_.size() && i < links.size(); ++i)
        buttons_.at(i)->setEnabled(links.at(i).enabled);
}

void CommitLineEdit::setNumericField(NumericField field)
{
    setValidator(new GridTextValidator([field](const QString &text) { return checkNumericText(field, text); }, this));
    const int maxLength = numericFieldRule(field).maxLength;
    // A rule with maxLength 0 or less leaves QLineEdit's own length limit in place.
    if (maxLength > 0)
        setMaxLength(maxLength);
}

void CommitLineEdit::commitTyped()
{
    if (isReadOnly() || !isModified())
        return;
    // The flag is cleared before emitting, so a second call before the next edit reports nothing.
    setModified(false);
    Q_EMIT committed(text());
}

void CommitLineEdit::showValue(const QString &text)
{
    // A text already shown is not set again, and unreported typing in the focused field is kept.
    if (this->text() == text || (hasFocus() && isModified()))
        return;
    setText(text);
}

void CommitLineEdit::focusOutEvent(QFocusEvent *event)
{
    // The base class handles the focus loss first; then any typed text is reported.
    QLineEdit::focusOutEvent(event);
    commitTyped();
}

void CommitLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        commitTyped();
        // Accepted and not passed to QLineEdit, so Enter only commits and travels no further.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

OneWhenEmptySpinBox::OneWhenEmptySpinBox(int maximum, QWidget *parent)
    : QSpinBox(parent)
{
    setRange(1, maximum);
    // Without keyboard tracking, valueChanged comes only when typing ends or on a step, not on
    // each keystroke.
    setKeyboardTracking(false);
}

void OneWhenEmptySpinBox::commitTyped()
{
    if (!lineEdit()->isModified())
        return;
    lineEdit()->setModified(false);
    // interpretText makes the spin box take the typed text as its value.
    interpretText();
}

void OneWhenEmptySpinBox::showValue(int value)
{
    if (hasFocus() && lineEdit()->isModified())
        return;
    // Signals are blocked, so showing the model's value emits no valueChanged.
    const QSignalBlocker blocker(this);
    // Out of range in the model (0 from an odd file) the field shows the
    // nearest value; only a change by the installer writes it.
    setValue(value);
    // Marking the text unmodified keeps commitTyped from taking in a shown value as if it were
    // typed.
    lineEdit()->setModified(false);
}

QValidator::State OneWhenEmptySpinBox::validate(QString &text, int &pos) const
{
    // Empty and 0 stay while typing; leaving the field makes them 1.
    if (text.isEmpty() || text == QLatin1String("0"))
        return QValidator::Intermediate;
    return QSpinBox::validate(text, pos);
}

void OneWhenEmptySpinBox::fixup(QString &input) const
{
    bool ok = false;
    const int value = input.toInt(&ok);
    // Example: "0" parses to 0, which is below the minimum 1, and becomes "1". An empty text fails
    // to parse and also becomes "1".
    if (!ok || value < minimum())
        input = QStringLiteral("1");
}
