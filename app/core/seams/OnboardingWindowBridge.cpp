#include "core/seams/OnboardingWindowBridge.h"

#include "tutorial/OnboardingWindow.h"
#include "tutorial/ShortcutHint.h"
#include "widget2/ShortcutInput.h"

#include <QEvent>

using JuxTutorial::OnboardingWindow;

OnboardingWindowBridge::OnboardingWindowBridge(QWidget* parent)
    : OnboardingWindowSeam(parent), m_window(new OnboardingWindow(this))
{
    // A child with the window flag stays a top-level window of its own.
    m_window->setWindowFlag(Qt::Window, true);
    resize(m_window->size());
    m_window->installEventFilter(this);

    connect(m_window, &OnboardingWindow::sigPageEntered, this, &OnboardingWindowSeam::sigPageEntered);
    connect(m_window, &OnboardingWindow::sigLessonContinued, this,
            [this](JuxTutorial::Feature feature, bool used) { emit sigLessonContinued(int(feature), used); });
    connect(m_window, &OnboardingWindow::sigLearnMoreRequested, this,
            &OnboardingWindowSeam::sigLearnMoreRequested);
    connect(m_window, &OnboardingWindow::sigFloatingBallSettingChanged, this,
            &OnboardingWindowSeam::sigFloatingBallSettingChanged);
    connect(m_window, &OnboardingWindow::sigFinished, this, &OnboardingWindowSeam::sigFinished);
    connect(m_window, &OnboardingWindow::sigDismissed, this, &OnboardingWindowSeam::sigDismissed);
    if (auto* hint = m_window->findChild<ShortcutHint*>()) {
        connect(hint, &ShortcutHint::sigStateChanged, this,
                [this](ShortcutHint::State state) { emit sigShortcutHintStateChanged(int(state)); });
        if (auto* field = hint->findChild<JuxWidget2::ShortcutInput*>()) {
            connect(field, &JuxWidget2::ShortcutInput::sigListeningChanged, this,
                    &OnboardingWindowSeam::sigShortcutListeningChanged);
        }
    }
}

OnboardingWindowBridge::~OnboardingWindowBridge()
{
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

OnboardingWindow* OnboardingWindowBridge::libraryWindow() const
{
    return m_window.data();
}

QList<int> OnboardingWindowBridge::lessons() const
{
    QList<int> values;
    for (JuxTutorial::Feature feature : OnboardingWindow::lessons()) {
        values << int(feature);
    }
    return values;
}

int OnboardingWindowBridge::currentFeature() const
{
    return m_window ? int(m_window->currentFeature()) : kNoFeature;
}

int OnboardingWindowBridge::currentLessonIndex() const
{
    return m_window ? m_window->currentLessonIndex() : -1;
}

bool OnboardingWindowBridge::isClosingPageVisible() const
{
    return m_window && m_window->isClosingPageVisible();
}

void OnboardingWindowBridge::showAndActivate()
{
    if (!m_window) {
        return;
    }
    if (!m_placed && testAttribute(Qt::WA_Moved)) {
        m_window->move(pos());
    }
    m_placed = true;
    m_window->showAndActivate();
}

bool OnboardingWindowBridge::eventFilter(QObject* watched, QEvent* event)
{
    // The library window only hides on close; the program's side goes with it.
    if (watched == m_window && event->type() == QEvent::Close) {
        QMetaObject::invokeMethod(
            this, [this]() { close(); }, Qt::QueuedConnection);
    }
    return OnboardingWindowSeam::eventFilter(watched, event);
}
