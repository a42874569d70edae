// Fuzz target: the replies of the account pages as they read them, and the field rules applied
// to any text. A body that is no JSON object reads as an empty object; "state" counts only as a
// whole number that fits an int; a text member only as a string; an accepted account matches
// one of the two patterns the method bits allow; a code is six ASCII digits, not all zero.
#include "FuzzSupport.h"

#include "auth/JuxAuthConfig.h"
#include "auth/pages/AccountRequest.h"
#include "auth/pages/AccountRules.h"

#include <QJsonDocument>

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmo_fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = velmo_fuzz::inputBytes(data, size);
    const QJsonObject reply = JuxAuth::replyObject(body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    VELMO_FUZZ_CHECK(document.isObject() ? reply == document.object() : reply.isEmpty());

    int state = -1;
    if (JuxAuth::replyState(reply, &state)) {
        const QJsonValue value = reply.value(QStringLiteral("state"));
        VELMO_FUZZ_CHECK(value.isDouble() && value.toDouble() == double(state));
    } else {
        VELMO_FUZZ_CHECK(state == -1);
    }
    for (const QString& key : {QStringLiteral("session_id"), QStringLiteral("qrcode")}) {
        QString text;
        VELMO_FUZZ_CHECK(JuxAuth::replyText(reply, key, &text) == reply.value(key).isString());
    }

    const QString input = QString::fromUtf8(body);
    const bool code = JuxAuth::AccountRules::isCode(input);
    if (code) {
        VELMO_FUZZ_CHECK(input.size() == 6 && input != QStringLiteral("000000"));
    }
    const bool mobile = JuxAuth::AccountRules::isMobileNumber(input);
    if (mobile) {
        VELMO_FUZZ_CHECK(input.size() == 11 && input.startsWith(QLatin1Char('1')));
    }
    using namespace JuxAuth::LoginMethod;
    VELMO_FUZZ_CHECK(JuxAuth::AccountRules::isAccount(input, Phone) == mobile);
    VELMO_FUZZ_CHECK(!JuxAuth::AccountRules::isAccount(input, 0));
    if (JuxAuth::AccountRules::isAccount(input, Email)) {
        VELMO_FUZZ_CHECK(input.contains(QLatin1Char('@')));
        VELMO_FUZZ_CHECK(JuxAuth::AccountRules::isAccount(input, Email | Phone));
    }
    VELMO_FUZZ_CHECK(JuxAuth::passwordDigest(input).size() == 40);
    return 0;
}
