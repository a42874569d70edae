#pragma once

#include <QList>

struct BtnActionInfo;
struct BtnActionInfoWithConf;

// The buttons of the two finishing action bars, each table one contiguous array in bar order.
namespace ActionBarButtons {

constexpr int kImageEditCount = 6;
constexpr int kScreenShotCount = 14;

// Actions of the image edit window's buttons.
enum ImageEditAction
{
    ImageEditTranslate = 1001,
    ImageEditCopyOcr = 1002,
    ImageEditOcrTable = 1003,
    ImageEditSave = 1004,
    ImageEditQuickSave = 1005,
    ImageEditCopyClose = 1006,
};

BtnActionInfoWithConf* imageEditButtons();
// Ids are ShotAction values.
BtnActionInfoWithConf* screenShotButtons();

// Registers the image edit window's buttons (once per process is enough; again is harmless) and
// returns them in table order.
QList<BtnActionInfo*> registerImageEditButtons();

} // namespace ActionBarButtons
