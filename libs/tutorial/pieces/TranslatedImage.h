#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// The result of translating an image's text: a language bar, the image card whose phrase is
// detected, masked and replaced by its translation, and a status bar with the step name and a
// copy button. One stage value from 0 to 3 runs the whole replacement.
class VELMOTUTORIAL_EXPORT TranslatedImage : public SceneGraphic
{
    Q_OBJECT
public:
    explicit TranslatedImage(QWidget* parent = nullptr);

    // Always re-measures, even for the texts already shown.
    void setText(const QString& source, const QString& translated);
    void setTargetLanguageName(const QString& name);
    // The stored name, or "English" when none is set.
    QString targetLanguageName() const;
    void setStage(double stage);
    double stage() const;
    // The name of the step the stage shows.
    QString stepName() const;
    QPointF copyCenter() const;

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    double barHeight() const;
    double phraseHeight() const;
    void paintLanguageBar(QPainter& painter, double w, double bh);
    void paintPhrase(QPainter& painter, const QRectF& phrase);
    void paintStatusBar(QPainter& painter, double w, double h, double bh);

    QString m_sourceText;
    QString m_translatedText;
    QString m_targetLanguage;
    double m_stage = 0.0;
};
