// Editor rows: the binding rule (a row writes only a differing value), the changed mark and
// restore, the edited report, and the standard, choice and language rows.
#include "ConfTestSupport.h"

#include "configuration/ConfDefWidgetBool.h"
#include "configuration/ConfDefWidgetButton.h"
#include "configuration/ConfDefWidgetInt32.h"
#include "configuration/ConfDefWidgetQColor.h"
#include "configuration/ConfDefWidgetQFont.h"
#include "configuration/ConfStorage.h"
#include "configuration/ConfWidgetCombobox.h"
#include "configuration/ConfWidgetLanguage.h"
#include "configuration/ZuvConfManage.h"
#include "style/PixelRatio.h"
#include "widget/ColorSelectButton.h"
#include "widget/MultiSelectComboBox.h"

#include "support/LogCapture.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace ZuvConf;
using conftest::lasting;
using conftest::ScriptedDialogs;

namespace {

class Rows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store->setLocalSaveFile(velmo::test::TestEnvironment::home() + QStringLiteral("/VelmoConfig.json"));
        major = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { ConfigItemWidget::isChangedLabelBoldEnabled = nullptr; }

    QString key(const char* second) const { return major + QLatin1Char('.') + QLatin1String(second); }
    // The change time of a key: a row that writes stamps it.
    QDateTime stamp(const QString& k) const
    {
        const ConfMeta* meta = store->confMeta(k);
        return meta ? meta->changeTime : QDateTime();
    }
    static QString changed(QWidget* label) { return label->property("changed").toString(); }

    ConfStorage* store = ConfStorage::instance();
    ZuvConfManage manage;
    QString major;
    QWidget host;
};

class PlainRow : public ConfigItemWidget
{
public:
    using ConfigItemWidget::ConfigItemWidget;
    void loadConf() override { ++loads; }
    int loads = 0;
};

// ---- base row ------------------------------------------------------------------------------

TEST_F(Rows, EditedCallbackRunsOnlyWhenTheValueEndsDifferent)
{
    int& var = lasting(3);
    ConfItem* item = manage.addConfInt32("Count", &var, major, "count");
    QList<QJsonValue> reported;
    item->editedCallback = [&](const QJsonValue& previous, ConfItem*) { reported << previous; };

    {
        PlainRow row(item, &host);
        store->set(key("count"), 8);
        store->set(key("count"), 3); // edited back before the row goes
    }
    EXPECT_TRUE(reported.isEmpty());

    const QJsonValue before = item->toJsonValue();
    {
        PlainRow row(item, &host);
        store->set(key("count"), 9);
    }
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first(), before);
    EXPECT_NE(item->toJsonValue(), before);
}

TEST_F(Rows, WithoutEditedCallbackNothingIsReported)
{
    ConfItem* item = manage.addConfInt32("Count", &lasting(3), major, "count");
    {
        PlainRow row(item, &host);
        EXPECT_EQ(item->widget, &row);
        store->set(key("count"), 8);
    }
    EXPECT_EQ(item->widget, nullptr);
}

TEST_F(Rows, LabelIsMadeOnceAndMarksAChangedValue)
{
    ConfItem* item = manage.addConfInt32("Count", &lasting(3), major, "count");
    PlainRow row(item, &host);
    row.refreshLabelState(); // no label asked for yet: none is made
    EXPECT_TRUE(host.findChildren<QLabel*>().isEmpty());

    QWidget* label = row.label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(row.label(), label);
    EXPECT_EQ(label->parent(), &host);
    EXPECT_EQ(static_cast<QLabel*>(label)->text(), QStringLiteral("Count"));
    EXPECT_EQ(label->property("ConfigItemWidgetLabel").toString(), QStringLiteral("1"));
    EXPECT_EQ(changed(label), QStringLiteral("0"));

    store->set(key("count"), 4);
    row.refreshLabelState();
    EXPECT_EQ(changed(label), QStringLiteral("1"));

    ConfigItemWidget::isChangedLabelBoldEnabled = [] { return false; };
    row.refreshLabelState();
    EXPECT_EQ(changed(label), QStringLiteral("0"));
}

TEST_F(Rows, RestoreDefaultResetsAndReloads)
{
    int& var = lasting(3);
    ConfItem* item = manage.addConfInt32("Count", &var, major, "count");
    PlainRow row(item, &host);
    store->set(key("count"), 7);
    row.restoreDefault();
    EXPECT_EQ(var, 3);
    EXPECT_EQ(row.loads, 1);
    EXPECT_DOUBLE_EQ(row.rowPixelRatio(), 1.0); // not inside a settings window
}

