// Fuzz target: an annotation lesson built from any scene file (layers by name, tool bar label
// centring, drawn paths, the magnifier, clicks from ripples) and played through its loop must
// never crash or hang; every click, drawing and layer record points at the lesson's own layers.
#include "FuzzGuiApplication.h"
#include "FuzzSupport.h"

#include "tutorial/lessons/AnnotationAnimation.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

class FuzzLesson : public AnnotationAnimation
{
public:
    explicit FuzzLesson(const QString& path)
        : AnnotationAnimation(path, {0}, {QStringLiteral("Step")})
    {
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmo_fuzz::ensureApplication<QApplication>();
    velmo_fuzz::silenceQtMessages();
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        file.write(velmo_fuzz::inputBytes(data, size));
    }
    FuzzLesson lesson(path);
    const int layers = lesson.sceneLayers().size();
    for (const AnnotationAnimation::Click& click : lesson.sceneClicks()) {
        if (click.layer < 0 || click.layer >= layers || click.cursorLayer >= layers || click.ripple == nullptr) {
            velmo_fuzz::fail("click outside the layers", __FILE__, __LINE__);
        }
    }
    for (const AnnotationAnimation::Drawing& drawing : lesson.sceneDrawings()) {
        if (drawing.pathLayer < 0 || drawing.pathLayer >= layers || drawing.cursorLayer < 0 ||
            drawing.cursorLayer >= layers) {
            velmo_fuzz::fail("drawing outside the layers", __FILE__, __LINE__);
        }
    }
    // The size stays bounded for the picture below; a huge scene is still laid out.
    const QSize hint = lesson.sizeHint().boundedTo(QSize(2000, 2000)).expandedTo(QSize(1, 1));
    lesson.resize(hint);
    const int duration = lesson.duration();
    const int step = std::max(1, duration / 24);
    for (int t = 0; t <= duration; t += step) {
        lesson.seek(t);
    }
    QImage image(hint, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (QWidget* child : lesson.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->size().isEmpty()) {
            child->render(&painter, child->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    return 0;
}
