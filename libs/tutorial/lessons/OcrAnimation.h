#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/RecognitionAnimation.h"

class PhraseImage;
class RecognizedText;

// The text recognition lesson: a phrase is captured and recognised, and the recognised text is
// selected by dragging and copied. The phrase follows the language until a caller sets one.
class VELMOTUTORIAL_EXPORT OcrAnimation : public RecognitionAnimation
{
    Q_OBJECT
    Q_PROPERTY(QString phrase READ phrase WRITE setPhrase NOTIFY sigPhraseChanged)
public:
    explicit OcrAnimation(QWidget* parent = nullptr);

    QString phrase() const;
    void setPhrase(const QString& phrase);

signals:
    void sigPhraseChanged(QString phrase);

protected:
    void changeEvent(QEvent* event) override;
    void updateResult(double stage, double emphasis) override;
    QPointF resultSelectionAnchor() const override;

private:
    OcrAnimation(PhraseImage* source, RecognizedText* result, QWidget* parent);
    void retranslate();
    static QStringList stepTitles();

    PhraseImage* m_phrase;
    RecognizedText* m_text;
    bool m_customPhrase = false;
};
