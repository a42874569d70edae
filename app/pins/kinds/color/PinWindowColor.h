#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

#include <QColor>

class QGraphicsColorItem;

// The pin of one colour found in copied text ("Color"): a swatch with the colour written out
// and copy entries for seven notations.
class PinWindowColor : public PinWindow
{
    Q_OBJECT
public:
    PinWindowColor(const QString& html, const QString& text, const QColor& color);
    ~PinWindowColor() override;

    static PinWindowKind makeKind();
    static PinWindowColor* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);
    // A CSS colour, else a list of three or four integers 0-255 separated by commas; an
    // invalid colour for anything else.
    static QColor parseColorText(const QString& text);
    static QColor parseColorList(const QString& text);

    QString kindName() const override { return QStringLiteral("Color"); }
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;
    QGraphicsColorItem* colorItem() const { return mColorItem; }

protected:
    void addKindMenuItems(QMenu* menu) override;

private:
    PinWindowColor() = default;
    void createColorItem();

    QGraphicsColorItem* mColorItem = nullptr;
};
