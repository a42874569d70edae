#include "screenshot/custom/ScreenshotPresetForm.h"

#include "screenshot/custom/CustomShotColours.h"
#include "screenshot/custom/ScreenshotParameters.h"
#include "widget2/Divider.h"
#include "widget2/PushButton.h"
#include "widget2/SingleRowInput.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

ScreenshotPresetForm::ScreenshotPresetForm(QWidget* parent) : BaseWidget(parent)
{
    using JuxWidget2::PushButton;
    using JuxWidget2::SingleRowInput;
    mHeader = new QWidget(this);
    mHeaderLabel = new QLabel(mHeader);
    mCopy = new PushButton(mHeader);
    mDelete = new PushButton(mHeader);
    mBody = new QWidget(this);
    mFields = new QWidget(mBody);
    mTitleLabel = new QLabel(mFields);
    mTitleInput = new SingleRowInput(mFields);
    mDescriptionLabel = new QLabel(mFields);
    mDescriptionInput = new SingleRowInput(mFields);
    mInnerDivider = new JuxWidget2::Divider(Qt::Horizontal, mBody);
    mEditor = new ScreenshotParameters(mBody);
    mOuterDivider = new JuxWidget2::Divider(Qt::Horizontal, this);
    mFooter = new QWidget(this);
    mCancel = new PushButton(mFooter);
    mPrimary = new PushButton(QString(), PushButton::Status::Recommended, mFooter);

    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    mLayout->addWidget(mHeader, 0);
    mLayout->addWidget(mBody, 1);
    mLayout->addWidget(mFooter, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    mHeaderLayout = new QHBoxLayout(mHeader);
    mHeaderLayout->addWidget(mHeaderLabel, 1);
    mHeaderLayout->addWidget(mCopy);
    mHeaderLayout->addWidget(mDelete);
    mHeaderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mHeaderLabel->setTextFormat(Qt::PlainText);
    mCopy->setHorizontalPadding(8);
    mDelete->setHorizontalPadding(8);

    mBodyLayout = new QVBoxLayout(mBody);
    mBodyLayout->setAlignment(Qt::AlignTop);
    mBodyLayout->addWidget(mFields);
    mBodyLayout->addWidget(mEditor);
    mFieldsLayout = new QHBoxLayout(mFields);
    mFieldsLayout->setContentsMargins(0, 0, 0, 0);
    mTitleColumn = new QVBoxLayout;
    mDescriptionColumn = new QVBoxLayout;
    mTitleColumn->addWidget(mTitleLabel);
    mTitleColumn->addWidget(mTitleInput);
    mDescriptionColumn->addWidget(mDescriptionLabel);
    mDescriptionColumn->addWidget(mDescriptionInput);
    mFieldsLayout->addLayout(mTitleColumn, 0);
    mFieldsLayout->addLayout(mDescriptionColumn, 1);
    for (QLabel* label : {mTitleLabel, mDescriptionLabel}) {
        label->setTextFormat(Qt::PlainText);
    }
    mTitleLabel->setBuddy(mTitleInput);
    mDescriptionLabel->setBuddy(mDescriptionInput);
    mTitleInput->setClearIconVisible(true);
    mDescriptionInput->setClearIconVisible(true);

    mFooterLayout = new QHBoxLayout(mFooter);
    mFooterLayout->addStretch();
    mFooterLayout->addWidget(mCancel);
    mFooterLayout->addWidget(mPrimary);
    mInnerDivider->setLineOpacity(0.28);
    mOuterDivider->setLineOpacity(0.38);

    connect(mTitleInput, &SingleRowInput::sigTextChanged, this, &ScreenshotPresetForm::onFieldChanged);
    connect(mDescriptionInput, &SingleRowInput::sigTextChanged, this, &ScreenshotPresetForm::onFieldChanged);
    connect(mEditor, &ScreenshotParameters::sigParametersChanged, this, &ScreenshotPresetForm::onFieldChanged);
    connect(mCancel, &PushButton::sigClicked, this, &ScreenshotPresetForm::sigCancelRequested);
    connect(mPrimary, &PushButton::sigClicked, this, &ScreenshotPresetForm::onPrimaryClicked);
    connect(mCopy, &PushButton::sigClicked, this, &ScreenshotPresetForm::sigCopyRequested);
    connect(mDelete, &PushButton::sigClicked, this, &ScreenshotPresetForm::sigDeleteRequested);

    applyMetrics();
    applyColours();
    retranslate();
    updateModeTexts();
    updateButtons();
    PresetShotRect initial;
    initial.hasSize = true;
    initial.size = QSize(500, 500);
    setPreset(initial);
}

ScreenshotPresetForm::~ScreenshotPresetForm() = default;

int ScreenshotPresetForm::px(double v) const
{
    return static_cast<int>(std::floor(v * PixelRatio() + 0.5));
}

PresetShotRect ScreenshotPresetForm::currentPreset() const
{
    PresetShotRect p = mEditor->parameters();
    p.name = mTitleInput->text().trimmed();
    p.description = mDescriptionInput->text().trimmed();
    p.isBuiltIn = mMode == Mode::Edit && mBaseline.isBuiltIn && p.sameValues(mBaseline);
    return p;
}

bool ScreenshotPresetForm::isDirty() const
{
    return !(currentPreset() == mBaseline);
}

bool ScreenshotPresetForm::isValid() const
{
    const PresetShotRect p = currentPreset();
    return !p.name.isEmpty() && p.isValid();
}

void ScreenshotPresetForm::setMode(Mode m)
{
    if (m == mMode) {
        updateModeTexts();
        return;
    }
    mMode = m;
    mCopy->setVisible(m == Mode::Edit);
    mDelete->setVisible(m == Mode::Edit);
    updateModeTexts();
    applyMetrics();
    dirty = isDirty();
    valid = isValid();
    updateButtons();
}

void ScreenshotPresetForm::setPreset(const PresetShotRect& p)
{
    loading = true;
    mSource = p;
    mBaseline = p;
    mBaseline.name = p.displayName().trimmed();
    mBaseline.description = p.displayDescription().trimmed();
    if (mMode == Mode::New) {
        mBaseline.isBuiltIn = false;
    }
    mTitleInput->setText(mBaseline.name);
    mDescriptionInput->setText(mBaseline.description);
    mEditor->setParameters(p);
    distributeStoredHeight(sizeHint().height());
    loading = false;
    const bool wasDirty = dirty;
    const bool wasValid = valid;
    dirty = false;
    valid = isValid();
    updateModeTexts();
    updateButtons();
    if (wasDirty) {
        emit sigDirtyChanged(false);
    }
    if (wasValid != valid) {
        emit sigValidityChanged(valid);
    }
}

void ScreenshotPresetForm::onFieldChanged()
{
    distributeStoredHeight(sizeHint().height());
    if (loading) {
        return;
    }
    const bool nowDirty = isDirty();
    const bool nowValid = isValid();
    updateModeTexts();
    if (nowDirty != dirty) {
        dirty = nowDirty;
        emit sigDirtyChanged(dirty);
    }
    if (nowValid != valid) {
        valid = nowValid;
        emit sigValidityChanged(valid);
    }
    updateButtons();
}

void ScreenshotPresetForm::onPrimaryClicked()
{
    if (isValid()) {
        emit sigSaveRequested(currentPreset());
    }
}

void ScreenshotPresetForm::updateModeTexts()
{
    if (mMode == Mode::New) {
        mHeaderText = tr("New preset");
        mPrimary->setText(tr("Create"));
    } else {
        const QString title = mTitleInput->text().trimmed();
        mHeaderText = title.isEmpty() ? tr("Edit preset") : tr("Edit %1").arg(title);
        mPrimary->setText(tr("Save"));
    }
    mCancel->setText(tr("Cancel"));
    updateHeader();
}

void ScreenshotPresetForm::updateHeader()
{
    const int w = mHeaderLabel->width();
    if (w <= 0) {
        mHeaderLabel->setText(mHeaderText);
        mHeaderLabel->setToolTip(mHeaderText);
        return;
    }
    const QString shown = QFontMetrics(mHeaderLabel->font()).elidedText(mHeaderText, Qt::ElideRight, w);
    mHeaderLabel->setText(shown);
    mHeaderLabel->setToolTip(shown == mHeaderText ? QString() : mHeaderText);
}

void ScreenshotPresetForm::updateButtons()
{
    const bool enabled = isEnabled();
    mPrimary->setEnabled(enabled && dirty && valid);
    mCopy->setEnabled(enabled && valid);
    mDelete->setEnabled(enabled);
    mCopy->setVisible(mMode == Mode::Edit);
    mDelete->setVisible(mMode == Mode::Edit);
}

void ScreenshotPresetForm::retranslate()
{
    mCopy->setText(tr("Copy"));
    mCopy->setAccessibleName(tr("Copy preset"));
    mCopy->setToolTip(tr("Copy preset"));
    mDelete->setText(tr("Delete"));
    mDelete->setAccessibleName(tr("Delete preset"));
    mDelete->setToolTip(tr("Delete preset"));
    mTitleLabel->setText(tr("Title"));
    mTitleInput->setPlaceholderText(tr("Enter a preset title"));
    mTitleInput->setInputAccessibleName(tr("Preset title"));
    mDescriptionLabel->setText(tr("Description"));
    mDescriptionInput->setPlaceholderText(tr("Optional description"));
    mDescriptionInput->setInputAccessibleName(tr("Preset description"));
}

void ScreenshotPresetForm::applyMetrics()
{
    mHeaderLayout->setContentsMargins(px(16), 0, px(16), 0);
    mHeaderLayout->setSpacing(px(6));
    QFont header = font();
    header.setPixelSize(std::max(1, px(14)));
    header.setWeight(QFont::Medium);
    mHeaderLabel->setFont(header);
    mFields->setFixedHeight(px(52));
    mFieldsLayout->setSpacing(px(12));
    QFont label = font();
    label.setPixelSize(std::max(1, px(13)));
    label.setWeight(QFont::Medium);
    for (QLabel* l : {mTitleLabel, mDescriptionLabel}) {
        l->setFixedHeight(px(16));
        l->setFont(label);
    }
    mTitleInput->setFixedWidth(px(178) - px(12));
    mFooterLayout->setSpacing(px(8));
    mCancel->setFixedWidth(mMode == Mode::Edit ? px(80) : px(64));
    mPrimary->setFixedWidth(px(64));
    distributeStoredHeight(px(420));
    placeDividers();
    updateGeometry();
}

void ScreenshotPresetForm::applyColours()
{
    const JuxWidget2::SemanticTheme& t = ColorTheme();
    for (QLabel* l : {mHeaderLabel, mTitleLabel, mDescriptionLabel}) {
        CustomShotColours::setRoleColours(l, QPalette::WindowText, t.textPrimary, t.textSecondary);
    }
}

void ScreenshotPresetForm::distributeStoredHeight(int fallback)
{
    distributeHeight(storedHeight >= 0 ? storedHeight : fallback);
}

void ScreenshotPresetForm::distributeHeight(int total)
{
    storedHeight = std::max(0, total);
    const int f = px(52);
    const int p = mEditor->sizeHint().height();
    int spare = std::max(0, storedHeight - f - p);
    const int header = std::min(px(56), spare);
    spare -= header;
    const int footer = std::min(px(40), spare);
    const int body = storedHeight - header - footer;
    mHeader->setFixedHeight(header);
    mBody->setFixedHeight(body);
    mFooter->setFixedHeight(footer);

    int s = std::max(0, body - f - p);
    const int top = std::min(px(16), s);
    s -= top;
    const int gap = std::min(px(24), s);
    mBodyLayout->setContentsMargins(px(16), top, px(16), s - gap);
    mBodyLayout->setSpacing(gap);

    const int inputs = std::max(mTitleInput->sizeHint().height(), mDescriptionInput->sizeHint().height());
    const int c = std::max(0, f - inputs - px(16));
    const int g = std::min(px(8), c);
    for (QVBoxLayout* column : {mTitleColumn, mDescriptionColumn}) {
        column->setSpacing(g);
        column->setContentsMargins(0, 0, 0, c - g);
    }
    const int buttons = std::max(mCancel->sizeHint().height(), mPrimary->sizeHint().height());
    const int fr = std::max(0, footer - buttons);
    const int t = std::min(px(8), fr);
    mFooterLayout->setContentsMargins(px(16), t, px(16), fr - t);
}

void ScreenshotPresetForm::placeDividers()
{
    mLayout->activate();
    mBodyLayout->activate();
    const int h = mInnerDivider->sizeHint().height();
    const int m = px(16);
    const int b = mFields->geometry().bottom();
    const int e = mEditor->geometry().top();
    const int gap = std::max(0, e - b - 1);
    mInnerDivider->setGeometry(m, b + 1 + gap / 2 - h / 2, std::max(0, mBody->width() - 2 * m), h);
    mInnerDivider->raise();
    mOuterDivider->setGeometry(0, std::max(0, height() - mFooter->height()), width(),
                               mOuterDivider->sizeHint().height());
    mOuterDivider->raise();
}

QSize ScreenshotPresetForm::sizeHint() const
{
    const double r = PixelRatio();
    const QSize e = mEditor->sizeHint();
    const int w = std::max(px(500), px(32) + e.width());
    const int h = std::max(0, e.height() - int(std::floor(mEditor->baseHeight() * r + 0.5))) + px(420);
    return QSize(w, h);
}

void ScreenshotPresetForm::resizeEvent(QResizeEvent* event)
{
    BaseWidget::resizeEvent(event);
    distributeHeight(height());
    updateHeader();
    placeDividers();
}

void ScreenshotPresetForm::changeEvent(QEvent* event)
{
    BaseWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::FontChange:
        applyMetrics();
        applyColours();
        updateButtons();
        break;
    case QEvent::LanguageChange:
        retranslate();
        if (mSource.isBuiltIn && !dirty) {
            loading = true;
            mBaseline.name = mSource.displayName().trimmed();
            mBaseline.description = mSource.displayDescription().trimmed();
            mTitleInput->setText(mBaseline.name);
            mDescriptionInput->setText(mBaseline.description);
            loading = false;
            dirty = false;
        }
        updateModeTexts();
        updateButtons();
        break;
    default:
        break;
    }
}

void ScreenshotPresetForm::onPixelRatioChanged()
{
    BaseWidget::onPixelRatioChanged();
    storedHeight = -1;
    applyMetrics();
}

void ScreenshotPresetForm::onThemeChanged()
{
    BaseWidget::onThemeChanged();
    applyColours();
}
