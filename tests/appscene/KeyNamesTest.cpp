// The names of the modifier keys wherever the program shows a shortcut (the magnifier's tips, the
// settings' shortcut fields, the second control set's fields, the tooltips' key chips, the key
// panel's wheel keys), in each shipped language: the ones the menus show, which take them from
// Qt's key sequence texts. In German the magnifier and the chips said "Shift" beside the menus'
// "Umschalt".
#include "actions/BuiltInShortcutManage.h"
#include "configuration/KeySequenceEdit.h"
#include "screenshot/QKeyLabel.h"
#include "support/ScopedCatalogue.h"
#include "widget2/JuxTooltip.h"
#include "widget2/KeySequenceText.h"

#include <QKeySequence>
#include <gtest/gtest.h>

namespace {

struct LanguageCase
{
    const char* name;
    const char* language; // null: English
    const char* shift;    // what the menus call Shift
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyNames : public ::testing::TestWithParam<LanguageCase>
{
};

// The modifier's name in a menu's shortcut text: the native text of modifier + A without "+A".
QString menuName(Qt::KeyboardModifier modifier)
{
    const QString text = QKeySequence(int(modifier) | Qt::Key_A).toString(QKeySequence::NativeText);
    return text.left(text.lastIndexOf(QLatin1Char('+')));
}

TEST_P(KeyNames, EveryShortcutTextNamesAModifierAsTheMenusDo)
{
    const LanguageCase& c = GetParam();
    const velmo::test::ScopedCatalogue catalogue(c.language, true);
    ASSERT_TRUE(catalogue.ok());
    ASSERT_EQ(menuName(Qt::ShiftModifier), QString::fromUtf8(c.shift)) << "Qt's catalogue is not in place";

    const struct
    {
        Qt::KeyboardModifier modifier;
        int key;
    } modifiers[] = {{Qt::ControlModifier, Qt::Key_Control}, {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::AltModifier, Qt::Key_Alt}};
    for (const auto& m : modifiers) {
        const QString name = menuName(m.modifier);
        const QKeySequence chord(int(m.modifier) | Qt::Key_K);
        EXPECT_EQ(KeySequenceEdit::QKeySeqToStr(QKeySequence(m.key)), name) << "settings' field, lone key";
        EXPECT_EQ(KeySequenceEdit::QKeySeqToStr(chord), chord.toString(QKeySequence::NativeText))
            << "settings' field, a chord";
        EXPECT_EQ(JuxWidget2::keySequenceDisplayText(QKeySequence(m.key)), name) << "control set, lone key";
        EXPECT_EQ(JuxWidget2::keySequenceDisplayText(chord), QString(name + QStringLiteral(" + K"))) << "control set, a chord";
        const QVector<JuxWidget2::JuxTooltip::KeyChip> chips = JuxWidget2::JuxTooltip::keyTokens(chord);
        ASSERT_FALSE(chips.isEmpty());
        EXPECT_EQ(chips.first().text, name) << "tooltip's key chip";
        EXPECT_EQ(QKeyLabel::keyText(QKeySequence(QKeyLabel::kWheelKey | int(m.modifier))),
                  QString(name + QLatin1Char('+') + QKeyLabel::tr("Wheel")))
            << "key panel, the wheel";
    }
    // The magnifier's tip names the key that switches the colour format, Shift by default.
    EXPECT_EQ(BuiltInShortcutManage::instance()->getShortcutText(11), menuName(Qt::ShiftModifier));
    // Qt has no name for Meta apart from its own; the program's is Win in every language.
    EXPECT_EQ(JuxWidget2::keySequenceDisplayText(QKeySequence(Qt::Key_Meta)), QStringLiteral("Win"));
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyNames,
                         ::testing::Values(LanguageCase{"English", nullptr, "Shift"},
                                           LanguageCase{"German", "de-de", "Umschalt"},
                                           LanguageCase{"Chinese", "zh-cn", "Shift"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

} // namespace
