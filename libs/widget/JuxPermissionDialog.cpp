#include "widget/JuxPermissionDialog.h"

#include "platform/kits/JuxIconLabel.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "widget/FloatPanel.h"
#include "widget/JuxFlatButton.h"
#include "widget/JuxFlowLayout.h"
#include "widget/LabelWidthFloatPanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QVariant>

namespace {

constexpr const char* kPermissionPicturePath = ":/JuxWidget/JuxPermissionDialog/%1%2x.png";
constexpr const char* kPermissionSheet = ":/JuxWidget/JuxPermissionDialogQss";

} // namespace

JuxPermissionDialog::JuxPermissionDialog(QList<PermissionItem> items, QList<int> requiredKinds,
                                         QWidget* parent)
    : JuxDialog(parent, {QLatin1String(kPermissionSheet)}), mItems(std::move(items)),
      mRequired(std::move(requiredKinds))
{
    setWindowTitle(tr("Permissions"));
    mPage = new QWidget;
    mPage->setObjectName(QStringLiteral("permissionDialogMainWidget"));
    auto* layout = new QVBoxLayout(mPage);
    auto* tips = new QLabel(tr("Velmo needs the following permissions"), mPage);
    tips->setObjectName(QStringLiteral("permissionDialogTipsLabel"));
    layout->addWidget(tips);

    auto* body = new QHBoxLayout;
    body->addWidget(makeLeftPanel(mPage), 0, Qt::AlignTop);
    auto* cards = new QVBoxLayout;
    mCardsLayout = cards;
    body->addLayout(cards, 1);
    layout->addLayout(body, 1);
    setMainWidget(mPage);
    makeHelpPanel();
    applyPixelRatio(currentPixelRatio());
}

QWidget* JuxPermissionDialog::makeLeftPanel(QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QStringLiteral("permissionLeftPanel"));
    auto* layout = new QVBoxLayout(panel);
    mContainerImage = new QLabel(panel);
    mContainerImage->setObjectName(QStringLiteral("permissionContainerImage"));
    layout->addWidget(mContainerImage, 0, Qt::AlignHCenter);

    auto* pathRow = new QWidget(panel);
    pathRow->setObjectName(QStringLiteral("permissionPathRow"));
    // The permission's name goes onto a line of its own where the panel is too narrow for it.
    auto* pathLayout = new JuxFlowLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    mPathIcon = new JuxIconLabel(pathRow);
    mPathIcon->setObjectName(QStringLiteral("permissionPathIcon"));
    mPathIcon->setIconChar(QChar(0xE616));
    mPathPrefix = new QLabel(tr("System Settings > Privacy >"), pathRow);
    mPathPrefix->setObjectName(QStringLiteral("permissionPathPrefixLabel"));
    mNameLabel = new QLabel(pathRow);
    mNameLabel->setObjectName(QStringLiteral("permissionPathPermissionLabel"));
    mPathPrefixLayout = new QHBoxLayout;
    mPathPrefixLayout->addWidget(mPathIcon);
    mPathPrefixLayout->addWidget(mPathPrefix);
    pathLayout->addItem(mPathPrefixLayout);
    pathLayout->addWidget(mNameLabel);
    layout->addWidget(pathRow);

    mHelpLink = new LabelWidthFloatPanel(panel);
    mHelpLink->setObjectName(QStringLiteral("permissionHelpLink"));
    mHelpLink->setTextFormat(Qt::RichText);
    mHelpLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    mHelpLink->setFocusPolicy(Qt::StrongFocus);
    mHelpLink->setCursor(Qt::PointingHandCursor);
    mHelpLink->setProperty("NoWindowDrag", true);
    // Hovering the link shows the panel; a click or Enter on it shows it too, for the keyboard.
    connect(mHelpLink, &QLabel::linkActivated, this, [this] {
        if (mHelpPanel) {
            mHelpPanel->onParentHoverEvent(true);
        }
    });
    layout->addWidget(mHelpLink);
    layout->addStretch();
    return panel;
}

