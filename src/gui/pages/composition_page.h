#pragma once

// Pages "Состав прибора" (Page::Composition) and "Состав прибора 2"
// (Page::CompositionArming): a group of address boxes per module kind; on the
// second also the frequency letter and
// network number of each ГН-4.2 and the reader's type. Every box goes
// through the composition editor, so the cascades and the tree follow.

#include "pages/composition_widgets.h"

#include <array>

class QComboBox;

class CompositionPage : public PageWidget
{
    Q_OBJECT

public:
    CompositionPage(Page page, PageContext &context, QWidget *parent = nullptr);

    void refresh() override;

private:
    void buildRadioExpanderSettings(QGroupBox *panel, ModuleBoxGroup *group);
    void setNetwork(int expander, const QString &text);

    QList<ModuleBoxGroup *> groups_;
    PageLinkRow *links_ = nullptr;
    std::array<QComboBox *, RadioExpanderCount> letters_{};
    std::array<CommitLineEdit *, RadioExpanderCount> networks_{};
    QComboBox *readerType_ = nullptr;
};
