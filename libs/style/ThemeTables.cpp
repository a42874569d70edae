#include "style/ThemeTables.h"

namespace velmo::style {

namespace {

struct Token
{
    QString name;
    QString light;
    QString dark;
};

} // namespace

void fillColorTokens(QMap<QString, QString>& light, QMap<QString, QString>& dark)
{
    static const Token tokens[] = {
        {QStringLiteral("accent/accent-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("background/background"), QStringLiteral("#f5f5f5"), QStringLiteral("#060607")},
        {QStringLiteral("background/background-inverse"), QStringLiteral("#18181b"),
         QStringLiteral("#fcfcfc")},
        {QStringLiteral("foreground/foreground"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("foreground/muted"), QStringLiteral("#71717a"), QStringLiteral("#a1a1aa")},
        {QStringLiteral("surface/surface"), QStringLiteral("#ffffff"), QStringLiteral("#18181b")},
        {QStringLiteral("backdrop"), QStringLiteral("rgba(0, 0, 0, 127)"),
         QStringLiteral("rgba(0, 0, 0, 127)")},
        {QStringLiteral("surface/surface-secondary"), QStringLiteral("#efefef"), QStringLiteral("#232326")},
        {QStringLiteral("surface/surface-tertiary"), QStringLiteral("#eaeaea"), QStringLiteral("#27272a")},
        {QStringLiteral("surface/surface-quaternary"), QStringLiteral("#dadadb"), QStringLiteral("#323235")},
        {QStringLiteral("divider"), QStringLiteral("#e4e4e7"), QStringLiteral("#27272a")},
        // The edge of a panel floating over a window of the same surface.
        {QStringLiteral("popup/edge"), QStringLiteral("#d4d4d8"), QStringLiteral("#52525b")},
        {QStringLiteral("accent/accent"), QStringLiteral("#0485f7"), QStringLiteral("#0485f7")},
        {QStringLiteral("accent/accent-hover"), QStringLiteral("#3592f9"), QStringLiteral("#3592f9")},
        {QStringLiteral("accent/accent-soft"), QStringLiteral("rgba(4, 133, 247, 38)"),
         QStringLiteral("rgba(4, 133, 247, 38)")},
        {QStringLiteral("accent/accent-soft-hover"), QStringLiteral("rgba(4, 133, 247, 51)"),
         QStringLiteral("rgba(4, 133, 247, 51)")},
        {QStringLiteral("border"), QStringLiteral("rgba(0, 0, 0, 0)"),
         QStringLiteral("rgba(255, 255, 255, 0)")},
        {QStringLiteral("default/default-foreground"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("default/default-hover"), QStringLiteral("rgba(235, 235, 236, 204)"),
         QStringLiteral("rgba(39, 39, 42, 204)")},
        {QStringLiteral("default/default"), QStringLiteral("#ebebec"), QStringLiteral("#27272a")},
        {QStringLiteral("default/default-active"), QStringLiteral("#dcdcde"), QStringLiteral("#3f3f46")},
        {QStringLiteral("foreground/link"), QStringLiteral("#0485f7"), QStringLiteral("#3592f9")},
        {QStringLiteral("success/success-hover"), QStringLiteral("#21b55d"), QStringLiteral("#21b55d")},
        {QStringLiteral("success/success"), QStringLiteral("#17c964"), QStringLiteral("#17c964")},
        {QStringLiteral("success/success-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("warning/warning-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("warning/warning-hover"), QStringLiteral("#dc952a"), QStringLiteral("#dea54c")},
        {QStringLiteral("warning/warning"), QStringLiteral("#f5a524"), QStringLiteral("#f7b750")},
        {QStringLiteral("danger/danger-foreground"), QStringLiteral("#fcfcfc"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("danger/danger-hover"), QStringLiteral("#ff5551"), QStringLiteral("#e15451")},
        {QStringLiteral("danger/danger"), QStringLiteral("#ff383c"), QStringLiteral("#db3b3e")},
        // Red words on the page itself (error lines): light enough to read on the dark surface.
        {QStringLiteral("danger/danger-text"), QStringLiteral("#d9363a"), QStringLiteral("#ff8a8a")},
        {QStringLiteral("background/background-secondary"), QStringLiteral("#ebebeb"),
         QStringLiteral("#0c0c0e")},
        {QStringLiteral("background/background-tertiary"), QStringLiteral("#e1e1e1"),
         QStringLiteral("#131316")},
        {QStringLiteral("shadow-inner"), QStringLiteral("rgba(0, 0, 0, 76)"),
         QStringLiteral("rgba(255, 255, 255, 76)")},
        {QStringLiteral("surface/transparent"), QStringLiteral("rgba(255, 255, 255, 0)"),
         QStringLiteral("rgba(0, 0, 0, 0)")},
        {QStringLiteral("shadow-scroll"), QStringLiteral("#ffffff"), QStringLiteral("#18181b")},
        {QStringLiteral("shadow-scroll-blur"), QStringLiteral("rgba(255, 255, 255, 178)"),
         QStringLiteral("rgba(24, 24, 27, 178)")},
        {QStringLiteral("segment"), QStringLiteral("#ffffff"), QStringLiteral("rgba(230, 235, 255, 40)")},
        {QStringLiteral("foreground/segment"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("form-field/bg"), QStringLiteral("#ffffff"), QStringLiteral("#27272a")},
        {QStringLiteral("form-field/bg-hover"), QStringLiteral("rgba(249, 249, 249, 234)"),
         QStringLiteral("#333333")},
        {QStringLiteral("form-field/bg-focus"), QStringLiteral("#ffffff"), QStringLiteral("#27272a")},
        {QStringLiteral("form-field/border-hover"), QStringLiteral("rgba(193, 193, 193, 0)"),
         QStringLiteral("rgba(70, 70, 70, 0)")},
        {QStringLiteral("form-field/shadow"), QStringLiteral("rgba(0, 0, 0, 10)"),
         QStringLiteral("rgba(255, 255, 255, 0)")},
        {QStringLiteral("success/success-soft"), QStringLiteral("rgba(23, 201, 100, 38)"),
         QStringLiteral("rgba(23, 201, 100, 38)")},
        {QStringLiteral("success/success-soft-hover"), QStringLiteral("rgba(23, 201, 100, 51)"),
         QStringLiteral("rgba(23, 201, 100, 51)")},
        {QStringLiteral("success/success-soft-foreground"), QStringLiteral("#17c964"),
         QStringLiteral("#17c964")},
        {QStringLiteral("warning/warning-soft"), QStringLiteral("rgba(245, 165, 36, 38)"),
         QStringLiteral("rgba(247, 183, 80, 38)")},
        {QStringLiteral("warning/warning-soft-hover"), QStringLiteral("rgba(220, 149, 42, 51)"),
         QStringLiteral("rgba(222, 165, 76, 51)")},
        {QStringLiteral("danger/danger-soft"), QStringLiteral("rgba(255, 56, 60, 38)"),
         QStringLiteral("rgba(219, 59, 62, 38)")},
        {QStringLiteral("danger/danger-soft-hover"), QStringLiteral("rgba(255, 85, 81, 51)"),
         QStringLiteral("rgba(225, 84, 81, 51)")},
        {QStringLiteral("overlay"), QStringLiteral("#ffffff"), QStringLiteral("#222326")},
        {QStringLiteral("foreground/overlay"), QStringLiteral("#18181b"), QStringLiteral("#fcfcfc")},
        {QStringLiteral("form-field/shadow-2"), QStringLiteral("rgba(0, 0, 0, 15)"),
         QStringLiteral("rgba(255, 255, 255, 0)")},
        {QStringLiteral("surface/on-surface"), QStringLiteral("#ededed"), QStringLiteral("#252528")},
        {QStringLiteral("surface/on-surface-hover"), QStringLiteral("#e7e7e8"), QStringLiteral("#29292c")},
        {QStringLiteral("surface/on-surface-focus"), QStringLiteral("#ededed"), QStringLiteral("#252528")},
        {QStringLiteral("background/background-quaternary"), QStringLiteral("#d2d2d3"),
         QStringLiteral("#1f1f22")},
    };
    for (const Token& token : tokens) {
        light.insert(token.name, token.light);
        dark.insert(token.name, token.dark);
    }
}

void fillLegacyVariables(QMap<QString, QString>& light, QMap<QString, QString>& dark)
{
    light.insert(QStringLiteral("ColorMain"), QStringLiteral("#3388ff"));
    light.insert(QStringLiteral("ColorBg0"), QStringLiteral("#ffffff"));
    light.insert(QStringLiteral("ColorBg0Transparent"), QStringLiteral("rgba(255, 255, 255, 0.9)"));
    light.insert(QStringLiteral("ColorBg1"), QStringLiteral("#f3f3f3"));
    light.insert(QStringLiteral("ColorBg1Border"), QStringLiteral("#dddddd"));
    light.insert(QStringLiteral("ColorBg2"), QStringLiteral("#ffffff"));
    light.insert(QStringLiteral("ColorBg2Border"), QStringLiteral("#ebebeb"));
    light.insert(QStringLiteral("ColorBg3"), QStringLiteral("#ffffff"));
    light.insert(QStringLiteral("ColorBg3Border"), QStringLiteral("#dddddd"));
    light.insert(QStringLiteral("ColorBg3Hover"), QStringLiteral("#f0f0f0"));
    light.insert(QStringLiteral("ColorBg3Press"), light.value(QStringLiteral("ColorBg3Border")));
    light.insert(QStringLiteral("ColorFg0"), QStringLiteral("#111111"));
    light.insert(QStringLiteral("ColorFgIcon"), QStringLiteral("#424242"));
    light.insert(QStringLiteral("ColorScroll"), QStringLiteral("#888a8b"));
    light.insert(QStringLiteral("ColorDisableBorder"), QStringLiteral("#e0e0e0"));
    light.insert(QStringLiteral("ColorDisableBack"), QStringLiteral("#f5f5f5"));
    light.insert(QStringLiteral("ColorDisable"), QStringLiteral("#8a8a8a"));
    light.insert(QStringLiteral("ColorSuccess"), QStringLiteral("#4caf50"));
    light.insert(QStringLiteral("ColorWarning"), QStringLiteral("#e67d0e"));
    light.insert(QStringLiteral("ColorFailed"), QStringLiteral("#eb3b3b"));

    dark.insert(QStringLiteral("ColorMain"), QStringLiteral("#3388ff"));
    dark.insert(QStringLiteral("ColorBg0"), QStringLiteral("#1b1b1b"));
    dark.insert(QStringLiteral("ColorBg0Transparent"), QStringLiteral("rgba(27, 27, 27, 0.9)"));
    dark.insert(QStringLiteral("ColorBg1"), QStringLiteral("#111111"));
    dark.insert(QStringLiteral("ColorBg1Border"), QStringLiteral("#3c3c3c"));
    dark.insert(QStringLiteral("ColorBg2"), QStringLiteral("#262626"));
    dark.insert(QStringLiteral("ColorBg2Border"), QStringLiteral("#353535"));
    dark.insert(QStringLiteral("ColorBg3"), QStringLiteral("#373737"));
    dark.insert(QStringLiteral("ColorBg3Border"), QStringLiteral("#3c3c3c"));
    dark.insert(QStringLiteral("ColorBg3Hover"), QStringLiteral("#505050"));
    dark.insert(QStringLiteral("ColorBg3Press"), dark.value(QStringLiteral("ColorBg2")));
    dark.insert(QStringLiteral("ColorFg0"), QStringLiteral("#ffffff"));
    dark.insert(QStringLiteral("ColorFgIcon"), QStringLiteral("#e4e4e4"));
    dark.insert(QStringLiteral("ColorScroll"), QStringLiteral("#888a8b"));
    dark.insert(QStringLiteral("ColorDisable"), QStringLiteral("#8a8a8a"));
    dark.insert(QStringLiteral("ColorDisableBorder"), QStringLiteral("#474747"));
    dark.insert(QStringLiteral("ColorDisableBack"), QStringLiteral("#363636"));
    dark.insert(QStringLiteral("ColorSuccess"), QStringLiteral("#4caf50"));
    dark.insert(QStringLiteral("ColorWarning"), QStringLiteral("#e67d0e"));
    dark.insert(QStringLiteral("ColorFailed"), QStringLiteral("#eb3b3b"));
}

} // namespace velmo::style
