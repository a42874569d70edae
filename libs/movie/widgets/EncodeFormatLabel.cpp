#include "movie/widgets/EncodeFormatLabel.h"

#include "movie/config/JuxMovieConfig.h"
#include "movie/widgets/FloatPlaneEncodeFormat.h"
#include "movie/widgets/IconGlyphLabel.h"

EncodeFormatLabel::EncodeFormatLabel(QWidget* parent) : LabelWidthFloatPanel(parent)
{
    setObjectName(QStringLiteral("EncodeFormatLabel"));
    useIconFont(this);
    setAccessibleName(tr("Export format"));
    updateFormatIcon();
    mPanel = new FloatPlaneEncodeFormat(this);
    setPanel(mPanel);
}

EncodeFormatLabel::~EncodeFormatLabel()
{
    // Attaching moves the panel to the label's window, so the label frees it itself.
    delete mPanel;
}

void EncodeFormatLabel::updateFormatIcon()
{
    ushort glyph = 0;
    switch (gJuxMovieConfig.playback.encodeFormat) {
    case 0:
        glyph = 0xE64E;
        break;
    case 1:
        glyph = 0xE64F;
        break;
    case 3:
        glyph = 0xE64D;
        break;
    default: // APNG has no glyph of its own
        break;
    }
    setText(QString(QChar(glyph)));
}

FloatPlaneEncodeFormat* EncodeFormatLabel::formatPanel() const
{
    return mPanel;
}
