#include "movie/widgets/PlayPauseButton.h"

#include "platform/kits/VelmoIcon.h"

PlayPauseButton::PlayPauseButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("PlayPauseButton"));
    setText(QString(QChar(kPausedGlyph)));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // The glyphs exist only in the icon font; a window's own font settings may still replace it.
    if (VelmoIcon::ensureFontLoaded()) {
        QFont glyphs = font();
        glyphs.setFamily(VelmoIcon::fontFamily());
        setFont(glyphs);
    }
    connect(this, &QPushButton::clicked, this, &PlayPauseButton::onClicked);
}

bool PlayPauseButton::isPlay() const
{
    return text() == QString(QChar(kPlayingGlyph));
}

void PlayPauseButton::setPlay(bool play)
{
    const QString glyph(QChar(play ? kPlayingGlyph : kPausedGlyph));
    if (text() != glyph) {
        setText(glyph);
    }
}

void PlayPauseButton::onClicked()
{
    setPlay(!isPlay());
    emit sigPlay(isPlay());
}
