#pragma once

// A page that shows only its name.

#include "pages/page_widget.h"

class PlaceholderPage : public PageWidget
{
    Q_OBJECT

public:
    PlaceholderPage(Page page, PageContext &context, QWidget *parent = nullptr);
};
