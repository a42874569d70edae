#include "auth/pages/SignInCommon.h"

#include <QCoreApplication>
#include <QLabel>

namespace JuxAuth {
namespace SignInCommon {

QString linkForm(const QString& text)
{
    return QStringLiteral(
               "<a href=\"#\" style=\"color: #3388ff; text-decoration: none;\">%1</a>")
        .arg(text.toHtmlEscaped());
}

QString greyForm(const QString& text)
{
    return QStringLiteral("<span style=\"color: #888888;\">%1</span>")
        .arg(text.toHtmlEscaped());
}

QString coloredLink(const QString& text, const QString& style)
{
    return QStringLiteral("<a href=\"#\"><span style=\"%1\">%2</span></a>").arg(style, text.toHtmlEscaped());
}

void setSendCodeLabel(QLabel* label, const QString& text, bool enabled)
{
    label->setText(enabled ? linkForm(text) : greyForm(text));
    label->setEnabled(enabled);
}

QString agreementHtml(const QString& termsUrl, const QString& privacyUrl)
{
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("JuxAuth::SignInCommon", text);
    };
    const auto grey = [](const QString& text) {
        return QStringLiteral("<span style=\"color:#6e757c;\">%1</span>").arg(text.toHtmlEscaped());
    };
    const auto link = [](const QString& url, const QString& text) {
        return QStringLiteral("<a href=\"%1\"><span style=\"color:#3388ff;\">%2</span></a>")
            .arg(url.toHtmlEscaped(), text.toHtmlEscaped());
    };
    return QStringLiteral("<p>") +
           grey(translated(QT_TRANSLATE_NOOP("JuxAuth::SignInCommon", "Please read the "))) +
           link(termsUrl, translated(QT_TRANSLATE_NOOP("JuxAuth::SignInCommon", "Terms of Service"))) +
           grey(translated(QT_TRANSLATE_NOOP("JuxAuth::SignInCommon", " and "))) +
           link(privacyUrl, translated(QT_TRANSLATE_NOOP("JuxAuth::SignInCommon", "Privacy Policy"))) +
           grey(translated(QT_TRANSLATE_NOOP(
               "JuxAuth::SignInCommon", " carefully. By continuing, you are indicating your agreement."))) +
           QStringLiteral("</p>");
}

} // namespace SignInCommon
} // namespace JuxAuth