TEST_F(Rows, ASubItemOffItsDefaultMarksTheRow)
{
    ConfItem* item = manage.addConfInt32("Count", &lasting(3), major, "count");
    int& sub = lasting(1);
    const QString subKey = key("count") + QStringLiteral("#sub");
    store->registerConf(subKey, &sub);
    *item->getSubConfItem(QStringLiteral("sub")) =
        ConfItem(ConfValue::TyInt32, major, QStringLiteral("count"), QString(), subKey, "", {}, {});
    PlainRow row(item, &host);
    QWidget* label = row.label();
    store->set(subKey, 2);
    row.refreshLabelState();
    EXPECT_EQ(changed(label), QStringLiteral("1"));
}

// ---- standard rows ---------------------------------------------------------------------------

TEST_F(Rows, BoolRowWritesOnlyADifferentValue)
{
    bool& var = lasting(false);
    ConfItem* item = manage.addConfBool("Flag", &var, major, "flag");
    ConfDefWidgetBool row(item, &host);
    QAbstractButton* box = row.checkBox();
    EXPECT_EQ(row.label(), box); // the check box is the label
    EXPECT_EQ(box->text(), QStringLiteral("Flag"));

    box->click();
    EXPECT_TRUE(var);
    EXPECT_EQ(changed(box), QStringLiteral("1"));
    box->click();
    EXPECT_FALSE(var);
    EXPECT_EQ(changed(box), QStringLiteral("0"));

    // The store changed elsewhere while the row shows the old state: a click carrying the stored
    // value writes nothing.
    store->set(key("flag"), true);
    const QDateTime before = stamp(key("flag"));
    QTest::qWait(2);
    emit box->clicked(true);
    EXPECT_EQ(stamp(key("flag")), before);
}

TEST_F(Rows, IntRowRangeWidthAndWheel)
{
    int& var = lasting(5);
    ConfParams params;
    params.majorName = major;
    params.secondName = QStringLiteral("n");
    params.bindToStorage = true;
    params.desc = "N";
    params.properties.insert(QStringLiteral("MaxValue"), 100);
    params.properties.insert(QStringLiteral("MinValue"), 2);
    ConfItem* item = manage.addConfInt32(&var, params);
    ConfDefWidgetInt32 row(item, &host);
    EXPECT_EQ(row.spinBox()->maximum(), 100);
    EXPECT_EQ(row.spinBox()->minimum(), 2);
    // (3 digits * 12 + 60) times the ratio of the row's window
    EXPECT_EQ(row.spinBox()->width(), int(96 * getPixelRatio(&host)));

    row.spinBox()->setValue(40);
    EXPECT_EQ(var, 40);

    // Without focus the wheel is left to the page.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(row.spinBox(), &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_EQ(var, 40);
}

TEST_F(Rows, IntRowMinimumAboveMaximumWins)
{
    ConfParams params;
    params.majorName = major;
    params.secondName = QStringLiteral("n");
    params.bindToStorage = true;
    params.properties.insert(QStringLiteral("MaxValue"), 10);
    params.properties.insert(QStringLiteral("MinValue"), 20);
    ConfItem* item = manage.addConfInt32(&lasting(20), params);
    ConfDefWidgetInt32 row(item, &host);
    EXPECT_EQ(row.spinBox()->minimum(), 20);
    EXPECT_EQ(row.spinBox()->maximum(), 20);

    ConfItem* plain = manage.addConfInt32("M", &lasting(1), major, "m");
    ConfDefWidgetInt32 plainRow(plain, &host);
    EXPECT_EQ(plainRow.spinBox()->width(), int(84 * getPixelRatio(&host))); // the spin box's own maximum, 99
}

