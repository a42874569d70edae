#pragma once

#include "notification/JuxNotificationGlobal.h"
#include "widget/FloatPanel.h"

#include <QPointer>

class JuxIconButton;
class QCheckBox;
class QLabel;
class QPushButton;

// A speech-bubble panel that introduces a feature beside the control that switches it: title,
// description, highlighted hint, optional "don't show again" box (stored under the owner's key)
// and up to two buttons.
class JUXNOTIFICATION_EXPORT JuxFeatureGuidePanel : public FloatPanel
{
    Q_OBJECT
public:
    explicit JuxFeatureGuidePanel(QWidget* parent = nullptr);
    ~JuxFeatureGuidePanel() override;

    void setAnchorWidgets(QWidget* first, QWidget* second);
    void setTitleText(const QString& text);
    void setDescriptionText(const QString& text);
    void setHighlightText(const QString& text);
    void setNoShowText(const QString& text, const QString& key);
    void setButtonTexts(const QString& acceptText, const QString& cancelText);
    void present();
    void dismiss();
    void alignToAnchorWidgets();

    QLabel* highlightLabel() const { return mHighlight; }
    QCheckBox* noShowBox() const { return mNoShow; }
    QPushButton* acceptButton() const { return mAccept; }
    QPushButton* cancelButton() const { return mCancel; }
    JuxIconButton* closeGlyph() const { return mCloseGlyph; }
    QWidget* footer() const { return mFooter; }
    int currentArrowOffset() const { return arrowOffset; }

public slots:
    void updateQSS() override;

signals:
    void sigAccepted();
    void sigCancelled();

private:
    void renderHighlight();
    void styleCloseGlyph();
    void updateFooter();
    void storeNoShowChoice();

    QLabel* mTitle = nullptr;
    QLabel* mDescription = nullptr;
    QLabel* mHighlight = nullptr;
    JuxIconButton* mCloseGlyph = nullptr;
    QCheckBox* mNoShow = nullptr;
    QPushButton* mAccept = nullptr;
    QPushButton* mCancel = nullptr;
    QWidget* mFooter = nullptr;
    QPointer<QWidget> mFirstAnchor;
    QPointer<QWidget> mSecondAnchor;
    QString mHighlightText;
    QString mNoShowKey;
};
