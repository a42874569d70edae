#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The text that recognition found, on a panel, with a selection bar that grows over its
// characters line by line and a caret at the selection end.
class VELMOTUTORIAL_EXPORT RecognizedText : public SceneGraphic
{
    Q_OBJECT
public:
    explicit RecognizedText(QWidget* parent = nullptr);
    ~RecognizedText() override;

    QString text() const;
    void setText(const QString& text);
    // Progress is the selected share of the text's characters (line breaks count as one).
    void setSelection(double progress, double caretOpacity);
    // The top of the line just after the last selected character, in design units.
    QPointF selectionEnd(double progress) const;
    QPointF selectionEnd() const;
    // Where a dragging pointer holds the selection: right of its end, at the bar's middle.
    QPointF selectionHandle(double progress) const;
    QPointF selectionHandle() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    double linePitch() const;

    QString m_text;
    double m_selectionProgress = 0.0;
    double m_caretOpacity = 0.0;
};
