#include "configuration/ConfDefWidgetQFont.h"

#include "configuration/ConfDialogs.h"
#include "configuration/ConfItem.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ZuvConf {

ConfDefWidgetQFont::ConfDefWidgetQFont(ConfItem* item, QWidget* parent) : ConfigItemWidget(item, parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(0, 0, 0, 0);
    mButton = new QPushButton(this);
    layout->addWidget(mButton);
    connect(mButton, &QPushButton::clicked, this, [this] { onClicked(); });
    loadConf();
}

ConfigItemWidget* ConfDefWidgetQFont::CreatConfWidget(ConfItem* item, QWidget* parent)
{
    return new ConfDefWidgetQFont(item, parent);
}

void ConfDefWidgetQFont::onClicked()
{
    const QFont stored = mItem->getValue<QFont>();
    // The dialog works in points; hand it the pixel size so that it shows that number.
    QFont start = stored;
    if (stored.pixelSize() > 0) {
        start.setPointSize(stored.pixelSize());
    }
    QFont chosen = ConfDialogs::current().chooseFont(this, start, tr("Select font"));
    if (chosen == start) {
        // Cancelled (or nothing changed): the stored font stays exactly as it was.
        return;
    }
    chosen.setPixelSize(qMax(1, int(chosen.pointSizeF())));
    if (chosen == stored) {
        return;
    }
    ConfStorage::instance()->set<QFont>(mItem->getFullName(), chosen);
    loadConf();
}

void ConfDefWidgetQFont::loadConf()
{
    const QFont stored = mItem->getValue<QFont>();
    mButton->setText(QStringLiteral("%1, %2").arg(stored.family()).arg(stored.pixelSize()));
    refreshLabelState();
}

} // namespace ZuvConf
