#include "pins/kinds/text/PinWindowText.h"

#include "base/GlobalSettings.h"
#include "configuration/ConfStorage.h"
#include "base/seams/NotificationSeam.h"
#include "base/seams/TranslationSeam.h"
#include "notification/JuxMsgBox.h"
#include "pins/kinds/text/PinGraphicsTextItem.h"
#include "style/JuxStyleTheme.h"
#include "style/PixelRatio.h"
#include "utils/LogSafe.h"
#include "widget/LanguageRemade.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace PinWindowTextDetail {
PinWindowText::LongTextQuestion& longTextQuestion()
{
    static PinWindowText::LongTextQuestion question;
    return question;
}

QString stringOf(const QVariant& value)
{
    return value.canConvert<QString>() ? value.toString() : QString();
}
} // namespace PinWindowTextDetail

void PinWindowText::setLongTextQuestion(LongTextQuestion question)
{
    PinWindowTextDetail::longTextQuestion() = std::move(question);
}

PinWindowKind PinWindowText::makeKind()
{
    PinWindowKind kind;
    kind.name = QStringLiteral("Text");
    kind.typeFlag = 2;
    kind.priority = 4.0;
    kind.fromMimeData = [](const QMimeData* mime) -> PinWindow* { return fromQMimeData(mime); };
    kind.fromDataItem = [](PinDataItem& item) -> PinWindow* { return fromDataItem(item); };
    // Any text: the kinds that take particular texts are asked first.
    kind.ownsDataFile = [](const PinWindowData& data, const QString&) {
        return !PinWindowTextDetail::stringOf(data.value(QStringLiteral("MimeText"))).isEmpty() ||
               !PinWindowTextDetail::stringOf(data.value(QStringLiteral("MimeHtml"))).isEmpty();
    };
    return kind;
}

PinWindowText* PinWindowText::fromQMimeData(const QMimeData* mime)
{
    if (!mime || (!mime->hasHtml() && !mime->hasText())) {
        return nullptr;
    }
    const QString text = mime->text();
    const int length = text.size();
    GlobalSettings::Pin& settings = GlobalSettings::instance().pin;
    if (length > kLongTextThreshold && settings.textLongTextWarning) {
        bool notAskAgain = false;
        bool go = false;
        if (PinWindowTextDetail::longTextQuestion()) {
            go = PinWindowTextDetail::longTextQuestion()(length, &notAskAgain);
        } else {
            JuxMsgBox box;
            box.setTitle(tr("Long Text Pasting Confirmation"));
            box.setMessage(tr("The text in the clipboard is too long (%1 characters) and may cause stuttering, "
                              "are you sure you want to pin it?")
                               .arg(length));
            box.setNotAskAgainVisible(true);
            box.setButton(JuxMsgBox::ButtonConfirm, tr("Pin"), JuxMsgBox::ButtonColorMain);
            go = box.exec() == JuxMsgBox::ButtonConfirm;
            notAskAgain = box.isNotAskAgain();
        }
        if (notAskAgain) {
            ConfStorage* store = ConfStorage::instance();
            if (store->contains(QStringLiteral("Pin.Text.longTextWarning"))) {
                store->set(QStringLiteral("Pin.Text.longTextWarning"), false);
            } else {
                settings.textLongTextWarning = false;
            }
        }
        if (!go) {
            return nullptr;
        }
    }
    QString html = mime->hasHtml() ? mime->html() : QString();
    // Presentation programs put one positioned box per line in their HTML: plain text reads better.
    if (html.contains(QLatin1String("<meta name=Generator content=\"Microsoft PowerPoint"))) {
        html.clear();
    }
    return new PinWindowText(html, text);
}

PinWindow* PinWindowText::fromDataItem(PinDataItem& item)
{
    auto* pin = new PinWindowText();
    pin->initFromDataItem(item);
    if (pin->initError().isEmpty()) {
        if (pin->data.getInt(QStringLiteral("TextDisplayMode")) == 1 && pin->translationState() == 0) {
            pin->setTextDisplayMode(0);
        }
        pin->createTextItem();
        pin->afterRestoreFromDataItem();
    }
    return finishRestore(pin, item);
}

PinWindowText::PinWindowText(const QString& html, const QString& text)
{
    if (html.isEmpty()) {
        data.remove(QStringLiteral("MimeHtml"));
    } else {
        data.setValue(QStringLiteral("MimeHtml"), html);
    }
    setMimeText(text);
    createTextItem();
    switchSelectMode(GlobalSettings::instance().pin.defaultTextSelectable);
}

PinWindowText::~PinWindowText() = default;

void PinWindowText::createTextItem()
{
    mTextItem = new PinGraphicsTextItem(this);
    updateTextItem();
    connect(mTextItem, &PinGraphicsTextItem::sigClose, this, [this]() { closePin(); });
    connect(mTextItem, &PinGraphicsTextItem::sigExitTextSelectMode, this, &PinWindowText::ExitSelectMode);
    if (data.getBool(QStringLiteral("TextSelectable"), false)) {
        mTextItem->setSelectMode(true);
    }
    connect(JuxStyleTheme::instance(), &JuxStyleTheme::sigThemeChanged, this, &PinWindowText::updateTextItem);
}

