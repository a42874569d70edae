#include "movie/widgets/KeyboardCtrlWidget.h"

#include "movie/widgets/FloatPlaneKeyboardCtrl.h"
#include "movie/widgets/IconGlyphLabel.h"

KeyboardCtrlWidget::KeyboardCtrlWidget(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("KeyboardCtrlWidget"));
    useIconFont(this);
    setText(QString(QChar(0xE65B)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Keys"));
    mPanel = new FloatPlaneKeyboardCtrl(this);
    setPanel(mPanel);
}

KeyboardCtrlWidget::~KeyboardCtrlWidget()
{
    // Attaching moves the panel to the label's window, so the label frees it itself.
    delete mPanel;
}

FloatPlaneKeyboardCtrl* KeyboardCtrlWidget::keyboardPanel() const
{
    return mPanel;
}