TEST_F(Rows, ColorRowRestoreButtonAndFallback)
{
    QColor& var = lasting(QColor(Qt::red));
    ConfItem* item = manage.addConfQColor("C", &var, major, "c");
    ConfDefWidgetQColor row(item, &host);
    EXPECT_TRUE(row.restoreButton()->isHidden());

    // The button's chooser has tests of its own; the row stores what the button reports.
    row.colorButton()->setColor(QColor(Qt::blue));
    EXPECT_EQ(var, QColor(Qt::blue));
    EXPECT_FALSE(row.restoreButton()->isHidden());

    row.restoreButton()->click();
    EXPECT_EQ(var, QColor(Qt::red));
    EXPECT_TRUE(row.restoreButton()->isHidden());

    EXPECT_EQ(ConfDefWidgetQColor::fallbackColor("Pin.Text.Color", 1), QColor(Qt::white));
    EXPECT_EQ(ConfDefWidgetQColor::fallbackColor("Pin.Text.Color", 0), QColor(Qt::black));
    EXPECT_EQ(ConfDefWidgetQColor::fallbackColor("Pin.Text.BackgroudColor", 1), QColor(39, 39, 39));
    EXPECT_FALSE(ConfDefWidgetQColor::fallbackColor("Other.Key", 1).isValid());
}

TEST_F(Rows, FontRowStoresPixelSizesAndACancelChangesNothing)
{
    ScriptedDialogs dialogs;
    QFont start(QStringLiteral("DejaVu Sans"));
    start.setPixelSize(16);
    QFont& var = lasting(start);
    ConfItem* item = manage.addConfQFont("F", &var, major, "f");
    ConfDefWidgetQFont row(item, &host);
    EXPECT_EQ(row.button()->text(), QStringLiteral("DejaVu Sans, 16"));

    row.button()->click(); // cancelled: the dialog hands the start font back
    ASSERT_EQ(dialogs.fontStarts.size(), 1);
    EXPECT_EQ(dialogs.fontStarts.first().pointSize(), 16);
    EXPECT_EQ(var, start);

    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSizeF(12.5);
    dialogs.fonts.push_back(chosen);
    row.button()->click();
    EXPECT_EQ(var.pixelSize(), 12);
    EXPECT_EQ(row.button()->text(), QStringLiteral("DejaVu Sans, 12"));
}

TEST_F(Rows, ButtonRowSetColorWritesOnlyADifferentColour)
{
    QColor& var = lasting(QColor(Qt::green));
    ConfItem* item =
        manage.addConfQColor("B", &var, major, "b", QString(), ConfDefWidgetButton::CreatConfWidget);
    ConfDefWidgetButton row(item, &host);
    const QDateTime before = stamp(key("b"));
    row.setColor(QColor(Qt::green));
    EXPECT_EQ(stamp(key("b")), before);
    row.setColor(QColor(Qt::yellow));
    EXPECT_EQ(var, QColor(Qt::yellow));
}

// ---- choice row ------------------------------------------------------------------------------

struct ComboCase
{
    QList<int> values;
    QList<int> stored; // after choosing entries 0, 1, 2
};

TEST_F(Rows, ComboStoresPositionsOrValues)
{
    const ComboCase cases[] = {{{}, {0, 1, 2}}, {{10, 20, 30}, {10, 20, 30}}};
    int n = 0;
    for (const ComboCase& c : cases) {
        int& var = lasting(-1);
        const QByteArray second = "pick" + QByteArray::number(n++);
        ConfItem* item = manage.addConfInt32WithCombobox("Pick", {"A", "B", "C"}, c.values, &var, major,
                                                         QString::fromLatin1(second));
        std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, &host));
        auto* combo = static_cast<ConfWidgetCombobox*>(row.get())->comboBox();
        EXPECT_EQ(combo->currentIndex(), -1); // -1 matches no entry
        EXPECT_EQ(var, -1);                   // and filling wrote nothing
        for (int i = 0; i < 3; ++i) {
            combo->setCurrentIndex(i);
            EXPECT_EQ(var, c.stored.at(i));
        }
    }
}

TEST_F(Rows, ComboSetValueWritesOnlyWhenTheEntryDiffers)
{
    int& var = lasting(20);
    ConfItem* item = manage.addConfInt32WithCombobox("Pick", {"A", "B"}, {10, 20}, &var, major, "pick");
    std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, &host));
    auto* combo = static_cast<ConfWidgetCombobox*>(row.get());
    EXPECT_EQ(combo->comboBox()->currentIndex(), 1);
    const QDateTime before = stamp(key("pick"));
    combo->setValueInt32(1);
    EXPECT_EQ(stamp(key("pick")), before);
    store->set(key("pick"), 10); // changed elsewhere; the row still shows entry 1
    combo->setValueInt32(1);
    EXPECT_EQ(var, 20);
}

