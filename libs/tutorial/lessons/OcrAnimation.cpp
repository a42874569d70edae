#include "tutorial/lessons/OcrAnimation.h"

#include "tutorial/pieces/PhraseImage.h"
#include "tutorial/pieces/RecognizedText.h"
#include "tutorial/pieces/ResultWindow.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The selected share of the text for a stage: stages 0, 1, 2, 3 give 0, 0.03, 0.75, 1.
double selectedShare(double stage)
{
    if (stage < 1) {
        return stage * 0.03;
    }
    if (stage < 2) {
        return (stage - 1) * 0.72 + 0.03;
    }
    return (stage - 2) * 0.25 + 0.75;
}

} // namespace

OcrAnimation::OcrAnimation(QWidget* parent) : OcrAnimation(new PhraseImage, new RecognizedText, parent) {}

OcrAnimation::OcrAnimation(PhraseImage* source, RecognizedText* result, QWidget* parent)
    : RecognitionAnimation(source, result, QChar(0xE9CE), {QPointF(82, 124), QPointF(82, 124)}, parent),
      m_phrase(source), m_text(result)
{
    m_customPhrase = false;
    retranslate();
    initializeRecognition(stepTitles(), {0, 1500, 2120, 4460});
}

QString OcrAnimation::phrase() const
{
    return m_phrase->phrase();
}

void OcrAnimation::setPhrase(const QString& phrase)
{
    m_customPhrase = true;
    if (phrase == m_phrase->phrase()) {
        return;
    }
    m_phrase->setPhrase(phrase);
    m_text->setText(phrase);
    refreshScene();
    emit sigPhraseChanged(phrase);
}

QStringList OcrAnimation::stepTitles()
{
    return {QCoreApplication::translate("OcrAnimation", "OCR"), QCoreApplication::translate("OcrAnimation", "Extract"),
            QCoreApplication::translate("OcrAnimation", "Select"), QCoreApplication::translate("OcrAnimation", "Done")};
}

void OcrAnimation::retranslate()
{
    setAccessibleName(tr("Text recognition"));
    setResultTitle(tr("Recognized text"));
    setStepNames(stepTitles());
    if (!m_customPhrase) {
        setPhrase(tr("Small moments become\nlasting memories."));
        m_customPhrase = false;
    }
}

void OcrAnimation::updateResult(double stage, double emphasis)
{
    m_text->setSelection(selectedShare(stage), emphasis);
    const QPointF origin = resultWindow()->contentOrigin();
    const double shares[] = {0, 0.03, 0.75, 1};
    for (int i = 0; i < 4; ++i) {
        setResultPointerAnchor(i + 2, origin + m_text->selectionHandle(shares[i]));
    }
}

QPointF OcrAnimation::resultSelectionAnchor() const
{
    return resultWindow()->contentOrigin() + m_text->selectionHandle();
}

void OcrAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    RecognitionAnimation::changeEvent(event);
}
