#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "tutorial/engine/SceneGraphic.h"

// A stylised photograph with a phrase on a card in its middle, inside the accent capture frame:
// the picture whose text the recognition and translation lessons read.
class VELMOTUTORIAL_EXPORT PhraseImage : public SceneGraphic
{
    Q_OBJECT
public:
    explicit PhraseImage(QWidget* parent = nullptr);
    ~PhraseImage() override;

    QString phrase() const;
    // "\n" starts a new line.
    void setPhrase(const QString& phrase);

    QSizeF logicalSize() const override;

protected:
    void paintGraphic(QPainter& painter) override;

private:
    QSizeF textSize() const;
    double linePitch() const;

    QString m_phrase;
};
