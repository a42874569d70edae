// A wrapping text near the edge of a pin's canvas: the text box and a marker's embedded text,
// each with either wrap mode, are never narrower than a word (not a letter a line) and still
// wrap at the edge where the room holds a word; a word wider than the whole canvas still breaks.
// A text placed by any edge of the picture of any canvas the program makes moves back inside, so
// that every word shows there and in what the canvas renders.
#include "TextKindsFixture.h"

#include "editor/EditItemMeta.h"
#include "editor/items/serial/EmbeddedText.h"
#include "editor/items/text/EditItemText.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <functional>

namespace velmo::test {
namespace {

// Where each laid-out line of the document starts, in characters of its text.
QList<int> lineStarts(const QTextDocument* document)
{
    QList<int> starts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            starts << block.position() + layout->lineAt(i).textStart();
        }
    }
    return starts;
}

// Whether every line after the first begins a word.
bool breaksBetweenWordsOnly(const QTextDocument* document)
{
    const QString text = document->toPlainText();
    for (int start : lineStarts(document)) {
        if (start > 0 && !text.at(start - 1).isSpace()) {
            return false;
        }
    }
    return true;
}

class TextWrapAtEdge : public TextKindsFixture
{
protected:
    void SetUp() override
    {
        TextKindsFixture::SetUp();
        set("MarkBar.Text.Family", QStringLiteral("DejaVu Sans"));
        set("MarkBar.Text.Size", 14.0);
    }

public:
    // A text box at the point with the text typed in, wrapping in the mode; on the fixture's
    // canvas unless another is given.
    QGraphicsTextItem* textBox(QPointF at, const QString& text, int mode, TrigerGraphicEditManage* on = nullptr)
    {
        GlobalSettings::instance().mark.textAutoLineWrap = mode;
        TrigerGraphicEditManage* manage = on ? on : canvas.manage;
        EditItem* item = EditItemMeta::get(QStringLiteral("Text"))->create(at, manage);
        manage->setupNewItem(item);
        auto* box = dynamic_cast<EditItemText*>(item);
        box->setFocus();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box->scene(), &press);
        }
        return box;
    }

    // A marker's label at the point, wrapping in the mode towards the canvas.
    QGraphicsTextItem* embedded(QPointF at, const QString& text, int mode)
    {
        auto* owner = new QGraphicsRectItem(0, 0, 10, 10);
        canvas.scene->addItem(owner);
        auto* label = new EmbeddedText(owner);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        label->setTextFont(font);
        label->setAnchorMode(EmbeddedText::AnchorOrigin);
        label->setAnchorPos(at);
        label->setWrapArea(mode, canvas.scene->sceneRect());
        label->setText(text);
        return label;
    }
};

TEST_F(TextWrapAtEdge, LinesBreakBetweenWordsAndAtTheEdgeWhereAWordFits)
{
    struct Kind
    {
        const char* name;
        std::function<QGraphicsTextItem*(TextWrapAtEdge*, QPointF, const QString&, int)> make;
    };
    const Kind kinds[] = {
        {"text box",
         [](TextWrapAtEdge* t, QPointF at, const QString& s, int mode) { return t->textBox(at, s, mode); }},
        {"embedded text",
         [](TextWrapAtEdge* t, QPointF at, const QString& s, int mode) { return t->embedded(at, s, mode); }},
    };
    const QString text = QStringLiteral("Velmo wraps words");
    for (const Kind& kind : kinds) {
        for (int mode : {3, 4}) {
            SCOPED_TRACE(std::string(kind.name) + ", wrap mode " + std::to_string(mode));
            // Ten pixels left before the canvas's right edge: a word a line, not a letter, and the
            // box moved back only as far as the widest word needs.
            const QGraphicsTextItem* near = kind.make(this, QPointF(390, 100), text, mode);
            const QRectF box = near->mapRectToScene(QRectF(QPointF(0, 0), near->document()->size()));
            EXPECT_LE(box.right(), 400.5);
            EXPECT_GT(box.right(), 380);
            const QTextDocument* nearEdge = near->document();
            EXPECT_TRUE(breaksBetweenWordsOnly(nearEdge)) << lineStarts(nearEdge).size() << " lines";
            EXPECT_EQ(lineStarts(nearEdge).size(), 3);
            // Room for four fifths of the line: the edge still wraps it, between words where the
            // mode breaks at words.
            const QGraphicsTextItem* whole = kind.make(this, QPointF(20, 20), text, mode);
            ASSERT_EQ(lineStarts(whole->document()).size(), 1);
            // The box stands where it was placed less its offset from the click; its text may be
            // scaled to its size.
            const double offset = whole->scenePos().x() - 20;
            const double shown =
                whole->mapRectToScene(QRectF(0, 0, whole->document()->idealWidth(), 1)).width();
            const QGraphicsTextItem* mid =
                kind.make(this, QPointF(400 - 0.8 * shown - offset, 200), text, mode);
            const QTextDocument* middle = mid->document();
            EXPECT_GE(lineStarts(middle).size(), 2);
            if (mode == 4) {
                EXPECT_TRUE(breaksBetweenWordsOnly(middle));
            }
            // A word wider than the whole canvas breaks at the canvas's width.
            const QTextDocument* long_ =
                kind.make(this, QPointF(0, 260), QString(60, QLatin1Char('m')), mode)->document();
            EXPECT_GE(lineStarts(long_).size(), 2);
        }
    }
}

