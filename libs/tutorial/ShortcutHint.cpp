#include "tutorial/ShortcutHint.h"

#include "platform/kits/VelmoIcon.h"
#include "tutorial/TutorialMetrics.h"
#include "tutorial/pieces/ShortcutKeycap.h"
#include "tutorial/pieces/TutorialColors.h"
#include "widget2/PushButton.h"
#include "widget2/ShortcutInput.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr ushort kHintCheckGlyph = 0xE6C9;
}

ShortcutHint::ShortcutHint(QWidget* parent)
    : BaseWidget(parent), m_titleLabel(new QLabel(this)), m_statusLabel(new QLabel(this)),
      m_input(new JuxWidget2::ShortcutInput(this)), m_actionButton(new JuxWidget2::PushButton(this)),
      m_mainLayout(new QVBoxLayout(this)), m_fieldRow(new QHBoxLayout), m_statusRow(new QHBoxLayout)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setBuddy(m_input);
    m_titleLabel->setText(tr("SCREENSHOT SHORTCUT"));
    m_statusLabel->setObjectName(QStringLiteral("shortcutStatus"));
    m_statusLabel->setTextFormat(Qt::PlainText);
    m_statusLabel->setWordWrap(true);
    m_input->setObjectName(QStringLiteral("shortcutInput"));
    m_input->setAppearance(JuxWidget2::ShortcutInput::Appearance::Compact);
    m_input->setAutoListeningEnabled(false);
    m_input->setSystemShortcutSetupEnabled(false);
    m_input->installEventFilter(this);
    m_actionButton->setObjectName(QStringLiteral("shortcutAction"));
    m_actionButton->setAppearance(JuxWidget2::PushButton::Appearance::Link);
    m_actionButton->setHorizontalPadding(0);
    m_actionButton->installEventFilter(this);

    m_mainLayout->addWidget(m_titleLabel);
    m_mainLayout->addLayout(m_fieldRow);
    m_mainLayout->addLayout(m_statusRow);
    m_fieldRow->addWidget(m_input);
    m_fieldRow->addWidget(m_actionButton, 0, Qt::AlignVCenter);
    m_fieldRow->addStretch(1);
    m_statusRow->addWidget(m_statusLabel);

    connect(m_input, &JuxWidget2::ShortcutInput::sigKeySequenceEdited, this, &ShortcutHint::onShortcutEdited);
    connect(m_input, &JuxWidget2::ShortcutInput::sigListeningChanged, this,
            &ShortcutHint::onListeningChanged);
    connect(m_actionButton, &JuxWidget2::PushButton::sigClicked, this, &ShortcutHint::onActionClicked);
    updateMetrics();
}

void ShortcutHint::setKeySequences(const QList<QKeySequence>& sequences)
{
    m_pendingRequestId = 0;
    m_keySequences.clear();
    for (const QKeySequence& sequence : sequences) {
        if (!sequence.isEmpty()) {
            m_keySequences << sequence;
        }
    }
    m_keySequence = m_keySequences.isEmpty() ? QKeySequence() : m_keySequences.first();
    m_input->finishListening();
    m_input->setKeySequence(m_keySequence);
    qDeleteAll(m_extraKeycaps);
    m_extraKeycaps.clear();
    for (int i = 1; i < m_keySequences.size(); ++i) {
        auto* keycap = new ShortcutKeycap(this);
        keycap->setObjectName(QStringLiteral("shortcutKeycap%1").arg(i));
        keycap->setKeySequence(m_keySequences.at(i));
        keycap->setEnabled(isEnabled());
        m_fieldRow->insertWidget(i, keycap, 0, Qt::AlignVCenter);
        m_extraKeycaps << keycap;
    }
    setState(Idle);
    m_fieldRow->invalidate();
    updateGeometry();
}

void ShortcutHint::setKeySequence(const QKeySequence& sequence)
{
    setKeySequences({sequence});
}

QString ShortcutHint::label() const
{
    return m_titleLabel->text();
}