int PinWindowText::translationState() const
{
    if (mTranslatePending) {
        return 1;
    }
    if (data.contains(QStringLiteral("TranslatedHtml")) || data.contains(QStringLiteral("TranslatedText"))) {
        return 2;
    }
    return 0;
}

void PinWindowText::setContentSize(const QSize& size)
{
    if (!hasSrcGeometry()) {
        initFromContentSize(size, nullptr);
        return;
    }
    setSrcSize(size);
}

void PinWindowText::updateTextItem()
{
    if (!mTextItem) {
        return;
    }
    const GlobalSettings::Pin& settings = GlobalSettings::instance().pin;
    const bool translated = data.getInt(QStringLiteral("TextDisplayMode")) == 1 && translationState() == 2;
    const QString htmlKey = translated ? QStringLiteral("TranslatedHtml") : QStringLiteral("MimeHtml");
    const QString textKey = translated ? QStringLiteral("TranslatedText") : QStringLiteral("MimeText");
    mTextItem->setSourceTexts(PinWindowTextDetail::stringOf(data.value(htmlKey)),
                              PinWindowTextDetail::stringOf(data.value(textKey)));
    bool showFormat = settings.textDisplayHtmlStyle;
    if (data.contains(QStringLiteral("IgnoreFormat"))) {
        showFormat = !isIgnoreFormat();
    }
    const bool htmlShown = showFormat && !mTextItem->html().isEmpty();
    mTextItem->applyFormat(showFormat);
    mTextItem->setTextWidth(-1);
    mTextItem->setFont(settings.textFont);
    const double natural = mTextItem->boundingRect().width();
    mTextItem->setTextWidth(qMin(natural, double(htmlShown ? settings.textHtmlMaxWidth : settings.textMaxTextWidth)));
    double scale = 1.0;
    if (settings.textAdaptiveDpi) {
        scale = getPixelRatio();
        if (!std::isfinite(scale) || scale <= 0) {
            scale = 1.0;
        }
    }
    mTextItem->setScale(scale);
    mTextItem->setPadding(settings.textMaxTextPadding);
    mTextItem->setPos(mTextItem->padding(), mTextItem->padding());
    const QSizeF doc = mTextItem->document()->size();
    const QSize content(qMax(1, qRound(scale * doc.width() + 2 * mTextItem->padding())),
                        qMax(1, qRound(scale * doc.height() + 2 * mTextItem->padding())));
    setContentSize(content);
    if (scene()) {
        scene()->setBackgroundBrush(mTextItem->backgroundColor());
        if (!mTextItem->scene()) {
            // The scene is made with the geometry; a new pin's item joins it here.
            scene()->addItem(mTextItem);
        }
    }
    showLoading(data.getInt(QStringLiteral("TextDisplayMode")) == 1 && translationState() == 1,
                tr("Translating..."));
}

bool PinWindowText::isSelectMode() const
{
    return mTextItem && mTextItem->isSelectMode();
}

void PinWindowText::switchSelectMode(bool enable)
{
    if (enable == data.getBool(QStringLiteral("TextSelectable"), false)) {
        return;
    }
    if (mTextItem) {
        mTextItem->setSelectMode(enable);
    }
    data.setBool(QStringLiteral("TextSelectable"), enable);
}

void PinWindowText::setIgnoreFormat(bool enable)
{
    if (!data.contains(QStringLiteral("MimeHtml")) && enable) {
        return;
    }
    data.setBool(QStringLiteral("IgnoreFormat"), enable);
    updateTextItem();
    showTips(enable ? tr("Ignore Format") : tr("Display HTML Format"));
}

void PinWindowText::setTextDisplayMode(int mode)
{
    if (data.contains(QStringLiteral("TextDisplayMode")) && data.getInt(QStringLiteral("TextDisplayMode")) == mode) {
        return;
    }
    data.setValue(QStringLiteral("TextDisplayMode"), mode);
}

QString PinWindowText::targetLanguage()
{
    QString language = GlobalSettings::instance().system.translateLanguage;
    if (language == QLatin1String("follow_software") || language.isEmpty()) {
        language = qApp ? qApp->property("AppLanguage").toString() : QString();
    }
    return language;
}

void PinWindowText::translate(bool checked)
{
    int wanted = 0;
    if (checked) {
        if (GlobalSettings::instance().system.translationMode != 2) {
            translateTextToText();
            return;
        }
        if (translationState() == 0) {
            QPointer<PinWindowText> self(this);
            mTranslatePending = true;
            const bool started = TranslationSeam::current().translateText(
                this, PinWindowTextDetail::stringOf(data.value(QStringLiteral("MimeHtml"))),
                PinWindowTextDetail::stringOf(data.value(QStringLiteral("MimeText"))), targetLanguage(),
                QStringLiteral("auto"), [self](const QString& error, const QString& html, const QString& text) {
                    if (self) {
                        self->onTranslateFinished(error, html, text);
                    }
                });
            if (!started) {
                mTranslatePending = false;
                showTips(tr("Translation is not available"));
                return;
            }
        }
        wanted = 1;
    }
    if (data.getInt(QStringLiteral("TextDisplayMode")) != wanted) {
        setTextDisplayMode(wanted);
    }
    // Also when the mode stays: a request that just started shows its loading card.
    updateTextItem();
}

