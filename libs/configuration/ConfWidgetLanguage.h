#pragma once

#include "configuration/ConfigItemWidget.h"

#include <QStringList>

class QComboBox;

namespace ZuvConf {

// The interface-language row, and the place that knows which language codes exist (the
// program's "language/<code>.qm" catalogues, plus "auto" and the source language "en-us") and
// installs the translators of a code.
class JUXCONFIGURATION_EXPORT ConfWidgetLanguage : public ConfigItemWidget
{
    Q_OBJECT
public:
    ConfWidgetLanguage(ConfItem* item, QWidget* parent);
    static ConfigItemWidget* CreatConfWidget(ConfItem* item, QWidget* parent);

    // "auto", "en-us", then one code per catalogue in file-name order; built on first call.
    static QStringList& loadSupportLanguageCode();
    // A supported code for a configured one; "auto" and unknown codes follow the system's
    // preferred languages, "en-us" when none is supported.
    static QString getVaildLanguageCode(const QString& code);
    static QString getVaildLanguageCode(const QString& code, const QStringList& preferredLanguages);
    // Loads the application's and Qt's catalogues for the code, publishes it as the application
    // property "AppLanguage" and announces ZuvConfManage::sigLanguageChange. A repeated code
    // does nothing.
    static void installTranslator(QString code);
    // Display names of the codes, each in its own language.
    static QString displayName(const QString& code);

    // Tests: another program folder; forgets the code list, the last code and the translators.
    static void setProgramFolderForTest(const QString& folder);

    void loadConf() override;
    QComboBox* comboBox() const { return mCombo; }

private:
    void onCurrentIndexChanged(int index);

    QComboBox* mCombo;
};

} // namespace ZuvConf