TEST_F(Rows, MultiSelectCombinesBits)
{
    int& var = lasting(5);
    ConfParams params;
    params.majorName = major;
    params.secondName = QStringLiteral("bits");
    params.bindToStorage = true;
    params.properties.insert(QStringLiteral("MultiSelect"), true);
    params.properties.insert(QStringLiteral("ItemTextList"),
                             QVariant::fromValue(QList<const char*>{"One", "Two", "Four", "Zero"}));
    params.properties.insert(QStringLiteral("ItemValueList"), QVariant::fromValue(QList<int>{1, 2, 4, 0}));
    ConfItem* item = manage.addConfInt32WithCombobox(&var, params);
    std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, &host));
    auto* combo = qobject_cast<MultiSelectComboBox*>(static_cast<ConfWidgetCombobox*>(row.get())->comboBox());
    ASSERT_NE(combo, nullptr);
    const auto checked = [combo](int index) {
        bool on = false;
        QVariant data;
        combo->getItemData(index, on, data);
        return on;
    };
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(1));
    EXPECT_TRUE(checked(2));
    EXPECT_TRUE(checked(3)); // a zero value is always shown checked
    EXPECT_EQ(var, 5);

    combo->setItemChecked(1, true); // as a click in the list does
    EXPECT_EQ(var, 7);
    combo->ResetSelection();
    EXPECT_EQ(var, 0);
}

TEST_F(Rows, StringComboSelectsByTextAndFallsBackToTheFirst)
{
    QString& var = lasting(QStringLiteral("missing"));
    ConfItem* item = manage.addConfStrWithCombobox("S", {"x", "y"}, &var, major, "s");
    std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, &host));
    QComboBox* combo = static_cast<ConfWidgetCombobox*>(row.get())->comboBox();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(var, QStringLiteral("missing")); // shown, not written
    combo->setCurrentIndex(1);
    EXPECT_EQ(var, QStringLiteral("y"));
    combo->setCurrentIndex(0);
    EXPECT_EQ(var, QStringLiteral("x"));
}

TEST_F(Rows, ComboWithFewerValuesThanTextsDropsTheExtraTexts)
{
    velmo::test::LogCapture log;
    int& var = lasting(0);
    ConfItem* item = manage.addConfInt32WithCombobox("Pick", {"A", "B", "C"}, {7, 8}, &var, major, "pick");
    std::unique_ptr<ConfigItemWidget> row(item->widgetCreateFunc()(item, &host));
    EXPECT_EQ(static_cast<ConfWidgetCombobox*>(row.get())->comboBox()->count(), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("[ConfWidgetCombobox::setSelectItem] texts and values differ")));
}

// ---- interface language --------------------------------------------------------------------

