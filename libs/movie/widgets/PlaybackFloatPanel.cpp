#include "movie/widgets/PlaybackFloatPanel.h"

#include "style/JuxStyleTheme.h"
#include "style/ProgramStyleSheet.h"

#include <QFile>

#include <utility>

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
    AppleStyleParams params;
    // The playback tool bar's sheet names the panels' widgets; ours follows it.
    for (const auto& [local, resource] :
         {std::pair{"res/JuxPlayCtrlWidget.qss", ":/JuxMovie/JuxPlayCtrlWidget"},
          std::pair{"res/PlaybackPanels.qss", ":/JuxMovie/PlaybackPanels"}}) {
        const QString sheet = programStyleSheet(QLatin1String(local), QLatin1String(resource));
        if (QFile::exists(sheet)) {
            params.qssFiles << sheet;
        }
    }
    params.pixelRatio = qssPixelRatio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(central, params);
}
