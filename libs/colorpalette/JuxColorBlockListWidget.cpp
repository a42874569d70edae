#include "colorpalette/JuxColorBlockListWidget.h"

#include "colorpalette/JuxColorBlock.h"
#include "colorpalette/JuxColorPalette.h"

JuxColorBlockListWidget::JuxColorBlockListWidget(int shape, int blockSize, const QString& paletteString,
                                                 int layout, QWidget* parent)
    : QWidget(parent), mBlockSize(blockSize), mLayout(layout), mShape(shape)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedHeight(blockSize);
    setColors(JuxColorPalette::parsePaletteString(paletteString));
}

void JuxColorBlockListWidget::setColors(const QList<QColor>& colors)
{
    while (mBlocks.size() > colors.size()) {
        JuxColorBlock* last = mBlocks.takeLast();
        last->hide();
        last->deleteLater();
    }
    for (int i = mBlocks.size(); i < colors.size(); ++i) {
        auto* block = new JuxColorBlock(i, colors.at(i), mShape, this);
        mBlocks << block;
        block->show();
    }
    if (colors.isEmpty()) {
        setFixedWidth(1);
        return;
    }
    for (int i = 0; i < colors.size(); ++i) {
        mBlocks.at(i)->setColor(colors.at(i));
    }
    applyLayout();
}

void JuxColorBlockListWidget::appendColor(const QColor& color)
{
    QList<QColor> list = colors();
    list << color;
    setColors(list);
}

void JuxColorBlockListWidget::removeColor(int index)
{
    if (index < 0 || index >= mBlocks.size()) {
        return;
    }
    QList<QColor> list = colors();
    list.removeAt(index);
    setColors(list);
}

JuxColorBlock* JuxColorBlockListWidget::block(int index) const
{
    return index >= 0 && index < mBlocks.size() ? mBlocks.at(index) : nullptr;
}

QList<QColor> JuxColorBlockListWidget::colors() const
{
    QList<QColor> list;
    for (JuxColorBlock* b : mBlocks) {
        list << b->color();
    }
    return list;
}

QString JuxColorBlockListWidget::paletteString() const
{
    return JuxColorPalette::toPaletteString(colors());
}

void JuxColorBlockListWidget::setLayoutValue(int layout)
{
    mLayout = layout;
    if (!mBlocks.isEmpty()) {
        applyLayout();
    }
}

bool JuxColorBlockListWidget::isTwoRows() const
{
    return (mLayout == 0 && mBlocks.size() > 7) || (mLayout != 0 && mLayout != 1);
}

void JuxColorBlockListWidget::applyLayout()
{
    const int n = mBlocks.size();
    const int s = mBlockSize;
    if (isTwoRows()) {
        const int half = s / 2;
        for (int i = 0; i < n; ++i) {
            mBlocks.at(i)->setBlockSize(half);
            mBlocks.at(i)->move(half * (i / 2), i % 2 == 0 ? 0 : half);
        }
        setFixedWidth(half * ((n + 1) / 2));
    } else {
        for (int i = 0; i < n; ++i) {
            mBlocks.at(i)->setBlockSize(s);
            mBlocks.at(i)->move(i * s, 0);
        }
        setFixedWidth(n * s);
    }
}
