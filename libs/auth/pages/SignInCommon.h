#pragma once

#include "auth/JuxAuthGlobal.h"

#include <QJsonObject>
#include <QString>

class JuxNetworkReply;
class QLabel;
class QObject;

namespace JuxAuth {

// The pieces the sign-in pages share: the send-code label's two rich-text forms, the agreement
// line and the request form of the account service.
namespace SignInCommon {

// Enabled: a blue link around the text; disabled: a grey span. The text is escaped. Neither names
// a size: a point size in the markup would follow the screen's density, not the page's ratio; the
// label's style sheet sizes it.
JUXAUTH_EXPORT QString linkForm(const QString& text);
JUXAUTH_EXPORT QString greyForm(const QString& text);
// A label that shows a link in the given colour around the text.
JUXAUTH_EXPORT QString coloredLink(const QString& text, const QString& style);
// Sets the send-code label to the link form (enabled) or the grey form (disabled).
JUXAUTH_EXPORT void setSendCodeLabel(QLabel* label, const QString& text, bool enabled);
// The grey and blue agreement paragraph with the two policy links.
JUXAUTH_EXPORT QString agreementHtml(const QString& termsUrl, const QString& privacyUrl);

} // namespace SignInCommon
} // namespace JuxAuth
