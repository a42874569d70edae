#pragma once

#include "pins/PinWindow.h"
#include "pins/PinWindowKind.h"

#include <QPointer>

#include <functional>

class PinGraphicsTextItem;
class QAction;

// The pin of copied text or HTML ("Text"): selectable, never editable, shown with its HTML
// formatting or as plain text, and translated in place or in the translation dialog.
class PinWindowText : public PinWindow
{
    Q_OBJECT
public:
    static constexpr int kLongTextThreshold = 2048;

    PinWindowText(const QString& html, const QString& text);
    ~PinWindowText() override;

    static PinWindowKind makeKind();
    static PinWindowText* fromQMimeData(const QMimeData* mime);
    static PinWindow* fromDataItem(PinDataItem& item);

    // The long-text question: true to pin; *notAskAgain set when the box was ticked. Tests
    // replace it.
    using LongTextQuestion = std::function<bool(int length, bool* notAskAgain)>;
    static void setLongTextQuestion(LongTextQuestion question);
    // The language the translation goes to: "System.Translate.Language", the program's own
    // language when that follows the program.
    static QString targetLanguage();

    QString kindName() const override { return QStringLiteral("Text"); }
    QMimeData* getSpecificMimeData(const QPixmap* exported) override;
    void setDisplayMode(int mode, QPoint globalPos) override;
    using PinWindow::setDisplayMode;

    PinGraphicsTextItem* textItem() const { return mTextItem; }
    void updateTextItem();
    bool isTranslatePending() const { return mTranslatePending; }
    // The pin's menu entries (tests read them).
    void fillMenu(QMenu* menu);

public slots:
    void EnterSelectMode() { switchSelectMode(true); }
    void ExitSelectMode() { switchSelectMode(false); }
    bool isSelectMode() const;
    void switchSelectMode(bool enable);
    bool isIgnoreFormat() const { return data.getBool(QStringLiteral("IgnoreFormat"), false); }
    void setIgnoreFormat(bool enable);
    bool isTranslateState() const { return data.getInt(QStringLiteral("TextDisplayMode")) != 0; }
    void translate(bool checked);
    void translateTextToText();
    bool selectAllText();

protected:
    void addKindMenuItems(QMenu* menu) override;

private:
    PinWindowText() = default;
    void createTextItem();
    void setTextDisplayMode(int mode);
    int translationState() const;
    void onTranslateFinished(const QString& error, const QString& html, const QString& text);
    void setContentSize(const QSize& size);

    PinGraphicsTextItem* mTextItem = nullptr;
    bool mTranslatePending = false;
    QPointer<QAction> mActionTextSelectable;
    QPointer<QAction> mActionIgnoreFormat;
    QPointer<QAction> mActionTranslate;
};
