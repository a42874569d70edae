#include "core/TrayIconEngine.h"

#include "core/AppCoreSettings.h"
#include "base/SystemTheme.h"
#include "actions/VelmoActionManage.h"

#include <QPainter>

void TrayIconEngine::initResources()
{
    Q_INIT_RESOURCE(app);
}

TrayIconEngine::TrayIconEngine()
{
    initResources();
}

TrayIconEngine::~TrayIconEngine() = default;

void TrayIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode);
    Q_UNUSED(state);
    if (mCache.size() != rect.size()) {
        renderIcon(rect.size());
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawPixmap(rect, mCache);
    painter->restore();
}

QPixmap TrayIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(mode);
    Q_UNUSED(state);
    if (mCache.size() != size) {
        renderIcon(size);
    }
    return mCache;
}

QIconEngine* TrayIconEngine::clone() const
{
    auto* engine = new TrayIconEngine;
    engine->mCache = mCache;
    return engine;
}

void TrayIconEngine::renderIcon(const QSize& size)
{
    const AppCoreSettings& settings = AppCoreSettings::instance();
    const QString& mode = settings.trayIcon;
    QPixmap icon;
    if (mode == QLatin1String("auto") || mode == QLatin1String("color")) {
        const int theme = GetSystemThemeMode(false);
        if (mode == QLatin1String("auto") && theme == 2) {
            icon = QPixmap(QStringLiteral(":/icon/AppIcon"));
        } else {
            QColor tint = settings.trayIconColor;
            if (mode == QLatin1String("auto")) {
                tint = theme == 1 ? QColor(Qt::white) : QColor(Qt::black);
            }
            icon = QPixmap(QStringLiteral(":/icon/TrayIcon"));
            QPainter p(&icon);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(icon.rect(), tint);
        }
    } else if (mode == QLatin1String("src")) {
        icon = QPixmap(QStringLiteral(":/icon/AppIcon"));
    } else {
        icon = QPixmap(mode);
    }
    mCache = icon.isNull() ? QPixmap() : icon.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (mCache.isNull()) {
        return;
    }
    if (!VelmoActionManage::globalShortcutEnabled()) {
        QPainter p(&mCache);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const int w = mCache.width();
        const int h = mCache.height();
        p.drawPixmap(QRect(w / 2, h / 2, w / 2, h / 2), QPixmap(QStringLiteral(":/icon/DisableKey")));
    }
}
