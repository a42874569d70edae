#include "config/pages/ConfWidgetTrayConfig.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "widget/ColorSelectButton.h"
#include "widget/JuxFlowLayout.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ZuvConf {

ConfigItemWidget* ConfWidgetTrayConfig::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetTrayConfig(item, parent);
}

ConfWidgetTrayConfig::ConfWidgetTrayConfig(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mRadioAuto(new QRadioButton(this))
    , mRadioSrc(new QRadioButton(this))
    , mRadioColor(new QRadioButton(this))
    , mBtnColor(new ColorSelectButton(this))
    , mRadioHide(new QRadioButton(this))
{
    setObjectName(QStringLiteral("TrayConfigUi"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    mRadioAuto->setObjectName(QStringLiteral("radioAuto"));
    mRadioSrc->setObjectName(QStringLiteral("radioSrc"));
    mRadioColor->setObjectName(QStringLiteral("radioColor"));
    mBtnColor->setObjectName(QStringLiteral("btnColorSelect"));
    mRadioHide->setObjectName(QStringLiteral("radioHide"));
    // The program's icon and the colour button's room grow with the window's pixel ratio, as the
    // texts beside them do.
    const auto px = [this](int value) { return int(value * mPixelRatio); };
    mRadioSrc->setIcon(QIcon(QStringLiteral(":/icon/AppIcon")));
    mRadioSrc->setIconSize(QSize(px(24), px(24)));
    mBtnColor->setStyleSheet(QStringLiteral("padding: %1px;").arg(px(6)));
    // The four choices wrap where a longer language makes them wider than the page.
    auto* layout = new JuxFlowLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mRadioAuto);
    layout->addWidget(mRadioSrc);
    auto* colorLayout = new QHBoxLayout;
    colorLayout->setObjectName(QStringLiteral("horizontalLayout"));
    colorLayout->setSizeConstraint(QLayout::SetMinimumSize);
    colorLayout->addWidget(mRadioColor);
    colorLayout->addWidget(mBtnColor);
    layout->addItem(colorLayout);
    layout->addWidget(mRadioHide);
    retranslateUi();
    mRadioColor->setChecked(true);
    connect(mRadioColor, &QRadioButton::toggled, mBtnColor, &QWidget::setEnabled);
    for (QRadioButton* radio : {mRadioAuto, mRadioSrc, mRadioColor, mRadioHide}) {
        connect(radio, &QRadioButton::clicked, this, &ConfWidgetTrayConfig::onModeButtonClicked);
    }
    connect(mBtnColor, &ColorSelectButton::sigColorChanged, this, &ConfWidgetTrayConfig::onColorChanged);
    loadConf();
}

QString ConfWidgetTrayConfig::colorKey() const
{
    return mItem->getFullName() + QStringLiteral(".color");
}

void ConfWidgetTrayConfig::retranslateUi()
{
    ConfigItemWidget::retranslateUi();
    mRadioAuto->setText(QCoreApplication::translate("TrayConfigUi", "Auto"));
    mBtnColor->setText(QCoreApplication::translate("TrayConfigUi", "Custom"));
    mRadioHide->setText(QCoreApplication::translate("TrayConfigUi", "Hide"));
}

void ConfWidgetTrayConfig::loadConf()
{
    const QString mode = ConfStorage::instance()->get<QString>(mItem->getFullName());
    QRadioButton* checked = mRadioAuto;
    if (mode == QLatin1String("src")) {
        checked = mRadioSrc;
    } else if (mode == QLatin1String("color")) {
        checked = mRadioColor;
    } else if (mode == QLatin1String("hide")) {
        checked = mRadioHide;
    }
    {
        const QSignalBlocker block(mRadioAuto);
        checked->setChecked(true);
    }
    mBtnColor->setEnabled(mRadioColor->isChecked());
    if (mItem->hasSubConfItem(QStringLiteral("color"))) {
        const QSignalBlocker block(mBtnColor);
        mBtnColor->setColor(ConfStorage::instance()->get<QColor>(colorKey()));
    }
    refreshLabelState();
}

void ConfWidgetTrayConfig::onModeButtonClicked()
{
    QObject* from = sender();
    QString mode;
    if (from == mRadioAuto) {
        mode = QStringLiteral("auto");
    } else if (from == mRadioSrc) {
        mode = QStringLiteral("src");
    } else if (from == mRadioColor) {
        mode = QStringLiteral("color");
    } else if (from == mRadioHide) {
        const int answer = ConfDialogs::current().question(
            this, tr("Warning"),
            tr("The tray icon is the main entry point to the application, hiding it will make it inconvenient "
               "to configure, exit, etc. Are you sure you want to hide it?\n\n*The configuration page can be "
               "accessed through the right-click menu of the mapping."),
            1, {tr("No"), tr("Yes")}, {ConfDialogs::RolePlain, ConfDialogs::RoleMain});
        if (answer == 1) {
            mode = QStringLiteral("hide");
        }
    } else {
        qWarning().noquote() << "[ConfWidgetTrayConfig::onModeButtonClicked] unknown radio button";
        return;
    }
    if (!mode.isEmpty() && mode != ConfStorage::instance()->get<QString>(mItem->getFullName())) {
        ConfStorage::instance()->set(mItem->getFullName(), mode);
    }
    // A declined "Hide" goes back to the stored mode.
    loadConf();
}

void ConfWidgetTrayConfig::onColorChanged(QColor color)
{
    if (!mItem->hasSubConfItem(QStringLiteral("color"))) {
        return;
    }
    if (ConfStorage::instance()->get<QColor>(colorKey()) != color) {
        ConfStorage::instance()->set(colorKey(), color);
        refreshLabelState();
    }
}

} // namespace ZuvConf
