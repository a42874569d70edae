#include "colorpalette/JuxColorDeleteButton.h"

#include "colorpalette/ColorDragData.h"
#include "colorpalette/JuxColorPalette.h"

#include <QDragEnterEvent>
#include <QMimeData>

JuxColorDeleteButton::JuxColorDeleteButton(JuxColorPalette* palette) : QPushButton(palette), mPalette(palette)
{
    setProperty("SmallIconFont", "1");
    setStyleSheet(QStringLiteral("QPushButton{color: red;}"));
    setText(QString(QChar(0xEAFB)));
    // Drawn as a glyph: a screen reader says what it is.
    setAccessibleName(tr("Delete color"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setAcceptDrops(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (mPalette) {
            mPalette->deleteColor(-1);
        }
    });
}

void JuxColorDeleteButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (ColorDragData::indexFromSamePalette(event->mimeData(), mPalette) >= 0) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void JuxColorDeleteButton::dropEvent(QDropEvent* event)
{
    const int index = ColorDragData::indexFromSamePalette(event->mimeData(), mPalette);
    if (index < 0) {
        event->ignore();
        return;
    }
    mPalette->deleteColor(index);
    event->acceptProposedAction();
}
