#include "movie/widgets/CursorCtrlWidget.h"

#include "movie/widgets/FloatPlaneCursorCtrl.h"
#include "movie/widgets/IconGlyphLabel.h"

CursorCtrlWidget::CursorCtrlWidget(bool showClickOptions, bool hasMouseTrack, QWidget* parent)
    : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("CursorCtrlWidget"));
    useIconFont(this);
    setText(QString(QChar(0xE64C)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Pointer"));
    mPanel = new FloatPlaneCursorCtrl(showClickOptions, hasMouseTrack, this);
    setPanel(mPanel);
}

CursorCtrlWidget::~CursorCtrlWidget()
{
    // The panel has no Qt parent of its own choosing: it goes with its label.
    delete mPanel;
}

FloatPlaneCursorCtrl* CursorCtrlWidget::cursorPanel() const
{
    return mPanel;
}
