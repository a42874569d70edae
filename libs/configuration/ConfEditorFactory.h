#pragma once

#include "configuration/JuxConfigurationGlobal.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace ZuvConf {

class ConfItem;
class ConfigItemWidget;

// Makes the standard editor rows the manager's builders give their items. The built-in factory
// makes the library's own rows; a program or test may install another.
class JUXCONFIGURATION_EXPORT ConfEditorFactory
{
public:
    virtual ~ConfEditorFactory();

    static ConfEditorFactory& current();
    // Not owned; nullptr restores the built-in factory.
    static void install(ConfEditorFactory* factory);

    virtual ConfigItemWidget* createBoolRow(ConfItem* item, QWidget* parent);
    virtual ConfigItemWidget* createInt32Row(ConfItem* item, QWidget* parent);
    virtual ConfigItemWidget* createColorRow(ConfItem* item, QWidget* parent);
    virtual ConfigItemWidget* createFontRow(ConfItem* item, QWidget* parent);
    virtual ConfigItemWidget* createKeySequenceRow(ConfItem* item, QWidget* parent);
    // Texts are untranslated source texts; values may be empty (the row then uses positions,
    // or, with no texts either, the item's properties).
    virtual ConfigItemWidget* createComboboxRow(ConfItem* item, QWidget* parent,
                                                const QList<const char*>& texts, const QList<int>& values);
    virtual ConfigItemWidget* createStringComboboxRow(ConfItem* item, QWidget* parent,
                                                      const QStringList& texts);
    virtual ConfigItemWidget* createMouseActionRow(ConfItem* item, QWidget* parent, int kind);
    virtual ConfigItemWidget* createLanguageRow(ConfItem* item, QWidget* parent);
};

} // namespace ZuvConf
