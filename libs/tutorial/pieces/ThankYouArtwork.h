#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QSvgRenderer>

namespace JuxTutorial {

// The tilted "Thank you" emblem of the closing page: themed corner brackets around the pin glyph
// and the words.
class VELMOTUTORIAL_EXPORT ThankYouArtwork : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit ThankYouArtwork(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void onThemeChanged() override;

private:
    QFont emblemFont() const;
    double emblemWidth() const;

    QSvgRenderer m_renderer;
};

} // namespace JuxTutorial
