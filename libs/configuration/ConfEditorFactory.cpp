#include "configuration/ConfEditorFactory.h"

#include "configuration/ConfDefWidgetBool.h"
#include "configuration/ConfDefWidgetInt32.h"
#include "configuration/ConfDefWidgetQColor.h"
#include "configuration/ConfDefWidgetQFont.h"
#include "configuration/ConfDefWidgetQKeySequence.h"
#include "configuration/ConfItem.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ConfWidgetLanguage.h"
#include "configuration/ConfWidgetMouseAction.h"

namespace ZuvConf {

namespace {
ConfEditorFactory* gEditorFactory = nullptr;
} // namespace

ConfEditorFactory::~ConfEditorFactory() = default;

ConfEditorFactory& ConfEditorFactory::current()
{
    static ConfEditorFactory none;
    return gEditorFactory ? *gEditorFactory : none;
}

void ConfEditorFactory::install(ConfEditorFactory* factory)
{
    gEditorFactory = factory;
}

ConfigItemWidget* ConfEditorFactory::createBoolRow(ConfItem* item, QWidget* parent)
{
    return ConfDefWidgetBool::CreatConfWidget(item, parent);
}

ConfigItemWidget* ConfEditorFactory::createInt32Row(ConfItem* item, QWidget* parent)
{
    return ConfDefWidgetInt32::CreatConfWidget(item, parent);
}

ConfigItemWidget* ConfEditorFactory::createColorRow(ConfItem* item, QWidget* parent)
{
    return ConfDefWidgetQColor::CreatConfWidget(item, parent);
}

ConfigItemWidget* ConfEditorFactory::createFontRow(ConfItem* item, QWidget* parent)
{
    return ConfDefWidgetQFont::CreatConfWidget(item, parent);
}

ConfigItemWidget* ConfEditorFactory::createKeySequenceRow(ConfItem* item, QWidget* parent)
{
    return ConfDefWidgetQKeySequence::CreatConfWidget(item, parent);
}

ConfigItemWidget* ConfEditorFactory::createComboboxRow(ConfItem* item, QWidget* parent,
                                                       const QList<const char*>& texts,
                                                       const QList<int>& values)
{
    auto* row = new ConfWidgetCombobox(item, parent);
    if (!texts.isEmpty()) {
        row->setSelectItem(texts, values);
    }
    return row;
}

ConfigItemWidget* ConfEditorFactory::createStringComboboxRow(ConfItem* item, QWidget* parent,
                                                             const QStringList& texts)
{
    auto* row = new ConfWidgetCombobox(item, parent);
    row->setSelectItem(texts);
    return row;
}

ConfigItemWidget* ConfEditorFactory::createMouseActionRow(ConfItem* item, QWidget* parent, int kind)
{
    return new ConfWidgetMouseAction(item, parent, kind);
}

ConfigItemWidget* ConfEditorFactory::createLanguageRow(ConfItem* item, QWidget* parent)
{
    return ConfWidgetLanguage::CreatConfWidget(item, parent);
}

} // namespace ZuvConf