void ShortcutHint::setLabel(const QString& text)
{
    m_titleLabel->setText(text);
    m_defaultLabel = false;
    updatePresentation();
}

void ShortcutHint::setEditingEnabled(bool enabled)
{
    if (enabled == m_editingEnabled) {
        return;
    }
    m_editingEnabled = enabled;
    if (!enabled) {
        cancelListening();
    }
    m_input->setEditingEnabled(enabled);
    updatePresentation();
}

void ShortcutHint::beginListening()
{
    if (isEnabled() && m_editingEnabled) {
        m_input->beginListening();
    }
}

void ShortcutHint::cancelListening()
{
    m_pendingRequestId = 0;
    m_input->finishListening();
    m_input->setKeySequence(m_keySequence);
    const State before = m_state;
    m_state = Idle;
    updatePresentation();
    if (before != Idle) {
        emit sigStateChanged(Idle);
    }
}

void ShortcutHint::setSettingResult(qulonglong requestId, SettingResult result, const QString& message)
{
    if (requestId == 0 || requestId != m_pendingRequestId || m_state != Pending) {
        return;
    }
    m_pendingRequestId = 0;
    m_statusMessage = message;
    switch (result) {
    case SettingResult::Saved:
        m_keySequence = m_requestedSequence;
        if (m_keySequences.isEmpty()) {
            m_keySequences << m_requestedSequence;
        } else {
            m_keySequences[0] = m_requestedSequence;
        }
        m_input->setKeySequence(m_keySequence);
        setState(Saved);
        break;
    case SettingResult::Conflict:
    case SettingResult::Error:
        m_input->setKeySequence(m_keySequence);
        setState(result == SettingResult::Conflict ? Conflict : Error);
        break;
    default:
        m_input->setKeySequence(m_keySequence);
        break;
    }
}

void ShortcutHint::onShortcutEdited(const QKeySequence& sequence)
{
    m_input->finishListening();
    m_requestedSequence = sequence;
    m_pendingRequestId = ++m_requestCounter;
    setState(Pending);
    emit sigShortcutRequested(sequence, m_pendingRequestId);
}

void ShortcutHint::onListeningChanged(bool listening)
{
    if (listening) {
        m_pendingRequestId = 0;
        setState(Listening);
        return;
    }
    QTimer::singleShot(0, this, [this]() {
        if (m_state == Listening && !m_input->isListening()) {
            cancelListening();
        }
    });
}

void ShortcutHint::onActionClicked()
{
    const bool cancel = m_pressedWhileListening || m_state == Listening;
    m_pressedWhileListening = false;
    if (!cancel) {
        if (isEnabled() && m_editingEnabled) {
            m_input->beginListening();
        }
    } else {
        cancelListening();
    }
}

void ShortcutHint::setState(State state)
{
    const State before = m_state;
    m_state = state;
    updatePresentation();
    if (before != state) {
        emit sigStateChanged(state);
    }
}

QString ShortcutHint::statusText() const
{
    switch (m_state) {
    case Pending:
        return tr("Saving shortcut...");
    case Saved:
        return m_statusMessage.isEmpty() ? tr("Shortcut updated") : m_statusMessage;
    case Conflict:
        return m_statusMessage.isEmpty() ? tr("Shortcut already in use") : m_statusMessage;
    case Error:
        return m_statusMessage.isEmpty() ? tr("Could not update shortcut") : m_statusMessage;
    default:
        return QString();
    }
}

