#include "movie/widgets/ProgressCtrlWidget.h"

#include "movie/widgets/FloatPlaneProgressCtrl.h"
#include "movie/widgets/IconGlyphLabel.h"

ProgressCtrlWidget::ProgressCtrlWidget(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("ProgressCtrlWidget"));
    useIconFont(this);
    setText(QString(QChar(0xE6A1)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Progress bar"));
    mPanel = new FloatPlaneProgressCtrl(this);
    setPanel(mPanel);
}

ProgressCtrlWidget::~ProgressCtrlWidget()
{
    // Attaching moves the panel to the label's window, so the label frees it itself.
    delete mPanel;
}

FloatPlaneProgressCtrl* ProgressCtrlWidget::progressPanel() const
{
    return mPanel;
}