void JuxPermissionDialog::makeHelpPanel()
{
    mHelpPanel = new FloatPanel(this);
    mHelpPanel->setObjectName(QStringLiteral("permissionHelpPanel"));
    mHelpPanel->setPreferDirection(FloatPanel::PreferDirectionBelowOrBeside);
    mHelpContent = new QWidget;
    mHelpContent->setObjectName(QStringLiteral("permissionHelpPanelContent"));
    mHelpContent->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(mHelpContent);
    auto* title = new QLabel(tr("Turning a permission on"), mHelpContent);
    title->setObjectName(QStringLiteral("permissionHelpPanelTitle"));
    // The panel has a fixed width: a longer title in another language takes a second line.
    title->setWordWrap(true);
    auto* text = new QLabel(
        tr("Open the system settings, go to Privacy and choose the permission named here. Switch it "
           "on for Velmo, then come back to this window."),
        mHelpContent);
    text->setObjectName(QStringLiteral("permissionHelpPanelText"));
    text->setWordWrap(true);
    mHelpImage = new QLabel(mHelpContent);
    mHelpImage->setObjectName(QStringLiteral("permissionHelpPanelImage"));
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addWidget(mHelpImage, 0, Qt::AlignHCenter);
    layout->addStretch();
    mHelpPanel->setCentralWidget(mHelpContent);
    mHelpLink->setPanel(mHelpPanel);
    // The path the link explains stays in sight beside the panel.
    mHelpPanel->setKeepClear({mPathIcon, mPathPrefix, mNameLabel});
}

int JuxPermissionDialog::px(int logical) const
{
    return qRound(logical * mRatio);
}

void JuxPermissionDialog::applyPixelRatio(double ratio)
{
    ratio = qMax(ratio, 0.01);
    if (qFuzzyCompare(ratio, mRatio)) {
        return;
    }
    mRatio = ratio;
    refreshStyleSheet(ratio);
    // The help panel is a window of its own with its own sheet, which outranks the dialog's: the
    // permission rules are applied to its content directly.
    AppleStyleParams params;
    params.qssFiles << QLatin1String(kPermissionSheet);
    params.pixelRatio = ratio;
    params.withCommonWindowQss = false;
    params.themeMode = 0;
    JuxStyleTheme::instance()->appleStyleTo(mHelpContent, params);

    auto* page = mPage->layout();
    page->setSpacing(px(12));
    auto* body = static_cast<QBoxLayout*>(page->itemAt(1)->layout());
    body->setSpacing(px(16));
    QWidget* left = mContainerImage->parentWidget();
    left->layout()->setContentsMargins(px(16), px(16), px(16), px(16));
    left->layout()->setSpacing(px(8));
    mCardsLayout->setSpacing(px(8));
    mContainerImage->setPixmap(picture(QStringLiteral("Container"), ratio));
    mContainerImage->setFixedSize(mContainerImage->pixmap(Qt::ReturnByValue).size());
    mPathIcon->setIconSize(px(18));
    mPathIcon->setFixedSize(px(20), px(20));
    mPathPrefixLayout->setSpacing(px(6));
    // As wide as the picture, or as the path's prefix in a language where that is longer.
    mPathPrefix->ensurePolished();
    const int prefixWidth = mPathIcon->width() + px(6) + mPathPrefix->sizeHint().width();
    left->setFixedWidth(qMax(mContainerImage->width(), prefixWidth) + px(32));
    mHelpContent->layout()->setContentsMargins(px(16), px(16), px(16), px(16));
    mHelpContent->layout()->setSpacing(px(8));
    mHelpImage->setPixmap(picture(QStringLiteral("MacSettingsMock"), ratio));
    mHelpImage->setFixedSize(mHelpImage->pixmap(Qt::ReturnByValue).size());
    refreshHelpLinkText();
    // The cards are built at the ratio: build them again.
    refresh(true);
    mPage->setMinimumWidth(px(720));
    resize(sizeHint());
}

void JuxPermissionDialog::refreshHelpLinkText()
{
    // A rich-text link takes the palette's link colour, not the sheet's text colour.
    mHelpLink->ensurePolished();
    const QColor colour = mHelpLink->palette().color(QPalette::WindowText);
    mHelpLink->setText(QStringLiteral("<a href=\"help\" style=\"color: %1;\">%2</a>")
                           .arg(colour.name(), tr("How do I turn a permission on?").toHtmlEscaped()));
}

void JuxPermissionDialog::showEvent(QShowEvent* event)
{
    JuxDialog::showEvent(event);
    applyPixelRatio(getPixelRatio(this));
    refreshHelpLinkText();
}

