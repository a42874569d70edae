#include "widget/JuxPermissionDialog.h"

#include "platform/kits/JuxIconLabel.h"
#include "widget/JuxFlatButton.h"

#include <QVariant>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

JuxPermissionDialog::JuxPermissionDialog(QList<PermissionItem> items, QList<int> requiredKinds,
                                         QWidget* parent)
    : JuxDialog(parent, {QStringLiteral(":/JuxWidget/JuxPermissionDialogQss")}), mItems(std::move(items)),
      mRequired(std::move(requiredKinds))
{
    setWindowTitle(tr("Permissions"));
    auto* main = new QWidget;
    main->setObjectName(QStringLiteral("permissionDialogMainWidget"));
    auto* layout = new QVBoxLayout(main);
    auto* tips = new QLabel(tr("Velmo needs the following permissions"), main);
    tips->setObjectName(QStringLiteral("permissionDialogTipsLabel"));
    layout->addWidget(tips);

    auto* pathRow = new QWidget(main);
    pathRow->setObjectName(QStringLiteral("permissionPathRow"));
    auto* pathLayout = new QHBoxLayout(pathRow);
    pathLayout->setContentsMargins(0, 0, 0, 0);
    auto* pathIcon = new JuxIconLabel(pathRow);
    pathIcon->setObjectName(QStringLiteral("permissionPathIcon"));
    pathIcon->setIconChar(QChar(0xE616));
    auto* prefix = new QLabel(tr("System Settings > Privacy >"), pathRow);
    prefix->setObjectName(QStringLiteral("permissionPathPrefixLabel"));
    mNameLabel = new QLabel(pathRow);
    mNameLabel->setObjectName(QStringLiteral("permissionPathPermissionLabel"));
    pathLayout->addWidget(pathIcon);
    pathLayout->addWidget(prefix);
    pathLayout->addWidget(mNameLabel, 1);
    layout->addWidget(pathRow);

    auto* cards = new QVBoxLayout;
    cards->setSpacing(8);
    mCardsLayout = cards;
    layout->addLayout(cards, 1);
    setMainWidget(main);
    resize(560, 480);
    refresh();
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

void JuxPermissionDialog::refresh()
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
    if (pending == mPending) {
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
    card->setFixedHeight(96);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 14, 12, 14);
    layout->setSpacing(12);
    auto* iconBg = new QFrame(card);
    iconBg->setObjectName(QStringLiteral("permissionIconBg"));
    iconBg->setFixedSize(44, 44);
    auto* iconLayout = new QHBoxLayout(iconBg);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    auto* icon = new JuxIconLabel(iconBg);
    icon->setIconChar(item.glyph);
    icon->setIconSize(26);
    icon->setIconColor(QColor(QStringLiteral("#3388ff")));
    icon->setFixedSize(30, 30);
    iconLayout->addWidget(icon, 0, Qt::AlignCenter);
    layout->addWidget(iconBg, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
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
    settings->setFixedWidth(90);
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
    layout->setSpacing(8);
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