// Every canvas the program makes, by its kind: where its picture lies in its scene (the overlay's is
// the selection, inside the frozen screens).
struct CanvasCase
{
    const char* made; // the source file that makes it
    int type;
    QRectF scene;
    QRectF picture;
};
const CanvasCase kCanvases[] = {
    {"app/screenshot/ScreenShotEdit.cpp", TrigerGraphicEditManage::ScreenShot, QRectF(0, 0, 1000, 600),
     QRectF(200, 100, 500, 300)},
    {"app/pins/PinWindowMarkEdit.cpp", TrigerGraphicEditManage::PinWindow, QRectF(0, 0, 500, 300),
     QRectF(0, 0, 500, 300)},
    {"app/editor/imageedit/ImageEditWindow.cpp", TrigerGraphicEditManage::PinWindow, QRectF(0, 0, 500, 300),
     QRectF(0, 0, 500, 300)},
    {"app/recording/ScreenRecordWindow.cpp", TrigerGraphicEditManage::Record, QRectF(0, 0, 500, 300),
     QRectF(0, 0, 500, 300)},
};

// The files of app/ that make a canvas (an edit manager).
QStringList canvasMakers()
{
    QStringList found;
    const QDir root(QStringLiteral(VELMO_SOURCE_ROOT));
    QDirIterator it(root.filePath(QStringLiteral("app")), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("new TrigerGraphicEditManage(")) {
            found << root.relativeFilePath(file.fileName());
        }
    }
    found.sort();
    return found;
}

// Dark pixels of the picture (black text on white) inside and outside the rectangle.
QPair<int, int> inkInsideAndOut(const QImage& image, const QRect& inside)
{
    QPair<int, int> ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                (inside.contains(x, y) ? ink.first : ink.second) += 1;
            }
        }
    }
    return ink;
}

TEST_F(TextWrapAtEdge, ATextByAnEdgeOfAnyCanvasShowsEveryWordInsideThePicture)
{
    QStringList covered;
    for (const CanvasCase& c : kCanvases) {
        covered << QLatin1String(c.made);
    }
    covered.sort();
    covered.removeDuplicates();
    EXPECT_EQ(canvasMakers(), covered) << "a canvas made elsewhere needs its case here";

    set("MarkBar.Text.Color", QColor(Qt::black));
    const QString text = QStringLiteral("Hello wonderful world");
    for (const CanvasCase& c : kCanvases) {
        // Ten pixels inside each edge in turn, and in a corner.
        const QRectF p = c.picture;
        const struct
        {
            const char* name;
            QPointF at;
        } places[] = {
            {"right", QPointF(p.right() - 10, p.center().y())},
            {"bottom", QPointF(p.center().x(), p.bottom() - 10)},
            {"left", QPointF(p.left() + 10, p.center().y())},
            {"top", QPointF(p.center().x(), p.top() + 10)},
            {"bottom right", QPointF(p.right() - 10, p.bottom() - 10)},
        };
        for (const auto& place : places) {
            for (int mode : {0, 3, 4}) {
                SCOPED_TRACE(std::string(c.made) + ", " + place.name + ", wrap mode " + std::to_string(mode));
                TestCanvas canvas(c.scene, c.type);
                canvas.manage->setContentLimitRect(c.picture);
                if (c.type == TrigerGraphicEditManage::ScreenShot) {
                    // As the overlay binds its editor: drawing anywhere on the screens, kept to the
                    // selection by the setting (on by default).
                    canvas.manage->setEditLimitRect(c.scene);
                }
                QGraphicsTextItem* box = textBox(place.at, text, mode, canvas.manage);
                const QRectF shown = box->mapRectToScene(QRectF(QPointF(0, 0), box->document()->size()));
                EXPECT_TRUE(p.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
                    << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
                // Rendered with the scene around the picture, no ink falls outside it.
                box->clearFocus();
                const QRectF around = p.adjusted(-60, -60, 60, 60).intersected(c.scene.adjusted(-60, -60, 60, 60));
                QImage image(around.size().toSize(), QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                canvas.scene->render(&painter, QRectF(QPointF(0, 0), around.size()), around);
                painter.end();
                const QPair<int, int> ink = inkInsideAndOut(image, p.translated(-around.topLeft()).toRect());
                EXPECT_GT(ink.first, 100);
                EXPECT_EQ(ink.second, 0);
            }
        }
    }
}

} // namespace
} // namespace velmo::test
