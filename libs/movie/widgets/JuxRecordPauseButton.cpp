#include "movie/widgets/JuxRecordPauseButton.h"

namespace {
const QString kPauseGlyph = QString(QChar(0xE622));
const QString kContinueGlyph = QString(QChar(0xE624));
} // namespace

JuxRecordPauseButton::JuxRecordPauseButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("JuxRecordPauseButton"));
    setText(kPauseGlyph);
    setFlat(true);
    connect(this, &QPushButton::clicked, this, &JuxRecordPauseButton::onClicked);
}

bool JuxRecordPauseButton::isPause() const
{
    return text() != kPauseGlyph;
}

void JuxRecordPauseButton::setPause(bool pause)
{
    if (pause != isPause()) {
        setText(pause ? kContinueGlyph : kPauseGlyph);
    }
}

void JuxRecordPauseButton::onClicked()
{
    setPause(text() == kPauseGlyph);
    emit sigPauseStateChanged(isPause());
}
