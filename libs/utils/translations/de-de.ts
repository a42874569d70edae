<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>The file could not be saved because the target disk may be out of space or temporarily unavailable. Please check the available disk space and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A temporary file could not be created or opened in the selected folder for saving. This location may not be writable, or access to files in this folder may currently be blocked by the system or another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save operation was interrupted. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save operation timed out. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The existing file could not be replaced. It may be in use by another application, or this location may require higher privileges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image data was written to a temporary file, but replacing the final file failed. The target file may be in use by an image viewer, File Explorer preview, a sync service, or antivirus software. Please close related applications and try again, or save with a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have permission to save to this location. This folder usually requires administrator privileges. Please save to a writable folder such as Desktop, Pictures, or Documents, or run the program as administrator and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying the temporary file failed during saving. The disk may have an error, there may not be enough space, or the file may be in use by another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be saved for an unknown reason. Please try a different save location and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable &apos;%1&apos; not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclosed dollar sign (&apos;$&apos;) in formatted path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclosed percent sign (&apos;%&apos;) in formatted path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formatted path is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
