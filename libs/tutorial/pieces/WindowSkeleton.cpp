#include "tutorial/pieces/WindowSkeleton.h"

#include "style/ShadowUtils.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

const char* const kWindowArtwork = ":/VelmoTutorial/Animation/window_skeleton.svg";

bool sameDeviceRatio(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The artwork's fixed colours, matched exactly as written in the file.
QHash<QString, QColor> windowColourMap(const JuxWidget2::SemanticTheme& t)
{
    using namespace TutorialColors;
    return {{QStringLiteral("white"), surface(t)},
            {QStringLiteral("#0485F7"), accent(t)},
            {QStringLiteral("#DADADB"), surfaceQuaternary(t)},
            {QStringLiteral("#EFEFEF"), surfaceSecondary(t)},
            {QStringLiteral("#EAEAEA"), surfaceTertiary(t)},
            {QStringLiteral("#E4E4E7"), divider(t)},
            {QStringLiteral("#17C964"), success(t)}};
}

} // namespace

WindowSkeleton::WindowSkeleton(QWidget* parent) : JuxWidget2::BaseWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize WindowSkeleton::sizeHint() const
{
    const double s = PixelRatio();
    return QSize(qRound(415 * s), qRound(357 * s));
}

void WindowSkeleton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_cache.isNull() || !sameDeviceRatio(m_cache.devicePixelRatioF(), devicePixelRatioF())) {
        rebuildCache();
    }
    if (m_cache.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : TutorialColors::kDisabledOpacity);
    painter.drawPixmap(0, 0, m_cache);
}

void WindowSkeleton::resizeEvent(QResizeEvent* event)
{
    JuxWidget2::BaseWidget::resizeEvent(event);
    m_cache = QPixmap();
}

void WindowSkeleton::onPixelRatioChanged()
{
    m_cache = QPixmap();
    updateGeometry();
    update();
}

void WindowSkeleton::onThemeChanged()
{
    m_cache = QPixmap();
    update();
}

void WindowSkeleton::rebuildCache()
{
    QFile file(QString::fromLatin1(kWindowArtwork));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        qWarning("[WindowSkeleton::rebuildCache] Cannot read the window asset");
        return;
    }
    const QHash<QString, QColor> colours = windowColourMap(ColorTheme());
    const QDomNodeList paths = document.elementsByTagName(QStringLiteral("path"));
    for (int i = 0; i < paths.size(); ++i) {
        QDomElement path = paths.at(i).toElement();
        for (const QString& name : {QStringLiteral("fill"), QStringLiteral("stroke")}) {
            const auto hit = colours.constFind(path.attribute(name));
            if (hit != colours.constEnd()) {
                path.setAttribute(name, hit->name());
            }
        }
    }
    // The widget draws its own shadow in place of the artwork's filter.
    document.documentElement().firstChildElement().removeAttribute(QStringLiteral("filter"));

    const double dpr = devicePixelRatioF();
    const double s = PixelRatio();
    QPixmap cache(QSize(qRound(width() * dpr), qRound(height() * dpr)));
    cache.setDevicePixelRatio(dpr);
    cache.fill(Qt::transparent);
    QPainter painter(&cache);
    painter.setRenderHint(QPainter::Antialiasing, true);
    RoundedRectShadowCache shadow;
    DrawRoundedRectShadow(&painter, shadow, QRectF(17.5 * s, 7.5 * s, 380 * s, 322 * s), qRound(12 * s),
                          qRound(18 * s), QColor(0, 0, 0, 46), 10 * s);
    QSvgRenderer renderer(document.toByteArray(1));
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(sizeHint())));
    painter.end();
    m_cache = cache;
}
