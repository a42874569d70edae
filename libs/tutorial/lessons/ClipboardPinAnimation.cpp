#include "tutorial/lessons/ClipboardPinAnimation.h"

#include "tutorial/pieces/ClipboardPinContent.h"
#include "tutorial/pieces/ClipboardTypes.h"
#include "tutorial/pieces/ShortcutPrompt.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>

namespace {

// Channels: 0 prompt and panel opacity, 1 panel top, 2 strip and content opacity, 3 content kind.
QVector<MotionSequence::Phase> clipboardPhases()
{
    return {
        {750, 160, 1, {1, 66, 0, 0}},  {180, 240, 1, {1, 60, 0, 0}}, {850, 160, 0, {0, 54, 1, 0}},
        {750, 160, 0, {0, 54, 1, 1}},  {750, 160, 0, {0, 54, 1, 2}}, {850, 200, 1, {0, 54, 1, 3}},
        {1200, 180, 2, {0, 54, 1, 3}},
    };
}

} // namespace

ClipboardPinAnimation::ClipboardPinAnimation(QWidget* parent)
    : SceneAnimation(parent), m_motion(clipboardPhases()), m_typesPanel(new ClipboardTypes(true, this)),
      m_typesStrip(new ClipboardTypes(false, this)), m_pinnedContent(new ClipboardPinContent(this)),
      m_nextPinnedContent(new ClipboardPinContent(this)), m_prompt(new ShortcutPrompt(this))
{
    m_prompt->setKeySequence(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_prompt->setText(tr("Press"), QString());
    connect(m_prompt, &ShortcutPrompt::sigSizeHintChanged, this, &ClipboardPinAnimation::refreshScene);
    for (SceneGraphic* graphic : std::initializer_list<SceneGraphic*>{m_typesPanel, m_typesStrip,
                                                                      m_pinnedContent, m_nextPinnedContent}) {
        connect(graphic, &SceneGraphic::sigSizeHintChanged, this, &ClipboardPinAnimation::refreshScene);
    }
    setTimeline(m_motion.duration(), {0, 910, 1330, 5210}, stepTitles());
    refreshScene();
}

QKeySequence ClipboardPinAnimation::shortcut() const
{
    return m_prompt->keySequence();
}

void ClipboardPinAnimation::setShortcut(const QKeySequence& shortcut)
{
    if (shortcut == m_prompt->keySequence()) {
        return;
    }
    m_prompt->setKeySequence(shortcut);
    refreshScene();
    emit sigShortcutChanged(shortcut);
}

QStringList ClipboardPinAnimation::stepTitles()
{
    return {QCoreApplication::translate("ClipboardPinAnimation", "Clipboard"),
            QCoreApplication::translate("ClipboardPinAnimation", "Pin"),
            QCoreApplication::translate("ClipboardPinAnimation", "Types"),
            QCoreApplication::translate("ClipboardPinAnimation", "Done")};
}

void ClipboardPinAnimation::retranslate()
{
    m_prompt->setText(tr("Press"), QString());
    setStepNames(stepTitles());
}

QSizeF ClipboardPinAnimation::sceneSize() const
{
    const double width =
        std::max({kSceneWidth, m_prompt->sizeHint().width() / sceneRatio() + 24,
                  m_typesPanel->logicalSize().width() + 48, m_typesStrip->logicalSize().width() + 48,
                  m_pinnedContent->logicalSize().width() + 48});
    return QSizeF(width, std::max(kSceneHeight, m_pinnedContent->logicalSize().height() + 180));
}

void ClipboardPinAnimation::placeCentred(QWidget* widget, const QSizeF& size, double top)
{
    placeWidget(widget, QRectF(QPointF((kSceneWidth - size.width()) / 2, top), size));
}

void ClipboardPinAnimation::applySceneFrame(double t)
{
    m_motion.sample(t);
    const int phase = m_motion.phase();
    const double highlight = phase == 0 ? m_motion.progress() : phase == 1 ? 1 - m_motion.progress() : 0;
    m_prompt->setKeyHighlight(highlight, 0);

    placeCentred(m_typesPanel, m_typesPanel->logicalSize(), m_motion.value(1));
    m_typesPanel->setOpacity(m_motion.value(0));

    const double kind = m_motion.value(3);
    placeCentred(m_typesStrip, m_typesStrip->logicalSize(), 24);
    m_typesStrip->setOpacity(m_motion.value(2));
    // Halves go up: the strip moves on half way through a cross-fade.
    m_typesStrip->setSelected(static_cast<int>(std::floor(kind + 0.5)));

    const int first = std::clamp(static_cast<int>(kind), 0, 3);
    const double share = kind - first;
    m_pinnedContent->setType(first);
    m_nextPinnedContent->setType(std::min(first + 1, 3));
    placeCentred(m_pinnedContent, m_pinnedContent->logicalSize(), 82);
    placeCentred(m_nextPinnedContent, m_nextPinnedContent->logicalSize(), 82);
    m_pinnedContent->setOpacity(m_motion.value(2) * (1 - share));
    m_nextPinnedContent->setOpacity(m_motion.value(2) * share);

    placeCentred(m_prompt, QSizeF(m_prompt->sizeHint()) / sceneRatio(), 252);
    m_prompt->setOpacity(m_motion.value(0));
}

void ClipboardPinAnimation::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    SceneAnimation::changeEvent(event);
}