QPixmap JuxPermissionDialog::picture(const QString& name, double ratio)
{
    const QPixmap base(QString::fromLatin1(kPermissionPicturePath).arg(name, QStringLiteral("1")));
    const char* variant = ratio <= 1.0 ? "1" : ratio <= 1.5 ? "1.5" : "2";
    QPixmap shown(QString::fromLatin1(kPermissionPicturePath).arg(name, QLatin1String(variant)));
    const QSize size(qRound(base.width() * ratio), qRound(base.height() * ratio));
    if (shown.isNull() || base.isNull() || shown.size() == size) {
        return shown;
    }
    return shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int JuxPermissionDialog::queryPermission(int) const
{
    return StatusGranted;
}

QString JuxPermissionDialog::permissionName() const
{
    return mNameLabel ? mNameLabel->text() : QString();
}

void JuxPermissionDialog::onRecheckPermissions()
{
    if (!isVisible() || mBusy || (mRecheckTimer.isValid() && mRecheckTimer.elapsed() < 1000)) {
        return;
    }
    const bool wasBusy = mBusy;
    mBusy = true;
    mRecheckTimer.restart();
    for (const PermissionItem& item : qAsConst(mItems)) {
        mStatus[item.kind] = queryPermission(item.kind);
    }
    refresh();
    mBusy = wasBusy;
}

void JuxPermissionDialog::refresh(bool rebuild)
{
    auto granted = [this](int kind) { return mStatus.value(kind, 0) == StatusGranted; };
    if (mNameLabel) {
        QString name = tr("Accessibility");
        for (const PermissionItem& item : qAsConst(mItems)) {
            if (!granted(item.kind)) {
                name = item.title;
                break;
            }
        }
        mNameLabel->setText(name);
    }
    if (!mCardsLayout) {
        return;
    }
    QList<int> pending;
    QList<PermissionItem> primary;
    QList<PermissionItem> other;
    for (const PermissionItem& item : qAsConst(mItems)) {
        if (granted(item.kind)) {
            continue;
        }
        pending << item.kind;
        (mRequired.contains(item.kind) ? primary : other) << item;
    }
    if (!mRequired.isEmpty() && std::all_of(mRequired.begin(), mRequired.end(), granted)) {
        QMetaObject::invokeMethod(this, "accept", Qt::QueuedConnection);
        return;
    }
    if (pending == mPending && !rebuild) {
        return;
    }
    mPending = pending;
    while (QLayoutItem* item = mCardsLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    for (const PermissionItem& item : qAsConst(primary)) {
        mCardsLayout->addWidget(makeCard(item));
    }
    if (!primary.isEmpty() && !other.isEmpty()) {
        mCardsLayout->addWidget(makeDivider());
    }
    for (const PermissionItem& item : qAsConst(other)) {
        mCardsLayout->addWidget(makeCard(item));
    }
    mCardsLayout->addStretch();
}

QWidget* JuxPermissionDialog::makeCard(const PermissionItem& item)
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("permissionCard"));
    card->setFixedHeight(px(96));
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(px(16), px(14), px(12), px(14));
    layout->setSpacing(px(12));
    auto* iconBg = new QFrame(card);
    iconBg->setObjectName(QStringLiteral("permissionIconBg"));
    iconBg->setFixedSize(px(44), px(44));
    auto* iconLayout = new QHBoxLayout(iconBg);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new JuxIconLabel(iconBg);
    icon->setIconChar(item.glyph);
    icon->setIconSize(px(26));
    icon->setIconColor(QColor(QStringLiteral("#3388ff")));
    icon->setFixedSize(px(30), px(30));
    iconLayout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addWidget(iconBg, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(px(4));
    auto* title = new QLabel(item.title, card);
    title->setObjectName(QStringLiteral("permissionCardTitle"));
    title->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* description = new QLabel(item.description, card);
    description->setObjectName(QStringLiteral("permissionCardDescription"));
    description->setWordWrap(true);
    description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    description->setTextInteractionFlags(Qt::NoTextInteraction);
    texts->addWidget(title);
    texts->addWidget(description);
    layout->addLayout(texts, 1);
    auto* settings = new JuxFlatButton(QChar(0xE616), tr("Settings"), card);
    settings->setPrimary(true);
    settings->setObjectName(QStringLiteral("permissionSettingButton"));
    // Wider only where the translated title would not fit.
    settings->ensurePolished();
    settings->setFixedWidth(qMax(px(90), settings->sizeHint().width()));
    settings->setProperty("NoWindowDrag", true);
    // No system settings page grants these on X11; the button has nothing to open.
    connect(settings, &QAbstractButton::clicked, this, [item] { Q_UNUSED(item) });
    layout->addWidget(settings, 0, Qt::AlignVCenter);
    return card;
}

QWidget* JuxPermissionDialog::makeDivider()
{
    auto* divider = new QWidget(this);
    divider->setObjectName(QStringLiteral("permissionOtherDivider"));
    auto* layout = new QHBoxLayout(divider);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(8));
    auto line = [divider] {
        auto* l = new QFrame(divider);
        l->setObjectName(QStringLiteral("permissionDividerLine"));
        l->setFrameShape(QFrame::HLine);
        return l;
    };
    auto* text = new QLabel(tr("Other Velmo features also require the following permissions"), divider);
    text->setObjectName(QStringLiteral("permissionDividerText"));
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(line(), 1);
    layout->addWidget(text, 0);
    layout->addWidget(line(), 1);
    return divider;
}
