#pragma once

#include "tutorial/VelmoTutorialGlobal.h"
#include "widget2/BaseWidget.h"

#include <QKeySequence>
#include <QList>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ShortcutKeycap;

namespace JuxWidget2 {
class PushButton;
class ShortcutInput;
} // namespace JuxWidget2

// A lesson's shortcut block: title, shortcut field with key caps for further shortcuts, a
// "Set shortcut" link and a status line. It stores nothing: a recorded sequence goes out with a
// fresh request id and the owner answers with setSettingResult; stale answers are dropped.
class VELMOTUTORIAL_EXPORT ShortcutHint : public JuxWidget2::BaseWidget
{
    Q_OBJECT
public:
    enum State
    {
        Idle = 0,
        Listening = 1,
        Pending = 2,
        Saved = 3,
        Conflict = 4,
        Error = 5
    };
    Q_ENUM(State)
    enum class SettingResult
    {
        Saved = 0,
        Conflict = 1,
        Error = 2
    };
    Q_ENUM(SettingResult)

    explicit ShortcutHint(QWidget* parent = nullptr);

    void setKeySequences(const QList<QKeySequence>& sequences);
    void setKeySequence(const QKeySequence& sequence);
    QKeySequence keySequence() const { return m_keySequence; }
    QList<QKeySequence> keySequences() const { return m_keySequences; }
    QString label() const;
    void setLabel(const QString& text);
    State state() const { return m_state; }
    bool isEditingEnabled() const { return m_editingEnabled; }
    void setEditingEnabled(bool enabled);
    void beginListening();
    void cancelListening();
    // Taken only for the pending request id while Pending.
    void setSettingResult(qulonglong requestId, SettingResult result, const QString& message);

signals:
    void sigShortcutRequested(QKeySequence keySequence, qulonglong requestId);
    void sigStateChanged(ShortcutHint::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void onPixelRatioChanged() override;
    void onThemeChanged() override;

private:
    void onShortcutEdited(const QKeySequence& sequence);
    void onListeningChanged(bool listening);
    void onActionClicked();
    void setState(State state);
    void updatePresentation();
    void updateMetrics();
    QString statusText() const;

    QLabel* m_titleLabel;
    QLabel* m_statusLabel;
    JuxWidget2::ShortcutInput* m_input;
    JuxWidget2::PushButton* m_actionButton;
    QVBoxLayout* m_mainLayout;
    QHBoxLayout* m_fieldRow;
    QHBoxLayout* m_statusRow;
    QKeySequence m_keySequence;
    QKeySequence m_requestedSequence;
    QString m_statusMessage;
    State m_state = Idle;
    qulonglong m_requestCounter = 0;
    qulonglong m_pendingRequestId = 0;
    bool m_defaultLabel = true;
    bool m_pressedWhileListening = false;
    bool m_editingEnabled = true;
    QList<QKeySequence> m_keySequences;
    QList<ShortcutKeycap*> m_extraKeycaps;
};