void ShortcutHint::updatePresentation()
{
    const auto& theme = ColorTheme();
    const double pr = PixelRatio();
    QColor statusColour = TutorialColors::mutedForeground(theme);
    if (m_state == Saved) {
        statusColour = TutorialColors::success(theme);
    } else if (m_state == Conflict || m_state == Error) {
        statusColour = TutorialColors::danger(theme);
    }
    const QString status = statusText();
    m_statusLabel->setText(status);
    m_input->setConflict(m_state == Conflict || m_state == Error);
    m_actionButton->setText(m_state == Listening ? tr("Cancel") : tr("Set shortcut"));
    m_actionButton->setVisible(m_editingEnabled);
    m_statusRow->setContentsMargins(m_state == Saved ? TutorialMetrics::scaled(18, pr) : 0, 0, 0, 0);

    auto colourLabel = [](QLabel* label, const QColor& colour) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Active, QPalette::WindowText, colour);
        pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
        QColor disabled = colour;
        disabled.setAlphaF(colour.alphaF() * TutorialColors::kDisabledOpacity);
        pal.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
        label->setPalette(pal);
    };
    colourLabel(m_titleLabel, TutorialColors::mutedForeground(theme));
    colourLabel(m_statusLabel, statusColour);

    m_input->setAccessibleName(m_titleLabel->text());
    m_input->setAccessibleDescription(status);
    setAccessibleName(m_titleLabel->text());
    setAccessibleDescription(status);
    updateGeometry();
    update();
}

void ShortcutHint::updateMetrics()
{
    const double pr = PixelRatio();
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    m_fieldRow->setContentsMargins(0, TutorialMetrics::scaled(10, pr), 0, TutorialMetrics::scaled(4, pr));
    m_fieldRow->setSpacing(TutorialMetrics::scaled(12, pr));
    m_statusRow->setSpacing(0);
    const QFont labelFont = TutorialMetrics::pixelFont(font(), 11, 50, pr);
    m_titleLabel->setFont(labelFont);
    m_statusLabel->setFont(labelFont);
    const double fontHeight = QFontMetricsF(labelFont).height();
    m_titleLabel->setMinimumHeight(int(std::ceil(qMax(fontHeight, 14 * pr))));
    m_statusLabel->setMinimumHeight(int(std::ceil(qMax(fontHeight, 16 * pr))));
    const QFontMetricsF buttonMetrics(TutorialMetrics::pixelFont(font(), 12, font().weight(), pr));
    m_actionButton->setFixedWidth(int(std::ceil(qMax(buttonMetrics.horizontalAdvance(tr("Cancel")),
                                                     buttonMetrics.horizontalAdvance(tr("Set shortcut"))))));
    setMinimumWidth(TutorialMetrics::scaled(300, pr));
    updatePresentation();
}

bool ShortcutHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_actionButton) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_pressedWhileListening = m_state == Listening;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this]() { m_pressedWhileListening = false; });
        }
    } else if (watched == m_input && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && m_state == Listening) {
            cancelListening();
            return true;
        }
    }
    return BaseWidget::eventFilter(watched, event);
}

void ShortcutHint::paintEvent(QPaintEvent*)
{
    if (m_state != Saved) {
        return;
    }
    const double pr = PixelRatio();
    const auto& theme = ColorTheme();
    const double diameter = 12 * pr;
    const QRect statusRect = m_statusLabel->geometry();
    const QRectF circle(0, statusRect.center().y() + 0.5 - diameter / 2, diameter, diameter);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.successSubtle);
    painter.drawEllipse(circle);
    QPainterPath check = getVelmoIconFontPath(QChar(kHintCheckGlyph), 8 * pr);
    check.translate(circle.center() - check.boundingRect().center());
    painter.fillPath(check, TutorialColors::success(theme));
}

void ShortcutHint::hideEvent(QHideEvent* event)
{
    BaseWidget::hideEvent(event);
    if (m_state == Listening || m_state == Pending) {
        cancelListening();
    }
}

void ShortcutHint::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        if (m_defaultLabel) {
            m_titleLabel->setText(tr("SCREENSHOT SHORTCUT"));
        }
        updateMetrics();
        break;
    case QEvent::FontChange:
        updateMetrics();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled() && (m_state == Listening || m_state == Pending)) {
            cancelListening();
        }
        for (ShortcutKeycap* keycap : m_extraKeycaps) {
            keycap->setEnabled(isEnabled());
        }
        updatePresentation();
        break;
    default:
        break;
    }
}

void ShortcutHint::onPixelRatioChanged()
{
    updateMetrics();
}

void ShortcutHint::onThemeChanged()
{
    updatePresentation();
}
