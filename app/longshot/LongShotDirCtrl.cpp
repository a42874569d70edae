#include "longshot/LongShotDirCtrl.h"

LongShotDirCtrl::LongShotDirCtrl(LongShotDir dir, QWidget* parent)
    : JuxComboBox(parent, 1, false)
    , mDir(dir)
{
    setObjectName(QStringLiteral("LongShotDirCtrl"));
    addItem(tr("Vertical"));
    addItem(tr("Horizontal"));
    setCurrentIndex(dir != LongShotDir::Vertical ? 1 : 0);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LongShotDirCtrl::onIndexChanged);
}

void LongShotDirCtrl::onIndexChanged(int index)
{
    const LongShotDir dir = index != 0 ? LongShotDir::Horizontal : LongShotDir::Vertical;
    if (dir == mDir) {
        return;
    }
    mDir = dir;
    emit sigDirChanged(dir);
}
