#include "tutorial/pieces/TutorialArtwork.h"

#include "tutorial/pieces/TutorialColors.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QVector>

namespace TutorialArtwork {

namespace {

QHash<QString, QColor> artworkColourMap(const JuxWidget2::SemanticTheme& t)
{
    using namespace TutorialColors;
    return {{QStringLiteral("WHITE"), surface(t)},
            {QStringLiteral("#FFFFFF"), surface(t)},
            {QStringLiteral("#0485F7"), accent(t)},
            {QStringLiteral("#DADADB"), surfaceQuaternary(t)},
            {QStringLiteral("#EFEFEF"), surfaceSecondary(t)},
            {QStringLiteral("#EAEAEA"), surfaceTertiary(t)},
            {QStringLiteral("#EBEBEC"), defaultFill(t)},
            {QStringLiteral("#E4E4E7"), divider(t)},
            {QStringLiteral("#18181B"), foreground(t)},
            {QStringLiteral("#71717A"), mutedForeground(t)},
            {QStringLiteral("#17C964"), success(t)}};
}

} // namespace

QByteArray ThemedSvg(const QString& resourcePath, const JuxWidget2::SemanticTheme& theme)
{
    QFile file(resourcePath);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        // Resource paths are the library's own, never a user's.
        qWarning("[TutorialArtwork::ThemedSvg] Cannot read artwork %s", qUtf8Printable(resourcePath));
        return QByteArray();
    }
    const QHash<QString, QColor> colours = artworkColourMap(theme);
    const QString attributes[] = {QStringLiteral("fill"), QStringLiteral("stroke")};
    QVector<QDomElement> pending{document.documentElement()};
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            pending.append(child);
        }
        element.removeAttribute(QStringLiteral("filter"));
        for (const QString& name : attributes) {
            const auto hit = colours.constFind(element.attribute(name).toUpper());
            if (hit != colours.constEnd()) {
                element.setAttribute(name, hit->name());
            }
        }
    }
    return document.toByteArray(1);
}

} // namespace TutorialArtwork
