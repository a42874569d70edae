#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

namespace JuxWidget2 {
class PushButton;
}

namespace JuxTutorial {

class ThankYouArtwork;

// The last page of the tour: the "Thank you" emblem beside title and description, a welcome
// line, and the two ways out. The card fades in briefly on show. It only emits signals.
class VELMOTUTORIAL_EXPORT ClosingPage : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    explicit ClosingPage(QWidget* parent = nullptr);

signals:
    void sigStartRequested();
    void sigLearnMoreRequested();
    void sigSizeHintChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void retranslate();
    void updateMetrics();
    void updateContentSize();

    JuxWidget2::BaseWidget* card;
    JuxWidget2::BaseWidget* header;
    ThankYouArtwork* artwork;
    QLabel* titleLabel;
    QLabel* descriptionLabel;
    QLabel* welcomeLabel;
    JuxWidget2::PushButton* startButton;
    JuxWidget2::PushButton* learnMoreButton;
    QVBoxLayout* pageLayout;
    QVBoxLayout* cardLayout;
    QHBoxLayout* headerLayout;
    QVBoxLayout* textLayout;
    QGraphicsOpacityEffect* opacityEffect;
    QPropertyAnimation* revealAnimation;
};

} // namespace JuxTutorial
