#include "config/pages/ConfWidgetFallbackLanguage.h"

#include "configuration/ConfItem.h"
#include "configuration/ConfStorage.h"
#include "translation/TranslateLanguageMenu.h"
#include "translation/TranslateLanguages.h"

#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace ZuvConf {

ConfigItemWidget* ConfWidgetFallbackLanguage::create(ConfItem* item, QWidget* parent)
{
    return new ConfWidgetFallbackLanguage(item, parent);
}

ConfWidgetFallbackLanguage::ConfWidgetFallbackLanguage(ConfItem* item, QWidget* parent)
    : ConfigItemWidget(item, parent)
    , mCheck(new QCheckBox(this))
    , mButton(new QPushButton(this))
{
    mLabel = mCheck;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(mCheck);
    layout->addWidget(mButton);
    layout->addStretch(1);
    connect(mCheck, &QCheckBox::toggled, this, &ConfWidgetFallbackLanguage::onCheckBoxToggled);
    connect(mButton, &QPushButton::clicked, this, &ConfWidgetFallbackLanguage::onLanguageButtonClicked);
    retranslateUi();
    loadConf();
    // The row is placed in its grid after construction.
    QTimer::singleShot(0, this, &ConfWidgetFallbackLanguage::refreshFallbackLanguageVisibility);
}

QString ConfWidgetFallbackLanguage::enabledKey() const
{
    return mItem->getFullName() + QStringLiteral(".enableFallbackLanguage");
}

QString ConfWidgetFallbackLanguage::languageKey() const
{
    return mItem->getFullName() + QStringLiteral(".fallbackLanguage");
}

QString ConfWidgetFallbackLanguage::currentCode() const
{
    const QString code = ConfStorage::instance()->get<QString>(languageKey());
    return code.isEmpty() ? QStringLiteral("en-us") : code;
}

void ConfWidgetFallbackLanguage::retranslateUi()
{
    mCheck->setText(tr("Enable fallback language"));
    mButton->setText(languageDisplayName(currentCode()));
}

void ConfWidgetFallbackLanguage::loadConf()
{
    {
        const QSignalBlocker block(mCheck);
        mCheck->setChecked(ConfStorage::instance()->get<bool>(enabledKey()));
    }
    mButton->setText(languageDisplayName(currentCode()));
    mButton->setVisible(mCheck->isChecked());
    refreshLabelState();
    refreshFallbackLanguageVisibility();
}

void ConfWidgetFallbackLanguage::refreshFallbackLanguageVisibility()
{
    const bool visible =
        ConfStorage::instance()->get<int>(QStringLiteral("System.Translate.TranslationMode")) == 1;
    setVisible(visible);
    if (mLabel && mLabel != this) {
        mLabel->setVisible(visible);
    }
    QWidget* owner = parentWidget();
    auto* grid = owner ? qobject_cast<QGridLayout*>(owner->layout()) : nullptr;
    if (!grid) {
        return;
    }
    const int index = grid->indexOf(this);
    if (index < 0) {
        return;
    }
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem* below = grid->itemAtPosition(row + 1, 0);
    auto* line = below ? qobject_cast<QFrame*>(below->widget()) : nullptr;
    if (line && line->property("class").toString() == QLatin1String("SplitLine")) {
        line->setVisible(visible);
    }
}

void ConfWidgetFallbackLanguage::onCheckBoxToggled(bool checked)
{
    if (ConfStorage::instance()->get<bool>(enabledKey()) != checked) {
        ConfStorage::instance()->set(enabledKey(), checked);
    }
    mButton->setVisible(checked);
    refreshLabelState();
}

QMenu* ConfWidgetFallbackLanguage::buildMenu()
{
    auto* menu = new QMenu(tr("Fallback Language"), this);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    auto* languages = new TranslateLanguageMenu(currentCode(), menu);
    connect(languages, &TranslateLanguageMenu::sigLanguageChanged, this,
            &ConfWidgetFallbackLanguage::onTranslateLanguageChanged);
    return menu;
}

void ConfWidgetFallbackLanguage::onLanguageButtonClicked()
{
    QMenu* menu = buildMenu();
    menu->exec(QCursor::pos());
    menu->deleteLater();
}

void ConfWidgetFallbackLanguage::onTranslateLanguageChanged(const QString& languageCode)
{
    if (ConfStorage::instance()->get<QString>(languageKey()) != languageCode) {
        ConfStorage::instance()->set(languageKey(), languageCode);
    }
    mButton->setText(languageDisplayName(languageCode));
    refreshLabelState();
}

} // namespace ZuvConf