class Language : public Rows
{
protected:
    void SetUp() override
    {
        Rows::SetUp();
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("language"));
        QDir(folder.path()).mkpath(QStringLiteral("language_qt"));
        ConfWidgetLanguage::setProgramFolderForTest(folder.path());
    }
    void TearDown() override
    {
        ConfWidgetLanguage::setProgramFolderForTest(QString());
        Rows::TearDown();
    }
    // A catalogue copied from the ones the build makes, under another name.
    void addCatalogue(const QString& code)
    {
        const QString built = QCoreApplication::applicationDirPath() + QStringLiteral("/language/zh-cn.qm");
        const QString target = folder.path() + QStringLiteral("/language/") + code + QStringLiteral(".qm");
        ASSERT_TRUE(QFile::copy(built, target)) << "missing " << built.toStdString();
    }
    void addEmptyFile(const QString& relative)
    {
        QFile file(folder.path() + QLatin1Char('/') + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir folder;
};

TEST_F(Language, SupportedCodesAndEntries)
{
    addEmptyFile(QStringLiteral("language/fr-fr.qm"));
    addEmptyFile(QStringLiteral("language/de-de.qm"));
    addEmptyFile(QStringLiteral("language/en-us.qm"));
    addEmptyFile(QStringLiteral("language/xx-yy.qm"));
    addEmptyFile(QStringLiteral("language/readme.txt"));
    EXPECT_EQ(ConfWidgetLanguage::loadSupportLanguageCode(),
              (QStringList{"auto", "en-us", "de-de", "fr-fr", "xx-yy"}));

    ConfItem* item = manage.addConfQString("Lang", &lasting(QStringLiteral("fr-fr")), major, "lang");
    ConfWidgetLanguage row(item, &host);
    QComboBox* combo = row.comboBox();
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
    }
    // xx-yy has no name and no entry; the entries after it still carry their own codes.
    EXPECT_EQ(texts,
              (QStringList{"Follow the system", "English", "Deutsch (Deutschland)", "Français (France)"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Français (France)"));
    combo->setCurrentIndex(2);
    EXPECT_EQ(item->getValue<QString>(), QStringLiteral("de-de"));
}

TEST_F(Language, AStoredCodeWithoutEntryShowsFollowTheSystemWithoutWriting)
{
    QString& var = lasting(QStringLiteral("ko-kr"));
    ConfItem* item = manage.addConfQString("Lang", &var, major, "lang");
    ConfWidgetLanguage row(item, &host);
    EXPECT_EQ(row.comboBox()->currentIndex(), 0);
    EXPECT_EQ(var, QStringLiteral("ko-kr"));
}

TEST_F(Language, ValidCodeFollowsThePreferredLanguages)
{
    addEmptyFile(QStringLiteral("language/zh-cn.qm"));
    addEmptyFile(QStringLiteral("language/pt-br.qm"));
    const QStringList chinese{"zh-Hans-CN", "en-US"};
    EXPECT_EQ(ConfWidgetLanguage::getVaildLanguageCode("auto", chinese), QStringLiteral("zh-cn"));
    EXPECT_EQ(ConfWidgetLanguage::getVaildLanguageCode("pt-br", chinese), QStringLiteral("pt-br"));
    EXPECT_EQ(ConfWidgetLanguage::getVaildLanguageCode("it-it", chinese), QStringLiteral("zh-cn"));
    EXPECT_EQ(ConfWidgetLanguage::getVaildLanguageCode("auto", {"pt_BR"}), QStringLiteral("pt-br"));
    EXPECT_EQ(ConfWidgetLanguage::getVaildLanguageCode("auto", {"ja-JP"}), QStringLiteral("en-us"));
}

TEST_F(Language, InstallTranslatorLoadsPublishesAndIgnoresARepeat)
{
    addCatalogue(QStringLiteral("zh-cn"));
    const QString qtCatalogue =
        QCoreApplication::applicationDirPath() + QStringLiteral("/language_qt/qt_zh-cn.qm");
    ASSERT_TRUE(QFile::copy(qtCatalogue, folder.path() + QStringLiteral("/language_qt/qt_zh-cn.qm")));
    QSignalSpy announced(ZuvConfManage::instance(), &ZuvConfManage::sigLanguageChange);
    velmo::test::LogCapture log;

    ConfWidgetLanguage::installTranslator(QStringLiteral("zh-cn"));
    EXPECT_EQ(qApp->property("AppLanguage").toString(), QStringLiteral("zh-cn"));
    EXPECT_NE(QCoreApplication::translate("ConfigurationWindow", "Restore Default"),
              QStringLiteral("Restore Default"));
    EXPECT_NE(QCoreApplication::translate("QShortcut", "Go"), QStringLiteral("Go"));
    EXPECT_EQ(announced.count(), 1);

    ConfWidgetLanguage::installTranslator(QStringLiteral("zh-cn"));
    EXPECT_EQ(announced.count(), 1);

    ConfWidgetLanguage::installTranslator(QStringLiteral("en-us"));
    EXPECT_EQ(QCoreApplication::translate("ConfigurationWindow", "Restore Default"),
              QStringLiteral("Restore Default"));
    EXPECT_TRUE(log.contains(QStringLiteral("App Language set to: en-us")));
    EXPECT_EQ(qApp->property("AppLanguage").toString(), QStringLiteral("en-us"));
    EXPECT_EQ(announced.count(), 2);
}

TEST_F(Language, AnUnsupportedCodeFallsBackToTheSourceLanguage)
{
    ConfWidgetLanguage::installTranslator(QStringLiteral("zh-cn"));
    EXPECT_EQ(qApp->property("AppLanguage").toString(), QStringLiteral("en-us"));
}

TEST_F(Language, AFailedCatalogueIsLoggedAndTheCodeStillPublished)
{
    addEmptyFile(QStringLiteral("language/fr-fr.qm"));
    velmo::test::LogCapture log;
    ConfWidgetLanguage::installTranslator(QStringLiteral("fr-fr"));
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to load QTranslator")));
    EXPECT_TRUE(log.contains(QStringLiteral("Unable to load Qt office QTranslator : ")));
    EXPECT_EQ(qApp->property("AppLanguage").toString(), QStringLiteral("fr-fr"));
}

} // namespace
