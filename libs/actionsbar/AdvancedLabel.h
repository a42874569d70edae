#pragma once

#include "actionsbar/JuxActionsBarGlobal.h"

#include <QWidget>

// The chevron that folds and unfolds a layer's overflow items: pointing right while folded, left
// while open. A press reports a click.
class JUXACTIONSBAR_EXPORT AdvancedLabel : public QWidget
{
    Q_OBJECT
public:
    AdvancedLabel(QWidget* parent, double ratio);

    bool isOpen() const { return mOpen; }
    void setOpen(bool open) { mOpen = open; }
    double pixelRatio() const { return mRatio; }
    // The chevron's three points for the current size and state.
    QPolygon chevron() const;
    double penWidth() const { return 1.5 * mRatio; }

signals:
    void sigAdvancedLabelClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double mRatio = 1.0;
    bool mOpen = false;
};
