<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AccountRules</name>
    <message>
        <source>Must be a valid email address or phone number</source>
        <translation>Muss eine gültige E-Mail-Adresse oder Telefonnummer sein</translation>
    </message>
    <message>
        <source>Must be a valid email address</source>
        <translation>Muss eine gültige E-Mail-Adresse sein</translation>
    </message>
    <message>
        <source>Must be a valid phone number</source>
        <translation>Muss eine gültige Telefonnummer sein</translation>
    </message>
    <message>
        <source>Invalid account format</source>
        <translation>Ungültiges Kontoformat</translation>
    </message>
    <message>
        <source>Please enter a valid email address or phone number</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse oder Telefonnummer ein</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>Please enter a valid account</source>
        <translation>Bitte geben Sie ein gültiges Konto ein</translation>
    </message>
</context>
<context>
    <name>BindDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>BindEmailDialog</name>
    <message>
        <source>Verify New Email</source>
        <translation>Neue E-Mail-Adresse bestätigen</translation>
    </message>
    <message>
        <source>Binding email...</source>
        <translation>E-Mail-Adresse wird verknüpft...</translation>
    </message>
    <message>
        <source>Email successfully bound</source>
        <translation>E-Mail-Adresse verknüpft</translation>
    </message>
    <message>
        <source>Failed to bind email</source>
        <translation>E-Mail-Adresse konnte nicht verknüpft werden</translation>
    </message>
</context>
<context>
    <name>BindPhoneDialog</name>
    <message>
        <source>Bind Phone Number</source>
        <translation>Telefonnummer verknüpfen</translation>
    </message>
    <message>
        <source>Successfully bound new phone number: %1</source>
        <translation>Neue Telefonnummer verknüpft: %1</translation>
    </message>
</context>
<context>
    <name>BindStatusWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>Vorgang erfolgreich abgeschlossen</translation>
    </message>
</context>
<context>
    <name>BingWechatDialog</name>
    <message>
        <source>Bind WeChat</source>
        <translation>WeChat verknüpfen</translation>
    </message>
    <message>
        <source>Binding WeChat account...</source>
        <translation>WeChat-Konto wird verknüpft...</translation>
    </message>
    <message>
        <source>Your WeChat account has been successfully bound to this account.</source>
        <translation>Ihr WeChat-Konto wurde mit diesem Konto verknüpft.</translation>
    </message>
    <message>
        <source>Failed to bind WeChat. Please try again.</source>
        <translation>WeChat konnte nicht verknüpft werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ChangeEmailDialog</name>
    <message>
        <source>Change Email</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Changing email...</source>
        <translation>E-Mail-Adresse wird geändert...</translation>
    </message>
    <message>
        <source>Email successfully changed</source>
        <translation>E-Mail-Adresse geändert</translation>
    </message>
    <message>
        <source>Failed to change email</source>
        <translation>E-Mail-Adresse konnte nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>CreateAccountWidget</name>
    <message>
        <source>Create your Velmo account</source>
        <translation>Velmo-Konto erstellen</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>Sie haben schon ein Konto?</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>Konto wird erstellt...</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>Erneut senden (%1)</translation>
    </message>
    <message>
        <source>Account already exists. Please try signing in instead.</source>
        <translation>Das Konto existiert bereits. Bitte melden Sie sich an.</translation>
    </message>
    <message>
        <source>Sending too frequently. Please wait a moment and try again.</source>
        <translation>Zu viele Anfragen. Bitte warten Sie kurz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>Der Bestätigungscode konnte nicht gesendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password must be 8-32 characters and contain both letters and numbers</source>
        <translation>Das Passwort muss 8-32 Zeichen lang sein und Buchstaben und Ziffern enthalten</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Please enter a valid 6-digit verification code</source>
        <translation>Bitte geben Sie einen gültigen 6-stelligen Code ein</translation>
    </message>
    <message>
        <source>Please get a verification code for this account</source>
        <translation>Bitte fordern Sie einen Bestätigungscode für dieses Konto an</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>Ungültiger Bestätigungscode</translation>
    </message>
    <message>
        <source>Password is too simple. Please use a stronger password.</source>
        <translation>Das Passwort ist zu einfach. Bitte wählen Sie ein sichereres.</translation>
    </message>
    <message>
        <source>Account creation failed. Please try again.</source>
        <translation>Das Konto konnte nicht erstellt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation>E-Mail/Telefon</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Please read the </source>
        <translation>Bitte lesen Sie die </translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation> sorgfältig. Wenn Sie fortfahren, stimmen Sie ihnen zu.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>Must be 6 digits</source>
        <translation>Muss aus 6 Ziffern bestehen</translation>
    </message>
    <message>
        <source>Must be at least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
