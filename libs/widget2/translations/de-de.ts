<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>JuxWidget2::ColorPicker</name>
    <message>
        <source>Color picker</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Color value</source>
        <translation>Farbwert</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DataFilterInput</name>
    <message>
        <source>Folder filter</source>
        <translation>Ordnerfilter</translation>
    </message>
    <message>
        <source>Filter folders</source>
        <translation>Ordner filtern</translation>
    </message>
    <message>
        <source>Clear folder filter</source>
        <translation>Ordnerfilter löschen</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::Divider</name>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DropdownSelect</name>
    <message>
        <source>Multi-select drop-down list</source>
        <translation>Auswahlliste mit Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Single-select drop-down list</source>
        <translation>Auswahlliste</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::DropdownSelectPopup</name>
    <message>
        <source>Drop-down options</source>
        <translation>Auswahlmöglichkeiten</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::IconButton</name>
    <message>
        <source>Icon button</source>
        <translation>Symbolschaltfläche</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxFolderTree</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>No matching folders</source>
        <translation>Keine passenden Ordner</translation>
    </message>
    <message>
        <source>Folder tree</source>
        <translation>Ordnerbaum</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Ordnername</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxFolderTreeSectionLabel</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::JuxTooltip</name>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::NumberInput</name>
    <message>
        <source>Number input</source>
        <translation>Zahleneingabe</translation>
    </message>
    <message>
        <source>Numeric value</source>
        <translation>Zahlenwert</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::ScrollBar</name>
    <message>
        <source>Scroll bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SearchLineEdit</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Search settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::ShortcutInput</name>
    <message>
        <source>Shortcut input</source>
        <translation>Kürzeleingabe</translation>
    </message>
    <message>
        <source>Press keys...</source>
        <translation>Tasten drücken...</translation>
    </message>
    <message>
        <source>Shortcut not set</source>
        <translation>Kein Kürzel festgelegt</translation>
    </message>
    <message>
        <source>Press shortcut</source>
        <translation>Kürzel drücken</translation>
    </message>
    <message>
        <source>Set shortcut</source>
        <translation>Kürzel festlegen</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>The Print Screen key is used by Windows Snipping Tool. Use it as a Velmo shortcut instead?</source>
        <translation>Die Druck-Taste wird vom Windows-Snipping-Tool verwendet. Stattdessen als Velmo-Kürzel verwenden?</translation>
    </message>
    <message>
        <source>Simple shortcut</source>
        <translation>Einfaches Kürzel</translation>
    </message>
    <message>
        <source>Shortcut [%1] is easy to trigger accidentally. Use it anyway?</source>
        <translation>Das Kürzel [%1] wird leicht versehentlich ausgelöst. Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>This shortcut is used by another application.</source>
        <translation>Dieses Kürzel wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>Reset shortcut input</source>
        <translation>Kürzeleingabe zurücksetzen</translation>
    </message>
    <message>
        <source>Clear shortcut</source>
        <translation>Kürzel löschen</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SidebarNavigation</name>
    <message>
        <source>Sidebar navigation</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>%1 search results</source>
        <translation>%1 Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SingleRowInput</name>
    <message>
        <source>Single-line input</source>
        <translation>Einzeiliges Eingabefeld</translation>
    </message>
    <message>
        <source>Text input</source>
        <translation>Texteingabe</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SingleSelect</name>
    <message>
        <source>Single select</source>
        <translation>Einfachauswahl</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::SwitchToggle</name>
    <message>
        <source>Toggle</source>
        <translation>Schalter</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::TaskCompletion</name>
    <message>
        <source>Great move</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>Offen</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::WindowTitleBar</name>
    <message>
        <source>Window title bar</source>
        <translation>Fenstertitelleiste</translation>
    </message>
</context>
<context>
    <name>JuxWidget2::WindowTitleBarButtonGroup</name>
    <message>
        <source>Keep window on top</source>
        <translation>Fenster im Vordergrund halten</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>Fenster wiederherstellen</translation>
    </message>
</context>
</TS>
