// The flow layout: items side by side while the width lasts, then on further lines, a nested
// layout kept whole on one line, and the height it needs for each width.
#include "widget/JuxFlowLayout.h"

#include <QHBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QWidget* fixedBox(QWidget* parent, QSize size)
{
    auto* box = new QWidget(parent);
    box->setFixedSize(size);
    return box;
}

TEST(FlowLayout, ItemsWrapOntoNewLinesWhereTheWidthRunsOut)
{
    QWidget host;
    auto* flow = new JuxFlowLayout(&host, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    QWidget* a = fixedBox(&host, QSize(100, 20));
    QWidget* b = fixedBox(&host, QSize(100, 30));
    QWidget* c = fixedBox(&host, QSize(100, 20));
    for (QWidget* w : {a, b, c}) {
        flow->addWidget(w);
    }
    // Everything on one line is what it would like; the widest item is the least it needs.
    EXPECT_EQ(flow->sizeHint(), QSize(320, 30));
    EXPECT_EQ(flow->minimumSize(), QSize(100, 30));

    const struct
    {
        int width;
        int height;
        QList<QPoint> places;
    } cases[] = {
        {320, 30, {{0, 5}, {110, 0}, {220, 5}}}, // one line, centred on its tallest item
        {250, 60, {{0, 5}, {110, 0}, {0, 40}}},  // the third goes down
        {100, 90, {{0, 0}, {0, 30}, {0, 70}}},   // one a line
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.width);
        EXPECT_EQ(flow->heightForWidth(cs.width), cs.height);
        flow->setGeometry(QRect(0, 0, cs.width, cs.height));
        EXPECT_EQ((QList<QPoint>{a->pos(), b->pos(), c->pos()}), cs.places);
    }
}

TEST(FlowLayout, ANestedLayoutStaysOnOneLineAndHiddenItemsTakeNoPlace)
{
    QWidget host;
    auto* flow = new JuxFlowLayout(&host, 10);
    flow->setContentsMargins(0, 0, 0, 0);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(4);
    pair->setContentsMargins(0, 0, 0, 0);
    QWidget* name = fixedBox(&host, QSize(60, 20));
    QWidget* field = fixedBox(&host, QSize(80, 20));
    pair->addWidget(name);
    pair->addWidget(field);
    QWidget* hidden = fixedBox(&host, QSize(500, 20));
    hidden->hide();
    QWidget* button = fixedBox(&host, QSize(90, 20));
    flow->addWidget(hidden);
    flow->addItem(pair);
    flow->addWidget(button);
    flow->setGeometry(QRect(0, 0, 200, flow->heightForWidth(200)));
    // The pair is 144 wide: the button does not fit beside it and goes below.
    EXPECT_EQ(name->pos(), QPoint(0, 0));
    EXPECT_EQ(field->pos(), QPoint(64, 0));
    EXPECT_EQ(button->pos(), QPoint(0, 30));
    EXPECT_EQ(flow->heightForWidth(200), 50);
    EXPECT_EQ(flow->heightForWidth(300), 20);
}

} // namespace