</context>
<context>
    <name>DeleteAccountConfirmWidget</name>
    <message>
        <source>Delete this account?</source>
        <translation>Dieses Konto wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm Account Deletion</source>
        <translation>Kontolöschung bestätigen</translation>
    </message>
    <message>
        <source>Account deletion is permanent and irreversible. Once the account is deleted, all related information is removed completely and cannot be restored, including the configuration you uploaded.</source>
        <translation>Die Löschung ist endgültig und kann nicht rückgängig gemacht werden. Alle zugehörigen Daten werden vollständig entfernt und lassen sich nicht wiederherstellen, auch die hochgeladenen Einstellungen.</translation>
    </message>
    <message>
        <source>Failed to delete account</source>
        <translation>Das Konto konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Verification session expired. Please restart the process.</source>
        <translation>Die Bestätigung ist abgelaufen. Bitte beginnen Sie erneut.</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Wird gelöscht...</translation>
    </message>
</context>
<context>
    <name>DeleteAccountDialog</name>
    <message>
        <source>Permanently Delete Account</source>
        <translation>Konto endgültig löschen</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DeleteAccountVerifyWidget</name>
    <message>
        <source>Permanently Delete Account</source>
        <translation>Konto endgültig löschen</translation>
    </message>
    <message>
        <source>Use phone number to verify</source>
        <translation>Mit Telefonnummer bestätigen</translation>
    </message>
    <message>
        <source>Use WeChat to verify</source>
        <translation>Mit WeChat bestätigen</translation>
    </message>
    <message>
        <source>Use email to verify</source>
        <translation>Mit E-Mail-Adresse bestätigen</translation>
    </message>
</context>
<context>
    <name>DeviceItem</name>
    <message>
        <source>Current device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Active device</source>
        <translation>Aktives Gerät</translation>
    </message>
    <message>
        <source>Logging out...</source>
        <translation>Wird abgemeldet...</translation>
    </message>
    <message>
        <source>Request could not be sent</source>
        <translation>Die Anfrage konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to sign out device</source>
        <translation>Gerät konnte nicht abgemeldet werden</translation>
    </message>
    <message>
        <source>Failed to sign out device: %1</source>
        <translation>Gerät konnte nicht abgemeldet werden: %1</translation>
    </message>
</context>
<context>
    <name>DeviceManageDialog</name>
    <message>
        <source>Device Manage</source>
        <translation>Geräte verwalten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Request could not be sent</source>
        <translation>Die Anfrage konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Failed to load device list: %1</source>
        <translation>Geräteliste konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>JuxAuth::AccessTokenManage</name>
    <message>
        <source>Sign in to use this feature</source>
        <translation>Melden Sie sich an, um diese Funktion zu nutzen</translation>
    </message>
    <message>
        <source>Your sign-in has expired: sign in again</source>
        <translation>Ihre Anmeldung ist abgelaufen: Bitte melden Sie sich erneut an</translation>
    </message>
    <message>
        <source>Cannot save login information</source>
        <translation>Anmeldedaten konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>Ungültiges Token</translation>
    </message>
    <message>
        <source>Invalid refresh token</source>
        <translation>Ungültiges Erneuerungstoken</translation>
    </message>
