#pragma once

#include "colorpalette/JuxColorPalette.h"
#include "colorpalette/JuxColorPaletteGlobal.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

class JuxColorBlock;

// The ordered blocks of a palette, in one row or two (columns filled top then bottom).
class JUXCOLORPALETTE_EXPORT JuxColorBlockListWidget : public QWidget
{
    Q_OBJECT
public:
    JuxColorBlockListWidget(int shape, int blockSize, const QString& paletteString, int layout,
                            QWidget* parent = nullptr);

    void setColors(const QList<QColor>& colors);
    void appendColor(const QColor& color);
    void removeColor(int index);
    JuxColorBlock* block(int index) const;
    int count() const { return mBlocks.size(); }
    QList<QColor> colors() const;
    QString paletteString() const;
    void setLayoutValue(int layout);
    bool isTwoRows() const;

    // The palette the blocks act on (also when the list sits in a folded panel).
    JuxColorPalette* palette() const { return mPalette; }
    void setPalette(JuxColorPalette* palette) { mPalette = palette; }

private:
    void applyLayout();

    QList<JuxColorBlock*> mBlocks;
    int mBlockSize;
    int mLayout;
    int mShape;
    QPointer<JuxColorPalette> mPalette;
};
