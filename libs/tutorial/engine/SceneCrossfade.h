#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QPixmap>

// A passive overlay that shows the second of two still frames over the first at the progress's
// opacity; its owner places, shows and drives it. Hidden until then and after clear().
class VELMOTUTORIAL_EXPORT SceneCrossfade : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit SceneCrossfade(QWidget* parent = nullptr);

    // Stores both frames; neither repaints nor shows.
    void setFrames(const QPixmap& first, const QPixmap& second);
    // Stored as given, not clamped.
    void setProgress(double progress);
    double progress() const;
    void clear();
    bool hasFrames() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_first;
    QPixmap m_second;
    double m_progress = 0.0;
};