</context>
<context>
    <name>JuxAuth::BindButton</name>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>%1 verknüpfen</translation>
    </message>
    <message>
        <source>Change Phone</source>
        <translation>Telefonnummer ändern</translation>
    </message>
    <message>
        <source>Unbind Email</source>
        <translation>E-Mail-Adresse trennen</translation>
    </message>
    <message>
        <source>Change Email</source>
        <translation>E-Mail-Adresse ändern</translation>
    </message>
    <message>
        <source>Unbind WeChat</source>
        <translation>WeChat trennen</translation>
    </message>
    <message>
        <source>Please bind mobile number first</source>
        <translation>Bitte zuerst eine Handynummer verknüpfen</translation>
    </message>
    <message>
        <source>To ensure the security and normal use of your account, please bind your mobile phone number first according to the relevant provisions of the Cybersecurity Law.</source>
        <translation>Um Ihr Konto zu schützen und nutzen zu können, verknüpfen Sie bitte gemäß dem Cybersicherheitsgesetz zuerst Ihre Handynummer.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginBindPhoneWidget</name>
    <message>
        <source>To ensure account security and normal use, please bind your phone number according to relevant regulations.</source>
        <translation>Um Ihr Konto zu schützen und nutzen zu können, verknüpfen Sie bitte gemäß den Vorschriften Ihre Telefonnummer.</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>Erneut senden (%1)</translation>
    </message>
    <message>
        <source>Sending too frequently. Please try again later.</source>
        <translation>Zu viele Anfragen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>This phone number is already bound to another account</source>
        <translation>Diese Telefonnummer ist bereits mit einem anderen Konto verknüpft</translation>
    </message>
    <message>
        <source>This phone number is already registered</source>
        <translation>Diese Telefonnummer ist bereits registriert</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>Der Bestätigungscode konnte nicht gesendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter a valid verification code</source>
        <translation>Bitte geben Sie einen gültigen Bestätigungscode ein</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>Bitte fordern Sie zuerst einen Bestätigungscode an</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>Wird verknüpft...</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>Ungültiger Bestätigungscode</translation>
    </message>
    <message>
        <source>Bind failed. Please try again.</source>
        <translation>Verknüpfen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>Code anfordern</translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginWidget</name>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign In Failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to save your sign-in information. Please try again.</source>
        <translation>Ihre Anmeldedaten konnten nicht gespeichert werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Switch to China Mainland Account</source>
        <translation>Zu Konto für Festlandchina wechseln</translation>
    </message>
    <message>
        <source>Switch to Global Account</source>
        <translation>Zu internationalem Konto wechseln</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInCommon</name>
    <message>
        <source>Please read the </source>
        <translation>Bitte lesen Sie die </translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation> sorgfältig. Wenn Sie fortfahren, stimmen Sie ihnen zu.</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInOffer</name>
    <message>
        <source>Sign in to continue</source>
        <translation>Zum Fortfahren anmelden</translation>
    </message>
    <message>
        <source>This feature works through your Velmo account. Sign in and try again.</source>
        <translation>Diese Funktion läuft über Ihr Velmo-Konto. Melden Sie sich an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInWidget</name>
    <message>
        <source>Sign in to Velmo</source>
        <translation>Bei Velmo anmelden</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation>E-Mail/Telefon</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Don't have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Create an Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>Sign in with WeChat</source>
        <translation>Mit WeChat anmelden</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Please enter a valid email address or phone number</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse oder Telefonnummer ein</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>Erneut senden (%1)</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>Der Bestätigungscode konnte nicht gesendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>Ungültiger Bestätigungscode</translation>
    </message>
    <message>
        <source>Invalid account or password</source>
        <translation>Konto oder Passwort ungültig</translation>
    </message>
    <message>
        <source>Login failed. Please try again.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInWithWidget</name>
    <message>
        <source>Waiting for sign in</source>
        <translation>Warten auf Anmeldung</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message>
        <source>Sign in with WeChat</source>
        <translation>Mit WeChat anmelden</translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Failed to get session id</source>
        <translation>Sitzungskennung konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Failed to get the login URL</source>
        <translation>Anmeldeadresse konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>If your browser does not open the login page, </source>
        <translation>Öffnet Ihr Browser die Anmeldeseite nicht, </translation>
    </message>
    <message>
        <source>open it manually</source>
        <translation>öffnen Sie sie manuell</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>copy the URL</source>
        <translation>kopieren Sie die Adresse</translation>
    </message>
    <message>
        <source>Scanning QR code with WeChat</source>
        <translation>QR-Code mit WeChat scannen</translation>
    </message>
    <message>
        <source>Sign in from your browser to continue</source>
        <translation>Melden Sie sich im Browser an, um fortzufahren</translation>
    </message>
    <message>
        <source>Please confirm on %1</source>
        <translation>Bitte auf %1 bestätigen</translation>
    </message>
    <message>
        <source>Failed to verify</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
    <message>
        <source>URL has been copied</source>
        <translation>Adresse wurde kopiert</translation>
    </message>
    <message>
        <source>Connecting to server</source>
        <translation>Verbindung zum Server wird hergestellt</translation>
    </message>
    <message>
        <source>Please confirm on WeChat</source>
        <translation>Bitte in WeChat bestätigen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>JuxAuth::UserPageWidgetGlobal</name>
    <message>
        <source>Show Personal Info</source>
        <translation>Persönliche Daten zeigen</translation>
    </message>
    <message>
        <source>Hide Personal Info</source>
        <translation>Persönliche Daten ausblenden</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Deleting Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Login device</source>
        <translation>Angemeldete Geräte</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>Geräte verwalten</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Refresh Failed</source>
        <translation>Aktualisieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to refresh account information.</source>
        <translation>Die Kontodaten konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Unable to Reset Password</source>
        <translation>Passwort kann nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>Please bind a phone number or email address first to reset your password.</source>
        <translation>Bitte verknüpfen Sie zuerst eine Telefonnummer oder E-Mail-Adresse, um Ihr Passwort zurückzusetzen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Your account has been logged out because it was used on too many devices.</source>
        <translation>Sie wurden abgemeldet, weil Ihr Konto auf zu vielen Geräten verwendet wurde.</translation>
    </message>
    <message>
        <source>Your account has been logged out.</source>
        <translation>Sie wurden abgemeldet.</translation>
    </message>
    <message>
        <source>Your account has been logged out from this device.</source>
        <translation>Ihr Konto wurde auf diesem Gerät abgemeldet.</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please log in again.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Velmo Notification</source>
        <translation>Velmo-Benachrichtigung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Windows 11</source>
        <translation>Windows 11</translation>
    </message>
    <message>
        <source>Windows %1</source>
        <translation>Windows %1</translation>
    </message>
    <message>
        <source>macOS %1.%2</source>
        <translation>macOS %1.%2</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>Vor %1 Minuten</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>Vor %1 Stunden</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>Vor %1 Monaten</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>Vor %1 Jahren</translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
