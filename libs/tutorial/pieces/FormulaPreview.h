#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// A formula in the formula lesson: as the source, a page with the formula printed in it inside
// the capture frame; as the result, the rendered formula above its LaTeX code, with a highlight
// over the code while it is being copied.
class VELMOTUTORIAL_EXPORT FormulaPreview : public SceneGraphic
{
    Q_OBJECT
public:
    explicit FormulaPreview(bool source, QWidget* parent = nullptr);
    ~FormulaPreview() override;

    bool isSource() const;
    QString expression() const;
    QString latex() const;
    // Both texts change the width; an unchanged pair does nothing.
    void setFormula(const QString& expression, const QString& latex);
    double highlight() const;
    void setHighlight(double highlight);

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    void paintResult(QPainter& painter, const QSizeF& size);

    const bool m_source;
    QString m_expression;
    QString m_latex;
    double m_highlight = 0.0;
};
