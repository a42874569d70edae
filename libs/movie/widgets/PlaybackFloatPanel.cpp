#include "movie/widgets/PlaybackFloatPanel.h"

#include "style/JuxStyleTheme.h"

#include <QFile>

PlaybackFloatPanel::PlaybackFloatPanel(QWidget* parent) : FloatPanel(parent) {}

void PlaybackFloatPanel::updateQSS()
{
    // A theme change resets the base's ratio to 0 before it calls this.
    const double before = qssPixelRatio;
    FloatPanel::updateQSS();
    QWidget* central = centralWidget();
    if (!central || (qssPixelRatio == before && qssPixelRatio == mSheetRatio)) {
        return;
    }
    mSheetRatio = qssPixelRatio;
    const QString local = QStringLiteral("./res/PlaybackPanels.qss");
    AppleStyleParams params;
    params.qssFiles = QStringList(QFile::exists(local) ? local : QStringLiteral(":/JuxMovie/PlaybackPanels"));
    params.pixelRatio = qssPixelRatio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(central, params);
}
