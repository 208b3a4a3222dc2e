#pragma once

// Page "Текстовое описание раздело/зон": the texts of the 32 partitions and
// of the 80 zones, typed in place. A text is stored padded to 16 characters
// when its cell is left, and an open cell is committed before the
// configuration is written into the image, so a save never loses it.

#include "pages/page_widget.h"

#include "editors/text_editor.h"

class GridTableView;

class TextsPage : public PageWidget
{
    Q_OBJECT

public:
    TextsPage(PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void hideEditors() override;

private:
    GridTableView *makeGrid(TextTarget target);

    GridTableView *partitions_ = nullptr;
    GridTableView *zones_ = nullptr;
};