</context>
<context>
    <name>ResetPasswordSuccessWidget</name>
    <message>
        <source>Password Reset Successful</source>
        <translation>Passwort zurückgesetzt</translation>
    </message>
    <message>
        <source>Your password has been successfully reset. You can now use your new password to sign in.</source>
        <translation>Ihr Passwort wurde zurückgesetzt. Sie können sich jetzt mit dem neuen Passwort anmelden.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ResetPasswordWidget</name>
    <message>
        <source>Reset your Velmo password</source>
        <translation>Velmo-Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Remember your password?</source>
        <translation>Passwort wieder eingefallen?</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>Erneut senden (%1)</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Account not found. Please check your email or phone number.</source>
        <translation>Konto nicht gefunden. Bitte prüfen Sie E-Mail-Adresse oder Telefonnummer.</translation>
    </message>
    <message>
        <source>Sending too frequently. Please wait a moment and try again.</source>
        <translation>Zu viele Anfragen. Bitte warten Sie kurz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>Der Bestätigungscode konnte nicht gesendet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Please enter a valid 6-digit verification code</source>
        <translation>Bitte geben Sie einen gültigen 6-stelligen Code ein</translation>
    </message>
    <message>
        <source>Please send verification code first</source>
        <translation>Bitte senden Sie zuerst einen Bestätigungscode</translation>
    </message>
    <message>
        <source>Resetting password...</source>
        <translation>Passwort wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>Ungültiger Bestätigungscode</translation>
    </message>
    <message>
        <source>Password is too simple. Please use a stronger password.</source>
        <translation>Das Passwort ist zu einfach. Bitte wählen Sie ein sichereres.</translation>
    </message>
    <message>
        <source>Password reset failed. Please try again.</source>
        <translation>Zurücksetzen fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation>E-Mail/Telefon</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Please read the </source>
        <translation>Bitte lesen Sie die </translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation> sorgfältig. Wenn Sie fortfahren, stimmen Sie ihnen zu.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>Must be 6 digits</source>
        <translation>Muss aus 6 Ziffern bestehen</translation>
    </message>
    <message>
        <source>Must be at least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
</context>
<context>
    <name>UnBindEmailDialog</name>
    <message>
        <source>Unbinding email...</source>
        <translation>E-Mail-Adresse wird getrennt...</translation>
    </message>
    <message>
        <source>Email successfully unbound</source>
        <translation>E-Mail-Adresse getrennt</translation>
    </message>
    <message>
        <source>Failed to unbind email</source>
        <translation>E-Mail-Adresse konnte nicht getrennt werden</translation>
    </message>
    <message>
        <source>Unbind Email</source>
        <translation>E-Mail-Adresse trennen</translation>
    </message>
</context>
<context>
    <name>UnBingWechatDialog</name>
    <message>
        <source>Unbinding WeChat account...</source>
        <translation>WeChat-Konto wird getrennt...</translation>
    </message>
    <message>
        <source>Your WeChat account has been successfully unbound from this account.</source>
        <translation>Ihr WeChat-Konto wurde von diesem Konto getrennt.</translation>
    </message>
    <message>
        <source>Failed to unbind WeChat. Please try again.</source>
        <translation>WeChat konnte nicht getrennt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unbind WeChat</source>
        <translation>WeChat trennen</translation>
    </message>
