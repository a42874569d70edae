#include "GalleryLessons.h"

#include "tutorial/engine/SceneGraphic.h"
#include "tutorial/lessons/ArrowAnnotationAnimation.h"
#include "tutorial/lessons/AutoMosaicAnimation.h"
#include "tutorial/lessons/BrokenLineAnnotationAnimation.h"
#include "tutorial/lessons/ClipboardPinAnimation.h"
#include "tutorial/lessons/FloatingBallAnimation.h"
#include "tutorial/lessons/FormulaRecognitionAnimation.h"
#include "tutorial/lessons/HighlighterAnnotationAnimation.h"
#include "tutorial/lessons/KeyMouseRecordingAnimation.h"
#include "tutorial/lessons/LongScreenshotAnimation.h"
#include "tutorial/lessons/MagnifierAnnotationAnimation.h"
#include "tutorial/lessons/ManualMosaicAnimation.h"
#include "tutorial/lessons/OcrAnimation.h"
#include "tutorial/lessons/PencilAnnotationAnimation.h"
#include "tutorial/lessons/PinAnimation.h"
#include "tutorial/lessons/QuickPinAnimation.h"
#include "tutorial/lessons/RecordingTrimAnimation.h"
#include "tutorial/lessons/ScreenRecordingAnimation.h"
#include "tutorial/lessons/SerialAnnotationAnimation.h"
#include "tutorial/lessons/ShapeAnnotationAnimation.h"
#include "tutorial/lessons/SpotlightAnnotationAnimation.h"
#include "tutorial/lessons/TableRecognitionAnimation.h"
#include "tutorial/lessons/TextAnnotationAnimation.h"
#include "tutorial/lessons/TranslationAnimation.h"

#include <QPainter>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Factory = std::function<AnimationWidget*()>;

const std::vector<std::pair<QString, Factory>>& lessons()
{
    static const std::vector<std::pair<QString, Factory>> all = {
        {QStringLiteral("PinAnimation"), [] { return new PinAnimation; }},
        {QStringLiteral("QuickPinAnimation"), [] { return new QuickPinAnimation; }},
        {QStringLiteral("ScreenRecordingAnimation"), [] { return new ScreenRecordingAnimation; }},
        {QStringLiteral("OcrAnimation"), [] { return new OcrAnimation; }},
        {QStringLiteral("TableRecognitionAnimation"), [] { return new TableRecognitionAnimation; }},
        {QStringLiteral("TranslationAnimation"), [] { return new TranslationAnimation; }},
        {QStringLiteral("RecordingTrimAnimation"), [] { return new RecordingTrimAnimation; }},
        {QStringLiteral("LongScreenshotAnimation"), [] { return new LongScreenshotAnimation; }},
        {QStringLiteral("ClipboardPinAnimation"), [] { return new ClipboardPinAnimation; }},
        {QStringLiteral("FloatingBallAnimation"), [] { return new FloatingBallAnimation; }},
        {QStringLiteral("FormulaRecognitionAnimation"), [] { return new FormulaRecognitionAnimation; }},
        {QStringLiteral("KeyMouseRecordingAnimation"), [] { return new KeyMouseRecordingAnimation; }},
        {QStringLiteral("ArrowAnnotationAnimation"), [] { return new ArrowAnnotationAnimation; }},
        {QStringLiteral("BrokenLineAnnotationAnimation"), [] { return new BrokenLineAnnotationAnimation; }},
        {QStringLiteral("HighlighterAnnotationAnimation"), [] { return new HighlighterAnnotationAnimation; }},
        {QStringLiteral("MagnifierAnnotationAnimation"), [] { return new MagnifierAnnotationAnimation; }},
        {QStringLiteral("AutoMosaicAnimation"), [] { return new AutoMosaicAnimation; }},
        {QStringLiteral("ManualMosaicAnimation"), [] { return new ManualMosaicAnimation; }},
        {QStringLiteral("PencilAnnotationAnimation"), [] { return new PencilAnnotationAnimation; }},
        {QStringLiteral("SerialAnnotationAnimation"), [] { return new SerialAnnotationAnimation; }},
        {QStringLiteral("ShapeAnnotationAnimation"), [] { return new ShapeAnnotationAnimation; }},
        {QStringLiteral("SpotlightAnnotationAnimation"), [] { return new SpotlightAnnotationAnimation; }},
        {QStringLiteral("TextAnnotationAnimation"), [] { return new TextAnnotationAnimation; }},
    };
    return all;
}

} // namespace

namespace GalleryLessons {

QStringList names()
{
    QStringList result;
    for (const auto& lesson : lessons()) {
        result << lesson.first;
    }
    return result;
}

std::unique_ptr<AnimationWidget> make(const QString& name)
{
    for (const auto& lesson : lessons()) {
        if (lesson.first == name) {
            return std::unique_ptr<AnimationWidget>(lesson.second());
        }
    }
    return nullptr;
}

QImage picture(AnimationWidget& lesson, int ms, const QColor& background)
{
    lesson.resize(lesson.sizeHint());
    lesson.ensurePolished();
    lesson.seek(ms);
    const double dpr = lesson.devicePixelRatioF();
    QImage image(lesson.size() * dpr, QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    QPainter painter(&image);
    // Child by child, as the lesson's own snapshots do: rendering the whole lesson at once
    // misplaces children that carry a graphics effect (the result window's fade).
    for (QWidget* child : lesson.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isHidden() || child->size().isEmpty()) {
            continue;
        }
        QImage layer(child->size() * dpr, QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(dpr);
        layer.fill(Qt::transparent);
        child->render(&layer, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto* graphic = qobject_cast<const SceneGraphic*>(child);
        painter.setCompositionMode(graphic != nullptr ? graphic->compositionMode()
                                                      : QPainter::CompositionMode_SourceOver);
        painter.drawImage(child->pos(), layer);
    }
    return image;
}

QString info(const AnimationWidget& lesson)
{
    QStringList lines{QStringLiteral("duration %1").arg(lesson.duration())};
    for (int step = 1; step <= lesson.stepCount(); ++step) {
        lines << QStringLiteral("%1 %2").arg(lesson.stepStartTime(step)).arg(lesson.stepName(step));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace GalleryLessons
