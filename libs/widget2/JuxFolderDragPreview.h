#pragma once

#include "widget2/BaseWidget.h"

namespace JuxWidget2 {

// The small floating window that follows the cursor while a folder is dragged inside a folder
// tree: the folder's glyph and name on an accent pill. It is a tool-tip window that lets every
// input through and never takes the focus.
class JUXWIDGET2_EXPORT JuxFolderDragPreview : public BaseWidget
{
    Q_OBJECT
public:
    explicit JuxFolderDragPreview(QWidget* parent = nullptr);

    void setContent(const QString& text, QChar glyph);
    // Places the preview below and right of the cursor and shows it.
    void moveToCursor(const QPoint& globalPos);
    QString text() const { return mText; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void onPixelRatioChanged() override;

private:
    void placeAtAnchor();

    QString mText;
    QChar mGlyph;
    QPoint mAnchor;
};

} // namespace JuxWidget2
