#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QList>
#include <QListWidget>

class FormulaListItem;
class JuxFormulaRender;

// The formula window's list: row 0 for all formulas (index -1), then one card per formula (row r
// shows formula r - 1). The renderers belong to the window; rows only point at them.
class JUXFORMULAREC_EXPORT JuxFormulaListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit JuxFormulaListWidget(QWidget* parent = nullptr);

    void setPixelRatio(double ratio) { mPixelRatio = ratio; }
    double pixelRatio() const { return mPixelRatio; }
    void setFormulas(const QList<JuxFormulaRender*>& renderers);
    void removeFormulaAt(int index);
    void selectFormula(int index);
    void refreshFormulaRow(JuxFormulaRender* renderer);
    FormulaListItem* rowWidget(int row) const;

signals:
    void formulaItemClicked(int index);
    void deleteFormulaRequested(int index);
    void currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void appendRow(FormulaListItem* widget);
    int indexOfWidget(const FormulaListItem* widget) const;

    QList<JuxFormulaRender*> mRenderers;
    double mPixelRatio = 1.0;
};