</context>
<context>
    <name>UnbindDialogBase</name>
    <message>
        <source>Verify Phone Number</source>
        <translation>Telefonnummer bestätigen</translation>
    </message>
</context>
<context>
    <name>UserPageWidgetGlobal</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
</context>
<context>
    <name>VerifyCodePage</name>
    <message>
        <source>Enter verification code</source>
        <translation>Bestätigungscode eingeben</translation>
    </message>
    <message>
        <source>Get Code</source>
        <translation>Code anfordern</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Sending too frequently. Please try again later.</source>
        <translation>Zu viele Anfragen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Failed to send verification code</source>
        <translation>Der Bestätigungscode konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Session timeout</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>VerifyEmailWidget</name>
    <message>
        <source>Enter email address</source>
        <translation>E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Account already registered</source>
        <translation>Konto bereits registriert</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>Erneut senden (%1)</translation>
    </message>
    <message>
        <source>Verify Email</source>
        <translation>E-Mail-Adresse bestätigen</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>Bitte geben Sie eine E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>Bitte geben Sie den Bestätigungscode ein</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>Bitte fordern Sie zuerst einen Bestätigungscode an</translation>
    </message>
</context>
<context>
    <name>VerifyNewEmailWidget</name>
    <message>
        <source>Verify New Email</source>
        <translation>Neue E-Mail-Adresse bestätigen</translation>
    </message>
</context>
<context>
    <name>VerifyNewEmailWidgetForChange</name>
    <message>
        <source>Verify New Email</source>
        <translation>Neue E-Mail-Adresse bestätigen</translation>
    </message>
</context>
<context>
    <name>VerifyNewPhoneWidget</name>
    <message>
        <source>Enter new phone number</source>
        <translation>Neue Telefonnummer eingeben</translation>
    </message>
    <message>
        <source>This phone number is already bound to another account</source>
        <translation>Diese Telefonnummer ist bereits mit einem anderen Konto verknüpft</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Resend (%1s)</source>
        <translation>Erneut senden (%1 s)</translation>
    </message>
    <message>
        <source>Verify New Phone Number</source>
        <translation>Neue Telefonnummer bestätigen</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>Bitte geben Sie eine gültige Telefonnummer ein</translation>
    </message>
    <message>
        <source>New phone number cannot be the same as current phone number</source>
        <translation>Die neue Nummer darf nicht der aktuellen entsprechen</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>Bitte geben Sie den Bestätigungscode ein</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>Bitte fordern Sie zuerst einen Bestätigungscode an</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>Wird verknüpft...</translation>
    </message>
    <message>
        <source>Phone binding failed</source>
        <translation>Telefonnummer konnte nicht verknüpft werden</translation>
    </message>
</context>
<context>
    <name>VerifyOldEmailWidget</name>
    <message>
        <source>Verify Current Email</source>
        <translation>Aktuelle E-Mail-Adresse bestätigen</translation>
    </message>
</context>
<context>
    <name>VerifyOldPhoneWidget</name>
    <message>
        <source>Current phone number</source>
        <translation>Aktuelle Telefonnummer</translation>
    </message>
    <message>
        <source>Failed to send verification code</source>
        <translation>Der Bestätigungscode konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>Erneut senden (%1)</translation>
    </message>
    <message>
        <source>Verify Old Phone Number</source>
        <translation>Bisherige Telefonnummer bestätigen</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>Bitte geben Sie den Bestätigungscode ein</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>Bitte fordern Sie zuerst einen Bestätigungscode an</translation>
    </message>
</context>
<context>
    <name>VerifyWechatWidget</name>
    <message>
        <source>Verify with WeChat Account</source>
        <translation>Mit WeChat-Konto bestätigen</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Verbindung zum Server wird hergestellt...</translation>
    </message>
    <message>
        <source>Scan the QR code with WeChat</source>
        <translation>QR-Code mit WeChat scannen</translation>
    </message>
    <message>
        <source>Failed to get QR code. Please try again.</source>
        <translation>QR-Code konnte nicht abgerufen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to get QR code</source>
        <translation>QR-Code konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Please confirm in WeChat</source>
        <translation>Bitte in WeChat bestätigen</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
    <message>
        <source>WeChat account does not match this account</source>
        <translation>Das WeChat-Konto gehört nicht zu diesem Konto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>WeChat account does not match</source>
        <translation>WeChat-Konto passt nicht</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>Bestätigung fehlgeschlagen</translation>
    </message>
</context>
</TS>
