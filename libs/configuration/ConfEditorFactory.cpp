#include "configuration/ConfEditorFactory.h"

#include "configuration/ConfItem.h"

#include <QDebug>

namespace ZuvConf {

namespace {
ConfEditorFactory* gInstalled = nullptr;
} // namespace

ConfEditorFactory::~ConfEditorFactory() = default;

ConfEditorFactory& ConfEditorFactory::current()
{
    static ConfEditorFactory none;
    return gInstalled ? *gInstalled : none;
}

void ConfEditorFactory::install(ConfEditorFactory* factory)
{
    gInstalled = factory;
}

ConfigItemWidget* ConfEditorFactory::notAvailable(const char* where, ConfItem* item)
{
    qWarning().noquote() << where << "not available: no setting editors are installed; no row for"
                         << (item ? item->getFullName() : QStringLiteral("(no item)"));
    return nullptr;
}

ConfigItemWidget* ConfEditorFactory::createBoolRow(ConfItem* item, QWidget*)
{
    return notAvailable("[ConfEditorFactory::createBoolRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createInt32Row(ConfItem* item, QWidget*)
{
    return notAvailable("[ConfEditorFactory::createInt32Row]", item);
}

ConfigItemWidget* ConfEditorFactory::createColorRow(ConfItem* item, QWidget*)
{
    return notAvailable("[ConfEditorFactory::createColorRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createFontRow(ConfItem* item, QWidget*)
{
    return notAvailable("[ConfEditorFactory::createFontRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createKeySequenceRow(ConfItem* item, QWidget*)
{
    return notAvailable("[ConfEditorFactory::createKeySequenceRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createComboboxRow(ConfItem* item, QWidget*, const QList<const char*>&,
                                                       const QList<int>&)
{
    return notAvailable("[ConfEditorFactory::createComboboxRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createStringComboboxRow(ConfItem* item, QWidget*, const QStringList&)
{
    return notAvailable("[ConfEditorFactory::createStringComboboxRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createMouseActionRow(ConfItem* item, QWidget*, int)
{
    return notAvailable("[ConfEditorFactory::createMouseActionRow]", item);
}

ConfigItemWidget* ConfEditorFactory::createLanguageRow(ConfItem* item, QWidget*)
{
    return notAvailable("[ConfEditorFactory::createLanguageRow]", item);
}

} // namespace ZuvConf
