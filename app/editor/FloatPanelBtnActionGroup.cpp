#include "editor/FloatPanelBtnActionGroup.h"

#include "editor/arrange/EditButtonsDialog.h"
#include "platform/kits/JuxIconButton.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/JuxFlatButton.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

FloatPanelBtnActionGroup::FloatPanelBtnActionGroup(QList<BtnActionInfo*>* infos, QWidget* parent)
    : FloatPanel(parent, QssModeNormal), mInfos(infos)
{
    setObjectName(QStringLiteral("FloatPanelBtnActionGroup"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* column = new QVBoxLayout(central);
    column->setSpacing(4);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    auto* row = new QHBoxLayout;
    mGrid = new QGridLayout;
    mGrid->setSpacing(0);
    mGrid->setSizeConstraint(QLayout::SetMinimumSize);
    row->addLayout(mGrid);
    row->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    mAdjust = new JuxFlatButton(QChar(0xE695), tr("Adjust"), central);
    mAdjust->setObjectName(QStringLiteral("btnEdit"));
    mAdjust->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    mAdjust->setIconColor(JuxStyleTheme::instance()->getColor(QStringLiteral("foreground/muted")));
    mAdjust->setHoverIconColor(JuxStyleTheme::instance()->mainColor());
    column->addWidget(mAdjust, 0, Qt::AlignRight);
    setCentralWidget(central);

    mAdjustTimer.setSingleShot(true);
    mAdjustTimer.setInterval(0);
    connect(mAdjust, &QAbstractButton::clicked, &mAdjustTimer, qOverload<>(&QTimer::start));
    connect(&mAdjustTimer, &QTimer::timeout, this, &FloatPanelBtnActionGroup::onAdjust);
    updateQSS();
}

JuxIconButton* FloatPanelBtnActionGroup::addButton(QChar glyph, const QString& toolTip)
{
    auto* button = new JuxIconButton(this);
    button->setIconChar(glyph);
    button->setToolTip(toolTip);
    const int n = mGrid->count();
    mGrid->addWidget(button, n / kColumns, n % kColumns);
    connect(button, &QAbstractButton::clicked, this, &FloatPanel::hideManual);
    return button;
}

void FloatPanelBtnActionGroup::removeButton(QWidget* button)
{
    if (!button) {
        return;
    }
    mGrid->removeWidget(button);
    button->hide();
    button->deleteLater();
}

void FloatPanelBtnActionGroup::setHSpacing(int spacing)
{
    if (spacing != mHSpacing) {
        mHSpacing = spacing;
        updateSpacing();
    }
}

void FloatPanelBtnActionGroup::setVSpacing(int spacing)
{
    if (spacing != mVSpacing) {
        mVSpacing = spacing;
        updateSpacing();
    }
}

void FloatPanelBtnActionGroup::updateSpacing()
{
    if (!mGrid) {
        return;
    }
    const double s = getPixelRatio(this) * JuxStyleTheme::instance()->iconSizeScale();
    mGrid->setHorizontalSpacing(int(std::lround(mHSpacing * s)));
    mGrid->setVerticalSpacing(int(std::lround(mVSpacing * s)));
}

void FloatPanelBtnActionGroup::updateQSS()
{
    FloatPanel::updateQSS();
    AppleStyleParams params;
    params.qssFiles = QStringList{QStringLiteral(":/qss/FloatPanelBtnActionGroup")};
    params.pixelRatio = getPixelRatio(QCursor::pos()) * JuxStyleTheme::instance()->iconSizeScale();
    params.withCommonWindowQss = true;
    params.themeMode = 0; // the current mode, and the next one when it changes
    JuxStyleTheme::instance()->appleStyleTo(this, params);
    updateSpacing();
}

bool FloatPanelBtnActionGroup::eventFilter(QObject* watched, QEvent* event)
{
    return FloatPanel::eventFilter(watched, event);
}

void FloatPanelBtnActionGroup::onAdjust()
{
    EditButtonsDialog dialog(mInfos, nullptr);
    if (dialog.exec() == QDialog::Accepted) {
        QTimer::singleShot(0, this, &FloatPanelBtnActionGroup::sigRefreshActionBar);
    }
}
