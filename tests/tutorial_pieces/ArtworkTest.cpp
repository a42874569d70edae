// Themed artwork: the colour rewrite of the SVG files, the scene piece that shows one, and the
// closing page's emblem.
#include "PieceTestSupport.h"
#include "support/LogCapture.h"
#include "tutorial/pieces/SvgArtwork.h"
#include "tutorial/pieces/ThankYouArtwork.h"
#include "tutorial/pieces/TutorialArtwork.h"
#include "tutorial/pieces/TutorialColors.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace piecetest;
using Theme = JuxWidget2::SemanticTheme;

namespace {

class ArtworkFiles : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
};

const QByteArray kMixed = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <g id="group" filter="url(#shadow)">
    <rect id="word" x="0" y="0" width="5" height="5" fill="white" stroke="#0485f7"/>
    <rect id="lower" x="5" y="0" width="5" height="5" fill="#ffffff" fill-opacity="0.5"/>
    <g><path id="upper" d="M0 5H5V10Z" fill="#FFFFFF" filter="url(#inner)" stroke="#E4E4E7"/></g>
    <circle id="other" cx="15" cy="5" r="3" fill="#111111" stroke="none"/>
    <rect id="reference" x="10" y="5" width="5" height="5" fill="url(#grad)" stroke="#18181b"/>
    <rect id="muted" x="10" y="0" width="2" height="2" fill="#71717A" stroke="#17C964"/>
  </g>
</svg>)svg";

QDomElement byId(const QDomDocument& document, const QString& id)
{
    QVector<QDomElement> pending{document.documentElement()};
    while (!pending.isEmpty()) {
        const QDomElement e = pending.takeLast();
        if (e.attribute(QStringLiteral("id")) == id) {
            return e;
        }
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            pending.append(c);
        }
    }
    return QDomElement();
}

} // namespace

TEST_F(ArtworkFiles, ThemedSvgReplacesTheFixedColoursInBothThemes)
{
    using namespace TutorialColors;
    const QString path = write(QStringLiteral("mixed.svg"), kMixed);
    struct Case
    {
        const char* id;
        const char* attribute;
        std::function<QString(const Theme&)> expected;
    };
    auto name = [](QColor (*field)(const Theme&)) {
        return [field](const Theme& t) { return field(t).name(); };
    };
    auto fixed = [](const char* value) {
        return [value](const Theme&) { return QString::fromLatin1(value); };
    };
    const Case cases[] = {
        {"word", "fill", name(surface)},           {"word", "stroke", name(accent)},
        {"lower", "fill", name(surface)},          {"lower", "fill-opacity", fixed("0.5")},
        {"upper", "fill", name(surface)},          {"upper", "stroke", name(divider)},
        {"upper", "d", fixed("M0 5H5V10Z")},       {"other", "fill", fixed("#111111")},
        {"other", "stroke", fixed("none")},        {"reference", "fill", fixed("url(#grad)")},
        {"reference", "stroke", name(foreground)}, {"muted", "fill", name(mutedForeground)},
        {"muted", "stroke", name(success)},
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        LookScope scope({dark, 1.0});
        QDomDocument document;
        ASSERT_TRUE(document.setContent(TutorialArtwork::ThemedSvg(path, scope.theme())));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.id) + " " + c.attribute);
            const QDomElement element = byId(document, QString::fromLatin1(c.id));
            ASSERT_FALSE(element.isNull());
            EXPECT_EQ(element.attribute(QString::fromLatin1(c.attribute)), c.expected(scope.theme()));
        }
        // Every filter goes, at every depth; nothing else of those elements does.
        EXPECT_FALSE(byId(document, QStringLiteral("group")).hasAttribute(QStringLiteral("filter")));
        EXPECT_FALSE(byId(document, QStringLiteral("upper")).hasAttribute(QStringLiteral("filter")));
        EXPECT_EQ(byId(document, QStringLiteral("group")).attribute(QStringLiteral("id")),
                  QStringLiteral("group"));
    }
}

