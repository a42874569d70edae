// The account pages' log forms: a text only as its length and hash, a reply only as the shape of
// its members, never their values.
#include "auth/JuxAuthLogSafe.h"

#include <QJsonArray>

#include <gtest/gtest.h>

TEST(AccountLogForms, TextsAppearOnlyAsLengthAndHash)
{
    EXPECT_EQ(JuxAuth::redactTextForLog(QString()), "empty");
    const QString secret = QStringLiteral("user 13800138000 refused");
    const QString form = JuxAuth::redactTextForLog(secret);
    EXPECT_TRUE(form.startsWith(QStringLiteral("charSize=%1 textHash=").arg(secret.size())));
    EXPECT_FALSE(form.contains("13800138000"));
    EXPECT_EQ(form.section("textHash=", 1).size(), 16);
    EXPECT_EQ(form, JuxAuth::redactTextForLog(secret));
    EXPECT_NE(form, JuxAuth::redactTextForLog(secret + QLatin1Char('.')));
    // A huge text is described as cheaply, by its length and its ends.
    const QString huge = QString(100000, QLatin1Char('x'));
    EXPECT_TRUE(JuxAuth::redactTextForLog(huge).startsWith("charSize=100000 "));
}

TEST(AccountLogForms, ReplyShapesIgnoreValues)
{
    const QJsonObject a{{"state", 1}, {"message", "Account of alice locked"}};
    const QJsonObject b{{"state", 7}, {"message", "Account of bob locked"}};
    const QJsonObject other{{"state", 1}, {"error", "Account of alice locked"}};
    const QJsonObject typed{{"state", "1"}, {"message", "Account of alice locked"}};
    EXPECT_EQ(JuxAuth::describeJsonShapeForLog(a), JuxAuth::describeJsonShapeForLog(b));
    EXPECT_NE(JuxAuth::describeJsonShapeForLog(a), JuxAuth::describeJsonShapeForLog(other));
    EXPECT_NE(JuxAuth::describeJsonShapeForLog(a), JuxAuth::describeJsonShapeForLog(typed));
    EXPECT_FALSE(JuxAuth::describeJsonShapeForLog(a).contains("alice"));
    EXPECT_EQ(JuxAuth::describeJsonShapeForLog(QJsonObject()), "empty");
}
