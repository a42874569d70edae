// A wrapping text near the edge of a pin's canvas: the text box and a marker's embedded text,
// each with either wrap mode, are never narrower than a word (not a letter a line) and still
// wrap at the edge where the room holds a word; a word wider than the whole canvas still breaks.
#include "TextKindsFixture.h"

#include "editor/EditItemMeta.h"
#include "editor/items/serial/EmbeddedText.h"
#include "editor/items/text/EditItemText.h"

#include <QGraphicsRectItem>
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
    // A text box at the point with the text typed in, wrapping in the mode.
    QGraphicsTextItem* textBox(QPointF at, const QString& text, int mode)
    {
        GlobalSettings::instance().mark.textAutoLineWrap = mode;
        EditItem* item = EditItemMeta::get(QStringLiteral("Text"))->create(at, canvas.manage);
        canvas.manage->setupNewItem(item);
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
            // Ten pixels left before the canvas's right edge: a word a line, not a letter.
            const QGraphicsTextItem* near = kind.make(this, QPointF(390, 100), text, mode);
            ASSERT_GT(near->scenePos().x(), 380);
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

} // namespace
} // namespace velmo::test
