#include "movie/widgets/JuxRecordButton.h"

namespace {
const QString kStartGlyph = QString(QChar(0xE62F));
const QString kStopGlyph = QString(QChar(0xE692));
} // namespace

JuxRecordButton::JuxRecordButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("PlayPauseButton"));
    setText(kStartGlyph);
    // The glyphs are private-use characters: assistive tools get the words.
    setAccessibleName(tr("Record"));
    setFlat(true);
    connect(this, &QPushButton::clicked, this, &JuxRecordButton::onClicked);
}

bool JuxRecordButton::isRecording() const
{
    return text() != kStartGlyph;
}

void JuxRecordButton::setRecording(bool recording)
{
    if (recording != isRecording()) {
        setText(recording ? kStopGlyph : kStartGlyph);
        setAccessibleName(recording ? tr("Stop") : tr("Record"));
    }
}

void JuxRecordButton::onClicked()
{
    const bool recording = text() == kStartGlyph;
    setRecording(recording);
    emit sigRecordStateChanged(recording);
}
