#pragma once

// Controls the composition, general and radio pages share: named controls,
// a group of module boxes, the row of page-link buttons, a field that
// commits when it loses focus and a spin box that turns an empty or zero
// text into "1".

#include "editors/composition_pages.h"
#include "model/numeric_key_filter.h"
#include "named_widget.h"
#include "pages/page_widget.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>

class QCheckBox;
class QPushButton;

// Object names of a kind's controls: "gn2", "gn13", "radioDetector"...
QString moduleKindKey(ModuleKind kind);
// The object name of one module box: key + "Box" + address ("gn2Box5"); the
// two single boxes have no address ("gn13Box", "readerBox").
QString moduleBoxName(ModuleKind kind, int address);

// Boxes in columns of `rows`, from CheckBoxViews; a click reports the box
// (1-based) and the state it now shows. Setting the boxes never reports.
class CheckBoxColumns : public QWidget
{
    Q_OBJECT

public:
    CheckBoxColumns(const QStringList &objectNames, const QStringList &accessibleNames, int rows,
                    QWidget *parent = nullptr);
    void setBoxes(const CheckBoxViews &views);
    QCheckBox *box(int number) const { return boxes_.at(number - 1); }
    int count() const { return int(boxes_.size()); }

Q_SIGNALS:
    void clicked(int number, bool checked);

private:
    QList<QCheckBox *> boxes_;
};

// The boxes of one module kind under its group caption.
class ModuleBoxGroup : public QGroupBox
{
    Q_OBJECT

public:
    ModuleBoxGroup(ModuleKind kind, int rows, QWidget *parent = nullptr);
    ModuleKind kind() const { return kind_; }
    void refresh(const Configuration &config);
    QCheckBox *box(int address) const { return boxes_->box(address); }

Q_SIGNALS:
    void clicked(ModuleKind kind, int address, bool checked);

private:
    ModuleKind kind_;
    CheckBoxColumns *boxes_;
};

// The page's link buttons ("<--- Предыдущая страница", "Извещатели", ...)
// in one row; each shows its page. The buttons are named "previousPage",
// "nextPage" and "openPageN", followed by `nameSuffix` (the ГН-12 pages
// name theirs "previousPageButton" and "nextPageButton").
class PageLinkRow : public QWidget
{
    Q_OBJECT

public:
    PageLinkRow(Page page, PageContext &context, QWidget *parent = nullptr, const QString &nameSuffix = {});
    void refresh(const Configuration &config);

private:
    Page page_;
    QList<QPushButton *> buttons_;
};

// A line edit that reports its text when it loses focus or on Enter, even a
// text its validator holds unfinished (an empty number field), so the page
// can fix it up ("1", a padded identifier); only a text the installer
// changed is reported, never a mere visit.
class CommitLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;
    // Digits as the numeric field takes them, wherever typed or pasted.
    void setNumericField(NumericField field);
    // Reports a text typed and not yet reported (the window saves or leaves
    // the page while the field is still being typed in).
    void commitTyped();
    // Shows the model's value; a text being typed is kept until reported.
    void showValue(const QString &text);

Q_SIGNALS:
    void committed(const QString &text);

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A spin box whose field, left empty or at 0, becomes 1; it reports a value
// only when the installer leaves it, presses Enter or steps.
class OneWhenEmptySpinBox : public QSpinBox
{
    Q_OBJECT

public:
    OneWhenEmptySpinBox(int maximum, QWidget *parent = nullptr);
    // Takes in a number typed and not yet left, as leaving the field would.
    void commitTyped();
    // Shows the model's value without reporting it; a number being typed is
    // kept until taken in.
    void showValue(int value);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &input) const override;
};
