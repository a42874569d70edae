#include "keymouse/KeyMouseHelpers.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct SequenceCase
{
    int key;
    Qt::KeyboardModifiers modifiers;
    QKeySequence expected;
};

class GetKeySequenceTest : public ::testing::TestWithParam<SequenceCase>
{
};

TEST_P(GetKeySequenceTest, CombinesKeyAndModifiersButNotALoneModifier)
{
    const SequenceCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(GetKeySequence(&event), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GetKeySequenceTest,
    ::testing::Values(SequenceCase{Qt::Key_S, Qt::ControlModifier, QKeySequence(Qt::CTRL | Qt::Key_S)},
                      SequenceCase{Qt::Key_A, Qt::NoModifier, QKeySequence(Qt::Key_A)},
                      SequenceCase{Qt::Key_1, Qt::KeypadModifier, QKeySequence(Qt::Key_1)},
                      SequenceCase{Qt::Key_F5, Qt::ShiftModifier | Qt::AltModifier,
                                   QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F5)},
                      SequenceCase{Qt::Key_Alt, Qt::AltModifier, QKeySequence()},
                      SequenceCase{Qt::Key_Control, Qt::ControlModifier, QKeySequence()},
                      SequenceCase{Qt::Key_Shift, Qt::ShiftModifier, QKeySequence()},
                      SequenceCase{Qt::Key_Meta, Qt::MetaModifier, QKeySequence()}));

TEST(GetKeySequence, NoEventGivesAnEmptySequence)
{
    EXPECT_TRUE(GetKeySequence(nullptr).isEmpty());
}

} // namespace
