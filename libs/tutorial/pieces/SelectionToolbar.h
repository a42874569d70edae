#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The small tool bar under a capture selection: one highlighted action button with its glyph,
// and either a text label or two muted end glyphs.
class VELMOTUTORIAL_EXPORT SelectionToolbar : public SceneGraphic
{
    Q_OBJECT
public:
    explicit SelectionToolbar(QChar action, QWidget* parent = nullptr);

    QString label() const;
    void setLabel(const QString& label);
    QChar action() const;
    void setAction(QChar action);
    bool isCompact() const;
    void setCompact(bool compact);
    // Press highlight strength 0..1.
    void setPressed(double pressed);
    double pressed() const;
    QPointF actionCenter() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    QChar m_action;
    QString m_label;
    double m_pressed = 0.0;
    bool m_compact = false;
};