TEST_F(ArtworkFiles, UnreadableArtworkWarnsAndGivesNothing)
{
    struct Case
    {
        const char* name;
        QString path;
    };
    const Case cases[] = {
        {"missing", dir.filePath(QStringLiteral("absent.svg"))},
        {"malformed", write(QStringLiteral("broken.svg"), "<svg><g></svg")},
        {"missing resource", QStringLiteral(":/VelmoTutorial/Animation/absent.svg")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        velmo::test::LogCapture log;
        EXPECT_TRUE(TutorialArtwork::ThemedSvg(c.path, JuxWidget2::ThemeControl::instance()->colorTheme(
                                                           JuxWidget2::ThemeControl::Light))
                        .isEmpty());
        EXPECT_EQ(log.count(QStringLiteral("[TutorialArtwork::ThemedSvg] Cannot read artwork")), 1);
    }
}

TEST_F(ArtworkFiles, SvgArtworkShowsItsViewBoxAndFollowsTheTheme)
{
    const QString halves = write(QStringLiteral("halves.svg"), R"svg(<svg xmlns="http://www.w3.org/2000/svg"
        width="20" height="10" viewBox="0 0 20 10">
      <rect x="0" y="0" width="10" height="10" fill="#0485F7"/>
      <rect x="10" y="0" width="10" height="10" fill="white"/></svg>)svg");
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double r = look.ratio;
        SvgArtwork artwork(halves, QSizeF(40, 20));
        EXPECT_EQ(artwork.sizeHint(), QSize(qRound(40 * r), qRound(20 * r)));
        artwork.resize(artwork.sizeHint());
        QImage image = render(artwork);
        EXPECT_COLOUR(at(image, 5 * r, 10 * r), scope.theme().accent);
        EXPECT_COLOUR(at(image, 35 * r, 10 * r), scope.theme().surface);
        // Only the right half, stretched over the whole piece.
        artwork.setViewBox(QRectF(10, 0, 10, 10));
        image = render(artwork);
        EXPECT_COLOUR(at(image, 5 * r, 10 * r), scope.theme().surface);
        EXPECT_COLOUR(at(image, 35 * r, 10 * r), scope.theme().surface);
    }
    // A theme change re-reads the file with the new colours.
    SvgArtwork artwork(halves, QSizeF(40, 20));
    artwork.resize(artwork.sizeHint());
    EXPECT_COLOUR(at(render(artwork), 35, 10), QColor(Qt::white));
    LookScope dark({true, 1.0});
    EXPECT_COLOUR(at(render(artwork), 35, 10), QColor(0x18, 0x18, 0x1b));
}

TEST_F(ArtworkFiles, SvgArtworkWithoutItsFileDrawsNothingAndRetriesEachPaint)
{
    SvgArtwork artwork(dir.filePath(QStringLiteral("absent.svg")), QSizeF(20, 20));
    artwork.resize(20, 20);
    velmo::test::LogCapture log;
    const QImage first = render(artwork);
    // A resize invalidates the cached picture, so the next paint reads again.
    artwork.resize(30, 30);
    render(artwork);
    EXPECT_EQ(log.count(QStringLiteral("[TutorialArtwork::ThemedSvg] Cannot read artwork")), 2);
    EXPECT_TRUE(isBlank(first));
}

TEST(ThankYouArtworkPaint, EmblemSizeAndThemedBrackets)
{
    auto* control = JuxWidget2::ThemeControl::instance();
    for (const Look& look : kLooks) {
        SCOPED_TRACE(lookName(look));
        LookScope scope(look);
        const double pr = look.ratio;
        JuxTutorial::ThankYouArtwork emblem;
        const QSize hint = emblem.sizeHint();
        // Never narrower than a 150-unit emblem plus its margin.
        EXPECT_GE(hint.width(), std::ceil(162 * pr));
        const double w = hint.width() / pr - 12; // the emblem's own width, within a pixel
        EXPECT_NEAR(hint.height(), std::ceil(pr * (0.07 * w + 147)), 1.0);
        emblem.resize(hint);

        // A point on the top-left bracket, through the emblem's rotation.
        QTransform toWidget;
        toWidget.translate(emblem.rect().center().x(), emblem.rect().center().y());
        toWidget.scale(pr, pr);
        toWidget.rotate(-4);
        toWidget.translate(-w / 2, -72.5);
        const QPointF bracket = toWidget.map(QPointF(-1 + 22 * (w + 2) / 152.0, -1 + 3 * 147 / 147.0));
        EXPECT_COLOUR(at(render(emblem), bracket.x(), bracket.y()), scope.theme().accent);

        control->setAccentColor(QColor(200, 30, 120));
        EXPECT_COLOUR(at(render(emblem), bracket.x(), bracket.y()), QColor(200, 30, 120));
        control->setAccentColor(QColor(0x04, 0x85, 0xF7));
    }
}

TEST(ShippedArtwork, DrawnOnlyInTheSwappedColoursAtItsDesignSize)
{
    // The values ThemedSvg replaces; anything else would keep its light colour in the dark theme.
    const QStringList swapped{"WHITE",   "#FFFFFF", "#0485F7", "#DADADB", "#EFEFEF", "#EAEAEA",
                              "#EBEBEC", "#E4E4E7", "#18181B", "#71717A", "#17C964", "NONE"};
    const struct
    {
        const char* path;
        QSize size;
    } files[] = {{":/VelmoTutorial/Animation/app_window.svg", {292, 220}},
                 {":/VelmoTutorial/Animation/long_shot_table.svg", {292, 660}},
                 {":/VelmoTutorial/Animation/scroll_mouse_body.svg", {42, 58}}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.path);
        QFile file(QLatin1String(f.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(&file));
        const QDomElement root = document.documentElement();
        EXPECT_EQ(QSize(root.attribute(QStringLiteral("width")).toInt(), root.attribute(QStringLiteral("height")).toInt()),
                  f.size);
        QVector<QDomElement> pending{root};
        while (!pending.isEmpty()) {
            const QDomElement e = pending.takeLast();
            for (const QString& attribute : {QStringLiteral("fill"), QStringLiteral("stroke")}) {
                if (e.hasAttribute(attribute)) {
                    EXPECT_TRUE(swapped.contains(e.attribute(attribute).toUpper()))
                        << e.tagName().toStdString() << " " << attribute.toStdString() << "="
                        << e.attribute(attribute).toStdString();
                }
            }
            for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
                pending.append(c);
            }
        }
    }
}