void PinWindowText::onTranslateFinished(const QString& error, const QString& html, const QString& text)
{
    if (!mTranslatePending) {
        return;
    }
    mTranslatePending = false;
    if (!error.isEmpty()) {
        qWarning().noquote() << "[PinWindowText::onTranslateFinished] translation failed"
                             << describeTextForLog(error);
        // Whole and readable, beside the pin: the pin's own tip is as narrow as the pin and would
        // cover its text.
        NotificationSeam::current().showToast(2, tr("Translation failed: %1").arg(error), 5000);
        if (data.getInt(QStringLiteral("TextDisplayMode")) != 0) {
            setTextDisplayMode(0);
            updateTextItem();
        }
        return;
    }
    data.setValue(QStringLiteral("TranslatedHtml"), html);
    data.setValue(QStringLiteral("TranslatedText"), text);
    if (data.getInt(QStringLiteral("TextDisplayMode")) == 1) {
        updateTextItem();
    }
}

void PinWindowText::translateTextToText()
{
    QString fallback = GlobalSettings::instance().system.fallbackLanguage;
    if (fallback == QLatin1String("follow_software")) {
        fallback = qApp ? qApp->property("AppLanguage").toString() : QString();
    }
    if (!TranslationSeam::current().openTextTranslateDialog(
            PinWindowTextDetail::stringOf(data.value(QStringLiteral("MimeText"))), targetLanguage(), fallback)) {
        showTips(tr("Translation is not available"));
    }
}

bool PinWindowText::selectAllText()
{
    if (!mTextItem) {
        return false;
    }
    QTextCursor cursor(mTextItem->document());
    cursor.select(QTextCursor::Document);
    mTextItem->setTextCursor(cursor);
    return true;
}

QMimeData* PinWindowText::getSpecificMimeData(const QPixmap* exported)
{
    Q_UNUSED(exported);
    return new QMimeData;
}

void PinWindowText::setDisplayMode(int mode, QPoint globalPos)
{
    PinWindow::setDisplayMode(mode, globalPos);
    if (!mTextItem) {
        return;
    }
    if (mode == 1) {
        if (!GlobalSettings::instance().pin.textSelectableInRoiMode) {
            mTextItem->setSelectMode(false);
        }
    } else {
        mTextItem->setSelectMode(data.getBool(QStringLiteral("TextSelectable"), false));
    }
}

void PinWindowText::fillMenu(QMenu* menu)
{
    QList<QAction*> entries;
    if (mTextItem && mTextItem->hasSelection()) {
        auto* copy = new QAction(tr("Copy Selected Text"), menu);
        connect(copy, &QAction::triggered, this, [this]() {
            if (mTextItem) {
                mTextItem->copySelection();
            }
        });
        entries << copy;
    }
    if (!mActionTextSelectable) {
        mActionTextSelectable = new QAction(tr("Text Selectable"), this);
        LanguageRemade::mark(mActionTextSelectable);
        mActionTextSelectable->setCheckable(true);
        connect(mActionTextSelectable.data(), &QAction::triggered, this, &PinWindowText::switchSelectMode);
    }
    mActionTextSelectable->setChecked(data.getBool(QStringLiteral("TextSelectable"), false));
    entries << mActionTextSelectable.data();
    if (data.contains(QStringLiteral("MimeHtml"))) {
        if (!mActionIgnoreFormat) {
            mActionIgnoreFormat = new QAction(tr("Ignore Format"), this);
            LanguageRemade::mark(mActionIgnoreFormat);
            mActionIgnoreFormat->setCheckable(true);
            connect(mActionIgnoreFormat.data(), &QAction::triggered, this, &PinWindowText::setIgnoreFormat);
        }
        const bool checked = data.contains(QStringLiteral("IgnoreFormat"))
                                 ? isIgnoreFormat()
                                 : !GlobalSettings::instance().pin.textDisplayHtmlStyle;
        const QSignalBlocker block(mActionIgnoreFormat.data());
        mActionIgnoreFormat->setChecked(checked);
        entries << mActionIgnoreFormat.data();
    }
    if (!mActionTranslate) {
        mActionTranslate = new QAction(tr("Translate"), this);
        LanguageRemade::mark(mActionTranslate);
        mActionTranslate->setCheckable(true);
        connect(mActionTranslate.data(), &QAction::triggered, this, &PinWindowText::translate);
    }
    {
        const QSignalBlocker block(mActionTranslate.data());
        mActionTranslate->setChecked(data.getInt(QStringLiteral("TextDisplayMode")) == 1);
    }
    entries << mActionTranslate.data();
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    menu->insertActions(first, entries);
}

void PinWindowText::addKindMenuItems(QMenu* menu)
{
    fillMenu(menu);
}
