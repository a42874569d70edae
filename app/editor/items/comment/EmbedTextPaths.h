#pragma once

#include "editor/items/comment/EmbedTextParam.h"
#include "editor/items/comment/EmbedTextPath.h"

#include <QByteArray>
#include <QList>

#include <functional>
#include <memory>

class EmbedTextInputDialog;
class QGraphicsItem;
class QPainter;

// The comments of one line item: their shared style, their drawing, their layout on the
// segments and their saved form (the line's "EmbedText" bytes).
class EmbedTextPaths
{
public:
    EmbedTextPaths(double penWidth, QGraphicsItem* owner);
    ~EmbedTextPaths();
    EmbedTextPaths(const EmbedTextPaths&) = delete;
    EmbedTextPaths& operator=(const EmbedTextPaths&) = delete;

    void setPenWidth(double width);
    // Replaces style and texts; false (and nothing changed) for damaged bytes.
    bool fromByteArray(const QByteArray& bytes);
    QByteArray toByteArray() const;

    // The dialog round trip for the comment of one segment.
    void editText(int id, const QPointF& centre, double angle);
    void setText(int id, const QString& text, const QPointF& centre, double angle);
    void paint(QPainter* painter, const QColor& lineColour) const;

    void setChangeCallback(std::function<void()> callback) { mChanged = std::move(callback); }
    const QList<EmbedTextPath>& texts() const { return mTexts; }
    QList<EmbedTextPath>& texts() { return mTexts; }
    const EmbedTextParam& style() const { return mStyle; }
    void setStyle(const EmbedTextParam& style) { mStyle = style; }
    double pixelRatio() const { return mPixelRatio; }
    double penWidth() const { return mPenWidth; }

    // Runs the dialog: exec by default; tests answer it instead. Returns whether it was accepted.
    using DialogRunner = std::function<bool(EmbedTextInputDialog& dialog)>;
    static void setDialogRunner(DialogRunner runner);

private:
    void applyAutoFontSize();
    void rebuildAll();

    double mPixelRatio = 1;
    double mPenWidth = 1;
    QGraphicsItem* mOwner = nullptr;
    EmbedTextParam mStyle;
    std::function<void()> mChanged;
    QList<EmbedTextPath> mTexts;
    // Outlives this object: a dialog running while the line is deleted sees it false.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
