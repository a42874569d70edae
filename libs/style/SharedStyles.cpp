#include "style/SharedStyles.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

QStyle* SharedStyles::windows()
{
    return shared(QStringLiteral("Windows"), [] { return QStyleFactory::create(QStringLiteral("Windows")); });
}

QStyle* SharedStyles::shared(const QString& key, const std::function<QStyle*()>& make)
{
    static QHash<QString, QPointer<QStyle>> styles;
    QPointer<QStyle>& style = styles[key];
    if (!style) {
        style = make();
        if (style) {
            // Goes with the application, after every widget it styles.
            style->setParent(QCoreApplication::instance());
        }
    }
    return style.data();
}
