#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/lessons/RecognitionAnimation.h"

class PhraseImage;
class TranslatedImage;

// The image translation lesson: a phrase in another language than the user's is captured and
// shown translated into the user's language, which follows the application's "AppLanguage".
class VELMOTUTORIAL_EXPORT TranslationAnimation : public RecognitionAnimation
{
    Q_OBJECT
public:
    explicit TranslationAnimation(QWidget* parent = nullptr);

    // Fixes the texts: later language changes keep them.
    void setText(const QString& source, const QString& translated);
    QString sourceText() const;
    QString translatedText() const;

signals:
    void sigTextChanged(QString source, QString translated);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateResult(double stage, double emphasis) override;
    QPointF resultPosition() const override;
    QPointF resultCopyCenter() const override;

private:
    TranslationAnimation(PhraseImage* source, TranslatedImage* result, QWidget* parent);
    void retranslate();
    void applyTexts(const QString& source, const QString& translated);
    static QStringList stepTitles();
    static const QString& japaneseSample();

    PhraseImage* m_phrase;
    TranslatedImage* m_image;
    QString m_source;
    QString m_translated;
    bool m_customText = false;
};
