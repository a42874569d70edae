#include "BuiltInTextColumns.h"

// French, German, Spanish and Portuguese texts, in the order of kKeys.
namespace juxui::builtin {

const char16_t* const kFrench[BuiltInTextTable::kKeyCount] = {
    u"Bienvenue dans Velmo", // SetupTitle
    u"Désinstaller Velmo", // UninstallTitle
    u"Captures d'écran, capture défilante, enregistrement d'écran, épinglage d'images, reconnaissance de texte", // Features
    u"Captures d'écran intelligentes", // WelcomeTitle
    u"La détection intelligente et des outils de sélection souples trouvent automatiquement l'élément sous votre pointeur. Aucun réglage manuel nécessaire.", // WelcomeBody
    u"Installer maintenant", // InstallNow
    u"Personnaliser l'installation", // Customize
    u"En installant, vous confirmez avoir lu et accepté les", // LegalIntro
    u"Conditions d'utilisation", // Terms
    u"et la", // And
    u"Politique de confidentialité", // Privacy
    u"Choisissez où installer Velmo", // OptionsTitle
    u"Sélectionnez un emplacement d'installation", // OptionsBody
    u"Emplacement d'installation", // InstallLocation
    u"Parcourir…", // Browse
    u"Créer un raccourci sur le bureau", // Desktop
    u"Retour", // Back
    u"Lancer l'installation", // StartInstall
    u"Préparation de Velmo", // InstallingTitle
    u"Faites de la capture d'informations rapide et précise une partie de votre quotidien.", // InstallingBody
    u"Vérifications préalables terminées", // PreflightDone
    u"Écriture des fichiers de l'application", // WritingFiles
    u"Les raccourcis seront créés ensuite", // CreatingShortcuts
    u"Installation", // Installing
    u"Veuillez patienter jusqu'à la fin de l'installation.", // PleaseWait
    u"Annuler l'installation", // CancelInstall
    u"Installation réussie", // Installed
    u"Commencez avec Velmo", // CompleteTitle
    u"Velmo est prêt", // CompleteBody
    u"Lancer Velmo", // Launch
    u"Plus tard", // Later
    u"Velmo est déjà installé", // ExistingTitle
    u"Mettez Velmo à jour et gardez les réglages que vous connaissez.", // ExistingBody
    u"Velmo est installé", // ExistingAppName
    u"Les mises à jour conservent vos données", // KeepDataTag
    u"Mettre à jour les fichiers du programme dans le dossier d'installation actuel", // UpdateSameLocation
    u"Conserver les réglages, les raccourcis clavier et l'historique", // UpdateKeepData
    u"Annuler", // Cancel
    u"Mettre à jour Velmo", // Update
    u"Besoin de désinstaller Velmo ?", // UninstallLink
    u"Désinstaller Velmo", // UninstallHeading
    u"Velmo et ses raccourcis seront supprimés de votre ordinateur.", // UninstallBody
    u"Effacer les réglages et l'historique", // RemoveData
    u"Effacer aussi les réglages et l'historique", // RemoveDataSelected
    u"Vos réglages et votre historique local seront supprimés. Cette action est irréversible.", // RemoveDataWarning
    u"Désinstaller Velmo", // Uninstall
    u"Désinstallation de Velmo", // UninstallingTitle
    u"Nettoyage des fichiers. Veuillez patienter.", // UninstallingBody
    u"Application fermée", // AppClosed
    u"Suppression des fichiers de l'application", // RemovingFiles
    u"Les réglages et l'historique seront conservés", // DataPreserved
    u"Suppression des réglages et de l'historique", // DataRemoving
    u"Programme et raccourcis supprimés", // FilesRemoved
    u"Les images et vidéos que vous avez enregistrées seront conservées", // SavedFilesPreserved
    u"Nettoyage des données locales de Velmo…", // DataCleanupDetail
    u"Désinstallation", // Uninstalling
    u"Désinstallation…", // UninstallingBusy
    u"Veuillez patienter jusqu'à la fin de la désinstallation. Elle ne peut plus être annulée.", // CannotCancel
    u"Désinstallé", // UninstalledStatus
    u"Velmo a été désinstallé", // UninstalledTitle
    u"Merci d'avoir utilisé Velmo.\nLes fichiers du programme et les raccourcis ont été supprimés.", // UninstalledBody
    u"Nous continuerons d'améliorer Velmo et espérons vous retrouver pour une expérience encore meilleure.", // UninstalledFarewell
    u"Les réglages et l'historique ont été effacés", // DataRemoved
    u"Les réglages et l'historique ont été conservés", // DataRetained
    u"Ils seront disponibles si vous réinstallez Velmo.", // ReinstallHint
    u"Visiter le site de Velmo", // Website
    u"Terminer", // Finish
    u"Installation incomplète", // InstallErrorTitle
    u"Un problème est survenu. Corrigez-le puis réessayez.", // InstallErrorBody
    u"Installation interrompue", // InstallErrorSummary
    u"Corrigez le problème signalé, puis relancez l'installation.", // InstallRecovery
    u"La désinstallation est incomplète", // UninstallErrorTitle
    u"Certains fichiers n'ont pas pu être supprimés.", // UninstallErrorBody
    u"Certains fichiers du programme n'ont pas pu être supprimés", // UninstallErrorSummary
    u"Assurez-vous que les fichiers ne sont plus utilisés, puis relancez la désinstallation.", // UninstallRecovery
    u"Réessayer", // Retry
    u"Relancer la désinstallation", // RetryUninstall
    u"Fermer", // Close
    u"Voir les détails de l'erreur", // ErrorDetails
    u"Annuler l'installation ?", // CancelTitle
    u"L'annulation arrêtera cette installation.\nVeuillez patienter pendant le nettoyage.", // CancelBody
    u"Poursuivre l'installation", // ContinueInstall
    u"Quitter l'installation", // ExitInstall
    u"Effacer les données personnelles et désinstaller ?", // ClearTitle
    u"Vos réglages, vos préférences de raccourcis clavier et votre historique local\nseront supprimés. Cette action est irréversible.", // ClearBody
    u"Les images et vidéos que vous avez enregistrées ne seront pas supprimées.", // SavedFilesHint
    u"Effacer et désinstaller", // ClearAndUninstall
    u"Velmo est en cours d'exécution", // RunningTitle
    u"Fermer Velmo et ses processus associés pour continuer ? Enregistrez d'abord vos captures ou enregistrements. Les processus qui ne se ferment pas normalement seront arrêtés de force ; le travail non enregistré peut être perdu.", // RunningBody
    u"En cours d'exécution", // RunningStatus
    u"Annuler la mise à jour", // CancelUpdate
    u"Fermer et continuer", // CloseAndContinue
    u"Fermeture de Velmo", // ClosingTitle
    u"Fermeture de Velmo et de ses processus associés. L'installation reprendra automatiquement ensuite.", // ClosingBody
    u"Fermeture…", // ClosingBusy
    u"Demande de fermeture normale…", // ClosingGraceful
    u"Arrêt des processus associés restants…", // ClosingForce
    u"Vérification de l'arrêt de tous les processus associés…", // ClosingVerify
    u"Impossible de fermer Velmo", // CloseFailedTitle
    u"Les processus ci-dessous sont toujours en cours d'exécution ou inaccessibles. Fermez-les manuellement, puis vérifiez de nouveau. Si vous ne pouvez toujours pas continuer, redémarrez l'ordinateur et relancez l'installation.", // CloseFailedBody
    u"Fermeture impossible", // CloseFailedStatus
    u"Vérifier de nouveau", // RunningRetry
    u"Précédent", // ProcessPrev
    u"Suivant", // ProcessNext
    u"Impossible de lire les informations du processus", // ProcessInspectFailed
    u"Erreur", // ProcessErrorCode
    u"Impossible de vérifier les processus. Veuillez vérifier de nouveau.", // ProcessScanFailed
    u"Aucun processus associé trouvé. Vérifiez de nouveau pour continuer.", // ProcessNone
    u"Enregistrer le journal sous…", // SaveLog
    u"Impossible d'enregistrer le journal. Choisissez un autre nom de fichier ou un autre emplacement.", // SaveLogFailed
    u"Fichiers journaux", // LogFiles
    u"Fichiers du projet", // Project
    u"Document de travail", // Document
    u"Le contenu qu'il vous faut", // Content
    u"Fenêtres · contrôles · paragraphes", // Elements
    u"Détection auto", // Detect
    u"Sélection intelligente", // SmartSelect
    u"Des contours précis au pixel près", // CaptureNote
    u"Tout est prêt", // Ready
    u"Capturez tout ce qui est à l'écran", // Inspiration
    u"Merci", // RetainedNote
    u"Nettoyage terminé", // CleanupNote
    u"Version", // Version
    u"L'espace disque et l'accès en écriture sont vérifiés avant l'installation.", // PathHint
    u"Détails", // Details
    u"Emplacement d'installation actuel", // CurrentLocation
    u"Conservées par défaut, prêtes à l'emploi si vous réinstallez.", // KeepDataHint
    u"Conserver les données", // KeepData
    u"Choisissez un chemin d'installation absolu valide.", // PathError
    u"Cet emplacement n'est pas accessible en écriture. Choisissez un autre dossier.", // PermissionError
    u"L'espace disque est insuffisant à cet emplacement.", // SpaceError
    u"Programme de désinstallation introuvable. Réinstallez Velmo, puis désinstallez-le de nouveau.", // UninstallMissing
    u"Changer d'emplacement", // EditLocation
    u"Velmo n'a pas été fermé. L'installation n'a pas commencé ; vous pourrez réessayer plus tard.", // CloseCancelled
};

const char16_t* const kGerman[BuiltInTextTable::kKeyCount] = {
    u"Willkommen bei Velmo", // SetupTitle
    u"Velmo deinstallieren", // UninstallTitle
    u"Bildschirmfotos, Scroll-Aufnahme, Bildschirmaufnahme, Bilder anheften, Texterkennung", // Features
    u"Intelligente Bildschirmfotos", // WelcomeTitle
    u"Intelligente Erkennung und flexible Auswahlwerkzeuge finden automatisch das Element unter Ihrem Zeiger. Kein manuelles Anpassen nötig.", // WelcomeBody
    u"Jetzt installieren", // InstallNow
    u"Installation anpassen", // Customize
    u"Mit der Installation bestätigen Sie, Folgendes gelesen zu haben und zu akzeptieren:", // LegalIntro
    u"Nutzungsbedingungen", // Terms
    u"und", // And
    u"Datenschutzerklärung", // Privacy
    u"Wählen Sie, wo Velmo installiert wird", // OptionsTitle
    u"Wählen Sie einen Installationsort", // OptionsBody
    u"Installationsort", // InstallLocation
    u"Durchsuchen…", // Browse
    u"Desktop-Verknüpfung erstellen", // Desktop
    u"Zurück", // Back
    u"Installation starten", // StartInstall
    u"Velmo wird vorbereitet", // InstallingTitle
    u"Machen Sie schnelles, genaues Erfassen von Informationen zu einem Teil Ihres Alltags.", // InstallingBody
    u"Prüfungen vor der Installation abgeschlossen", // PreflightDone
    u"Programmdateien werden geschrieben", // WritingFiles
    u"Als Nächstes werden Verknüpfungen erstellt", // CreatingShortcuts
    u"Installation läuft", // Installing
    u"Bitte warten Sie, bis die Installation abgeschlossen ist.", // PleaseWait
    u"Installation abbrechen", // CancelInstall
    u"Installation erfolgreich", // Installed
    u"Legen Sie los mit Velmo", // CompleteTitle
    u"Velmo ist bereit", // CompleteBody
    u"Velmo starten", // Launch
    u"Später verwenden", // Later
    u"Velmo ist bereits installiert", // ExistingTitle
    u"Aktualisieren Sie Velmo und behalten Sie Ihre gewohnten Einstellungen.", // ExistingBody
    u"Velmo ist installiert", // ExistingAppName
    u"Updates behalten Ihre Daten", // KeepDataTag
    u"Programmdateien im aktuellen Installationsordner aktualisieren", // UpdateSameLocation
    u"Einstellungen, Tastenkürzel und Verlauf behalten", // UpdateKeepData
    u"Abbrechen", // Cancel
    u"Velmo aktualisieren", // Update
    u"Möchten Sie Velmo deinstallieren?", // UninstallLink
    u"Velmo deinstallieren", // UninstallHeading
    u"Dadurch werden Velmo und seine Verknüpfungen von Ihrem Computer entfernt.", // UninstallBody
    u"Einstellungen und Verlauf löschen", // RemoveData
    u"Auch Einstellungen und Verlauf löschen", // RemoveDataSelected
    u"Ihre Einstellungen und der lokale Verlauf werden gelöscht. Dies kann nicht rückgängig gemacht werden.", // RemoveDataWarning
    u"Velmo deinstallieren", // Uninstall
    u"Velmo wird deinstalliert", // UninstallingTitle
    u"Dateien werden bereinigt. Bitte warten.", // UninstallingBody
    u"Anwendung geschlossen", // AppClosed
    u"Programmdateien werden entfernt", // RemovingFiles
    u"Einstellungen und Verlauf bleiben erhalten", // DataPreserved
    u"Einstellungen und Verlauf werden entfernt", // DataRemoving
    u"Programm und Verknüpfungen entfernt", // FilesRemoved
    u"Selbst gespeicherte Bilder und Videos bleiben erhalten", // SavedFilesPreserved
    u"Lokale Velmo-Daten werden bereinigt…", // DataCleanupDetail
    u"Deinstallation läuft", // Uninstalling
    u"Wird deinstalliert…", // UninstallingBusy
    u"Bitte warten Sie, bis die Deinstallation abgeschlossen ist. Sie kann jetzt nicht abgebrochen werden.", // CannotCancel
    u"Deinstalliert", // UninstalledStatus
    u"Velmo wurde deinstalliert", // UninstalledTitle
    u"Danke, dass Sie Velmo verwendet haben.\nProgrammdateien und Verknüpfungen wurden entfernt.", // UninstalledBody
    u"Wir verbessern Velmo weiter und hoffen, Sie bald zu einem noch besseren Erlebnis wieder begrüßen zu dürfen.", // UninstalledFarewell
    u"Einstellungen und Verlauf wurden gelöscht", // DataRemoved
    u"Einstellungen und Verlauf wurden behalten", // DataRetained
    u"Sie stehen zur Verfügung, wenn Sie Velmo erneut installieren.", // ReinstallHint
    u"Velmo-Website besuchen", // Website
    u"Fertig", // Finish
    u"Installation unvollständig", // InstallErrorTitle
    u"Etwas ist schiefgelaufen. Beheben Sie das Problem und versuchen Sie es erneut.", // InstallErrorBody
    u"Installation angehalten", // InstallErrorSummary
    u"Beheben Sie das gemeldete Problem und installieren Sie dann erneut.", // InstallRecovery
    u"Die Deinstallation ist unvollständig", // UninstallErrorTitle
    u"Einige Dateien konnten nicht entfernt werden.", // UninstallErrorBody
    u"Einige Programmdateien konnten nicht entfernt werden", // UninstallErrorSummary
    u"Stellen Sie sicher, dass die Dateien nicht mehr verwendet werden, und führen Sie die Deinstallation erneut aus.", // UninstallRecovery
    u"Erneut versuchen", // Retry
    u"Deinstallation wiederholen", // RetryUninstall
    u"Schließen", // Close
    u"Fehlerdetails anzeigen", // ErrorDetails
    u"Installation abbrechen?", // CancelTitle
    u"Durch das Abbrechen wird diese Installation beendet.\nBitte warten Sie, während das Setup aufräumt.", // CancelBody
    u"Installation fortsetzen", // ContinueInstall
    u"Installation beenden", // ExitInstall
    u"Persönliche Daten löschen und deinstallieren?", // ClearTitle
    u"Ihre Einstellungen, Tastenkürzel-Vorlieben und der lokale Verlauf\nwerden gelöscht. Dies kann nicht rückgängig gemacht werden.", // ClearBody
    u"Selbst gespeicherte Bilder und Videos werden nicht gelöscht.", // SavedFilesHint
    u"Löschen und deinstallieren", // ClearAndUninstall
    u"Velmo wird ausgeführt", // RunningTitle
    u"Velmo und die zugehörigen Prozesse schließen, um fortzufahren? Speichern Sie zuerst Bildschirmfotos oder Aufnahmen. Prozesse, die sich nicht normal beenden, werden zwangsweise geschlossen; nicht gespeicherte Arbeit kann verloren gehen.", // RunningBody
    u"Wird ausgeführt", // RunningStatus
    u"Update abbrechen", // CancelUpdate
    u"Schließen und fortfahren", // CloseAndContinue
    u"Velmo wird geschlossen", // ClosingTitle
    u"Velmo und die zugehörigen Prozesse werden geschlossen. Die Installation wird danach automatisch fortgesetzt.", // ClosingBody
    u"Wird geschlossen…", // ClosingBusy
    u"Normales Beenden wird angefordert…", // ClosingGraceful
    u"Verbleibende zugehörige Prozesse werden beendet…", // ClosingForce
    u"Es wird geprüft, ob alle zugehörigen Prozesse beendet sind…", // ClosingVerify
    u"Velmo konnte nicht geschlossen werden", // CloseFailedTitle
    u"Die folgenden Prozesse laufen noch oder sind nicht zugänglich. Schließen Sie sie manuell und prüfen Sie dann erneut. Wenn Sie weiterhin nicht fortfahren können, starten Sie den Computer neu und installieren Sie erneut.", // CloseFailedBody
    u"Konnte nicht geschlossen werden", // CloseFailedStatus
    u"Erneut prüfen", // RunningRetry
    u"Zurück", // ProcessPrev
    u"Weiter", // ProcessNext
    u"Prozessinformationen können nicht gelesen werden", // ProcessInspectFailed
    u"Fehler", // ProcessErrorCode
    u"Prozesse konnten nicht geprüft werden. Bitte prüfen Sie erneut.", // ProcessScanFailed
    u"Keine zugehörigen Prozesse gefunden. Prüfen Sie erneut, um fortzufahren.", // ProcessNone
    u"Protokoll speichern unter…", // SaveLog
    u"Das Protokoll konnte nicht gespeichert werden. Wählen Sie einen anderen Dateinamen oder Ort.", // SaveLogFailed
    u"Protokolldateien", // LogFiles
    u"Projektdateien", // Project
    u"Arbeitsdokument", // Document
    u"Benötigte Inhalte", // Content
    u"Fenster · Steuerelemente · Absätze", // Elements
    u"Auto-Erkennung", // Detect
    u"Intelligente Auswahl", // SmartSelect
    u"Passgenau bis an den Rand", // CaptureNote
    u"Bereit", // Ready
    u"Alles auf dem Bildschirm erfassen", // Inspiration
    u"Vielen Dank", // RetainedNote
    u"Bereinigung abgeschlossen", // CleanupNote
    u"Version", // Version
    u"Speicherplatz und Schreibzugriff werden vor der Installation geprüft.", // PathHint
    u"Details", // Details
    u"Aktueller Installationsort", // CurrentLocation
    u"Standardmäßig behalten und bei einer Neuinstallation sofort verfügbar.", // KeepDataHint
    u"Daten behalten", // KeepData
    u"Wählen Sie einen gültigen absoluten Installationspfad.", // PathError
    u"An diesem Ort kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.", // PermissionError
    u"An diesem Ort ist nicht genügend Speicherplatz vorhanden.", // SpaceError
    u"Deinstallationsprogramm nicht gefunden. Installieren Sie Velmo neu und deinstallieren Sie es dann erneut.", // UninstallMissing
    u"Ort ändern", // EditLocation
    u"Velmo wurde nicht geschlossen. Die Installation hat nicht begonnen; Sie können es später erneut versuchen.", // CloseCancelled
};

const char16_t* const kSpanish[BuiltInTextTable::kKeyCount] = {
    u"Bienvenido a Velmo", // SetupTitle
    u"Desinstalar Velmo", // UninstallTitle
    u"Capturas de pantalla, captura con desplazamiento, grabación de pantalla, fijación de imágenes, reconocimiento de texto", // Features
    u"Capturas de pantalla inteligentes", // WelcomeTitle
    u"La detección inteligente y las herramientas de selección flexibles encuentran automáticamente el elemento bajo el puntero. Sin ajustes manuales.", // WelcomeBody
    u"Instalar ahora", // InstallNow
    u"Personalizar la instalación", // Customize
    u"Al instalar, confirmas que has leído y aceptas los", // LegalIntro
    u"Términos de uso", // Terms
    u"y la", // And
    u"Política de privacidad", // Privacy
    u"Elige dónde instalar Velmo", // OptionsTitle
    u"Selecciona una ubicación de instalación", // OptionsBody
    u"Ubicación de instalación", // InstallLocation
    u"Examinar…", // Browse
    u"Crear un acceso directo en el escritorio", // Desktop
    u"Atrás", // Back
    u"Iniciar la instalación", // StartInstall
    u"Preparando Velmo", // InstallingTitle
    u"Haz que capturar información de forma rápida y precisa forme parte de tu día.", // InstallingBody
    u"Comprobaciones previas completadas", // PreflightDone
    u"Escribiendo los archivos de la aplicación", // WritingFiles
    u"A continuación se crearán los accesos directos", // CreatingShortcuts
    u"Instalando", // Installing
    u"Espera a que termine la instalación.", // PleaseWait
    u"Cancelar la instalación", // CancelInstall
    u"Instalación correcta", // Installed
    u"Empieza a usar Velmo", // CompleteTitle
    u"Velmo está listo", // CompleteBody
    u"Abrir Velmo", // Launch
    u"Usar más tarde", // Later
    u"Velmo ya está instalado", // ExistingTitle
    u"Actualiza Velmo y conserva la configuración que ya conoces.", // ExistingBody
    u"Velmo está instalado", // ExistingAppName
    u"Las actualizaciones conservan tus datos", // KeepDataTag
    u"Actualizar los archivos del programa en la carpeta de instalación actual", // UpdateSameLocation
    u"Conservar la configuración, los atajos de teclado y el historial", // UpdateKeepData
    u"Cancelar", // Cancel
    u"Actualizar Velmo", // Update
    u"¿Necesitas desinstalar Velmo?", // UninstallLink
    u"Desinstalar Velmo", // UninstallHeading
    u"Se eliminarán Velmo y sus accesos directos de tu equipo.", // UninstallBody
    u"Borrar la configuración y el historial", // RemoveData
    u"Borrar también la configuración y el historial", // RemoveDataSelected
    u"Se eliminarán tu configuración y tu historial local. Esta acción no se puede deshacer.", // RemoveDataWarning
    u"Desinstalar Velmo", // Uninstall
    u"Desinstalando Velmo", // UninstallingTitle
    u"Limpiando archivos. Espera, por favor.", // UninstallingBody
    u"Aplicación cerrada", // AppClosed
    u"Eliminando los archivos de la aplicación", // RemovingFiles
    u"Se conservarán la configuración y el historial", // DataPreserved
    u"Eliminando la configuración y el historial", // DataRemoving
    u"Programa y accesos directos eliminados", // FilesRemoved
    u"Se conservarán las imágenes y los vídeos que hayas guardado", // SavedFilesPreserved
    u"Limpiando los datos locales de Velmo…", // DataCleanupDetail
    u"Desinstalando", // Uninstalling
    u"Desinstalando…", // UninstallingBusy
    u"Espera a que termine la desinstalación. Ya no se puede cancelar.", // CannotCancel
    u"Desinstalado", // UninstalledStatus
    u"Velmo se ha desinstalado", // UninstalledTitle
    u"Gracias por usar Velmo.\nSe han eliminado los archivos del programa y los accesos directos.", // UninstalledBody
    u"Seguiremos mejorando Velmo y esperamos volver a verte con una experiencia aún mejor.", // UninstalledFarewell
    u"Se han borrado la configuración y el historial", // DataRemoved
    u"Se han conservado la configuración y el historial", // DataRetained
    u"Estarán disponibles cuando vuelvas a instalar Velmo.", // ReinstallHint
    u"Visitar el sitio web de Velmo", // Website
    u"Finalizar", // Finish
    u"Instalación incompleta", // InstallErrorTitle
    u"Algo ha fallado. Resuelve el problema y vuelve a intentarlo.", // InstallErrorBody
    u"La instalación se ha detenido", // InstallErrorSummary
    u"Resuelve el problema indicado y vuelve a instalar.", // InstallRecovery
    u"La desinstalación está incompleta", // UninstallErrorTitle
    u"No se han podido eliminar algunos archivos.", // UninstallErrorBody
    u"No se han podido eliminar algunos archivos del programa", // UninstallErrorSummary
    u"Asegúrate de que los archivos ya no estén en uso y vuelve a ejecutar el desinstalador.", // UninstallRecovery
    u"Reintentar", // Retry
    u"Reintentar la desinstalación", // RetryUninstall
    u"Cerrar", // Close
    u"Ver detalles del error", // ErrorDetails
    u"¿Cancelar la instalación?", // CancelTitle
    u"Al cancelar se detendrá esta instalación.\nEspera mientras el instalador limpia.", // CancelBody
    u"Continuar la instalación", // ContinueInstall
    u"Salir de la instalación", // ExitInstall
    u"¿Borrar los datos personales y desinstalar?", // ClearTitle
    u"Se eliminarán tu configuración, tus preferencias de atajos de teclado y tu historial local.\nEsta acción no se puede deshacer.", // ClearBody
    u"Las imágenes y los vídeos que hayas guardado no se eliminarán.", // SavedFilesHint
    u"Borrar y desinstalar", // ClearAndUninstall
    u"Velmo se está ejecutando", // RunningTitle
    u"¿Cerrar Velmo y sus procesos relacionados para continuar? Guarda antes tus capturas o grabaciones. Los procesos que no se cierren con normalidad se cerrarán a la fuerza; el trabajo sin guardar podría perderse.", // RunningBody
    u"En ejecución", // RunningStatus
    u"Cancelar la actualización", // CancelUpdate
    u"Cerrar y continuar", // CloseAndContinue
    u"Cerrando Velmo", // ClosingTitle
    u"Cerrando Velmo y sus procesos relacionados. La instalación continuará automáticamente al terminar.", // ClosingBody
    u"Cerrando…", // ClosingBusy
    u"Solicitando un cierre normal…", // ClosingGraceful
    u"Finalizando los procesos relacionados restantes…", // ClosingForce
    u"Comprobando que todos los procesos relacionados han terminado…", // ClosingVerify
    u"No se ha podido cerrar Velmo", // CloseFailedTitle
    u"Los procesos siguientes siguen en ejecución o no se puede acceder a ellos. Ciérralos manualmente y vuelve a comprobarlo. Si aun así no puedes continuar, reinicia el equipo y vuelve a instalar.", // CloseFailedBody
    u"No se pudo cerrar", // CloseFailedStatus
    u"Volver a comprobar", // RunningRetry
    u"Anterior", // ProcessPrev
    u"Siguiente", // ProcessNext
    u"No se puede leer la información del proceso", // ProcessInspectFailed
    u"Error", // ProcessErrorCode
    u"No se han podido comprobar los procesos. Vuelve a comprobarlo.", // ProcessScanFailed
    u"No se han encontrado procesos relacionados. Vuelve a comprobarlo para continuar.", // ProcessNone
    u"Guardar el registro como…", // SaveLog
    u"No se ha podido guardar el registro. Elige otro nombre de archivo u otra ubicación.", // SaveLogFailed
    u"Archivos de registro", // LogFiles
    u"Archivos del proyecto", // Project
    u"Documento de trabajo", // Document
    u"El contenido que necesitas", // Content
    u"Ventanas · controles · párrafos", // Elements
    u"Detección automática", // Detect
    u"Selección inteligente", // SmartSelect
    u"Bordes precisos al píxel", // CaptureNote
    u"Todo listo", // Ready
    u"Captura todo en pantalla", // Inspiration
    u"Gracias", // RetainedNote
    u"Limpieza completa", // CleanupNote
    u"Versión", // Version
    u"El espacio en disco y el permiso de escritura se comprueban antes de instalar.", // PathHint
    u"Detalles", // Details
    u"Ubicación de instalación actual", // CurrentLocation
    u"Se conservan de forma predeterminada, listos para cuando vuelvas a instalar.", // KeepDataHint
    u"Conservar los datos", // KeepData
    u"Elige una ruta de instalación absoluta válida.", // PathError
    u"No se puede escribir en esta ubicación. Elige otra carpeta.", // PermissionError
    u"No hay suficiente espacio en disco en esta ubicación.", // SpaceError
    u"No se encuentra el desinstalador. Vuelve a instalar Velmo y desinstálalo de nuevo.", // UninstallMissing
    u"Cambiar la ubicación", // EditLocation
    u"Velmo no se ha cerrado. La instalación no ha empezado; puedes volver a intentarlo más tarde.", // CloseCancelled
};

const char16_t* const kPortuguese[BuiltInTextTable::kKeyCount] = {
    u"Bem-vindo ao Velmo", // SetupTitle
    u"Desinstalar o Velmo", // UninstallTitle
    u"Capturas de ecrã, captura com deslocamento, gravação de ecrã, fixação de imagens, reconhecimento de texto", // Features
    u"Capturas de ecrã inteligentes", // WelcomeTitle
    u"A deteção inteligente e as ferramentas de seleção flexíveis encontram automaticamente o elemento sob o ponteiro. Sem ajustes manuais.", // WelcomeBody
    u"Instalar agora", // InstallNow
    u"Personalizar a instalação", // Customize
    u"Ao instalar, confirma que leu e aceita os", // LegalIntro
    u"Termos de utilização", // Terms
    u"e a", // And
    u"Política de privacidade", // Privacy
    u"Escolha onde instalar o Velmo", // OptionsTitle
    u"Selecione uma localização de instalação", // OptionsBody
    u"Localização da instalação", // InstallLocation
    u"Procurar…", // Browse
    u"Criar um atalho no ambiente de trabalho", // Desktop
    u"Voltar", // Back
    u"Iniciar a instalação", // StartInstall
    u"A preparar o Velmo", // InstallingTitle
    u"Torne a captura rápida e precisa de informações parte do seu dia.", // InstallingBody
    u"Verificações prévias concluídas", // PreflightDone
    u"A escrever os ficheiros da aplicação", // WritingFiles
    u"Os atalhos serão criados a seguir", // CreatingShortcuts
    u"A instalar", // Installing
    u"Aguarde até a instalação terminar.", // PleaseWait
    u"Cancelar a instalação", // CancelInstall
    u"Instalação concluída com êxito", // Installed
    u"Comece a usar o Velmo", // CompleteTitle
    u"O Velmo está pronto", // CompleteBody
    u"Abrir o Velmo", // Launch
    u"Usar mais tarde", // Later
    u"O Velmo já está instalado", // ExistingTitle
    u"Atualize o Velmo e mantenha as definições que já conhece.", // ExistingBody
    u"O Velmo está instalado", // ExistingAppName
    u"As atualizações mantêm os seus dados", // KeepDataTag
    u"Atualizar os ficheiros do programa na pasta de instalação atual", // UpdateSameLocation
    u"Manter as definições, os atalhos de teclado e o histórico", // UpdateKeepData
    u"Cancelar", // Cancel
    u"Atualizar o Velmo", // Update
    u"Precisa de desinstalar o Velmo?", // UninstallLink
    u"Desinstalar o Velmo", // UninstallHeading
    u"O Velmo e os respetivos atalhos serão removidos do computador.", // UninstallBody
    u"Limpar as definições e o histórico", // RemoveData
    u"Limpar também as definições e o histórico", // RemoveDataSelected
    u"As suas definições e o histórico local serão eliminados. Esta ação não pode ser anulada.", // RemoveDataWarning
    u"Desinstalar o Velmo", // Uninstall
    u"A desinstalar o Velmo", // UninstallingTitle
    u"A limpar ficheiros. Aguarde.", // UninstallingBody
    u"Aplicação fechada", // AppClosed
    u"A remover os ficheiros da aplicação", // RemovingFiles
    u"As definições e o histórico serão mantidos", // DataPreserved
    u"A remover as definições e o histórico", // DataRemoving
    u"Programa e atalhos removidos", // FilesRemoved
    u"As imagens e os vídeos que guardou serão mantidos", // SavedFilesPreserved
    u"A limpar os dados locais do Velmo…", // DataCleanupDetail
    u"A desinstalar", // Uninstalling
    u"A desinstalar…", // UninstallingBusy
    u"Aguarde até a desinstalação terminar. Já não pode ser cancelada.", // CannotCancel
    u"Desinstalado", // UninstalledStatus
    u"O Velmo foi desinstalado", // UninstalledTitle
    u"Obrigado por ter usado o Velmo.\nOs ficheiros do programa e os atalhos foram removidos.", // UninstalledBody
    u"Vamos continuar a melhorar o Velmo e esperamos voltar a recebê-lo com uma experiência ainda melhor.", // UninstalledFarewell
    u"As definições e o histórico foram limpos", // DataRemoved
    u"As definições e o histórico foram mantidos", // DataRetained
    u"Estarão disponíveis quando voltar a instalar o Velmo.", // ReinstallHint
    u"Visitar o site do Velmo", // Website
    u"Concluir", // Finish
    u"Instalação incompleta", // InstallErrorTitle
    u"Algo correu mal. Resolva o problema e tente novamente.", // InstallErrorBody
    u"A instalação foi interrompida", // InstallErrorSummary
    u"Resolva o problema indicado e volte a instalar.", // InstallRecovery
    u"A desinstalação está incompleta", // UninstallErrorTitle
    u"Não foi possível remover alguns ficheiros.", // UninstallErrorBody
    u"Não foi possível remover alguns ficheiros do programa", // UninstallErrorSummary
    u"Certifique-se de que os ficheiros já não estão a ser usados e volte a executar o desinstalador.", // UninstallRecovery
    u"Tentar novamente", // Retry
    u"Repetir a desinstalação", // RetryUninstall
    u"Fechar", // Close
    u"Ver detalhes do erro", // ErrorDetails
    u"Cancelar a instalação?", // CancelTitle
    u"Cancelar irá parar esta instalação.\nAguarde enquanto a configuração faz a limpeza.", // CancelBody
    u"Continuar a instalação", // ContinueInstall
    u"Sair da instalação", // ExitInstall
    u"Limpar os dados pessoais e desinstalar?", // ClearTitle
    u"As suas definições, preferências de atalhos de teclado e histórico local\nserão eliminados. Esta ação não pode ser anulada.", // ClearBody
    u"As imagens e os vídeos que guardou não serão eliminados.", // SavedFilesHint
    u"Limpar e desinstalar", // ClearAndUninstall
    u"O Velmo está em execução", // RunningTitle
    u"Fechar o Velmo e os processos relacionados para continuar? Guarde primeiro as capturas ou gravações. Os processos que não terminarem normalmente serão fechados à força; o trabalho não guardado poderá perder-se.", // RunningBody
    u"Em execução", // RunningStatus
    u"Cancelar a atualização", // CancelUpdate
    u"Fechar e continuar", // CloseAndContinue
    u"A fechar o Velmo", // ClosingTitle
    u"A fechar o Velmo e os processos relacionados. A instalação continuará automaticamente quando terminar.", // ClosingBody
    u"A fechar…", // ClosingBusy
    u"A pedir uma saída normal…", // ClosingGraceful
    u"A terminar os processos relacionados restantes…", // ClosingForce
    u"A verificar se todos os processos relacionados terminaram…", // ClosingVerify
    u"Não foi possível fechar o Velmo", // CloseFailedTitle
    u"Os processos abaixo continuam em execução ou não foi possível aceder-lhes. Feche-os manualmente e verifique novamente. Se mesmo assim não conseguir continuar, reinicie o computador e volte a instalar.", // CloseFailedBody
    u"Não foi possível fechar", // CloseFailedStatus
    u"Verificar novamente", // RunningRetry
    u"Anterior", // ProcessPrev
    u"Seguinte", // ProcessNext
    u"Não é possível ler as informações do processo", // ProcessInspectFailed
    u"Erro", // ProcessErrorCode
    u"Não foi possível verificar os processos. Verifique novamente.", // ProcessScanFailed
    u"Nenhum processo relacionado encontrado. Verifique novamente para continuar.", // ProcessNone
    u"Guardar o registo como…", // SaveLog
    u"Não foi possível guardar o registo. Escolha outro nome de ficheiro ou outra localização.", // SaveLogFailed
    u"Ficheiros de registo", // LogFiles
    u"Ficheiros do projeto", // Project
    u"Documento de trabalho", // Document
    u"O conteúdo de que precisa", // Content
    u"Janelas · controlos · parágrafos", // Elements
    u"Deteção automática", // Detect
    u"Seleção inteligente", // SmartSelect
    u"Contornos precisos ao píxel", // CaptureNote
    u"Tudo pronto", // Ready
    u"Capture tudo o que está no ecrã", // Inspiration
    u"Obrigado", // RetainedNote
    u"Limpeza concluída", // CleanupNote
    u"Versão", // Version
    u"O espaço em disco e a permissão de escrita são verificados antes da instalação.", // PathHint
    u"Detalhes", // Details
    u"Localização da instalação atual", // CurrentLocation
    u"Mantidos por predefinição, prontos a usar quando voltar a instalar.", // KeepDataHint
    u"Manter os dados", // KeepData
    u"Escolha um caminho de instalação absoluto válido.", // PathError
    u"Não é possível escrever nesta localização. Escolha outra pasta.", // PermissionError
    u"Não há espaço em disco suficiente nesta localização.", // SpaceError
    u"Desinstalador não encontrado. Volte a instalar o Velmo e depois desinstale-o novamente.", // UninstallMissing
    u"Alterar a localização", // EditLocation
    u"O Velmo não foi fechado. A instalação não começou; pode tentar novamente mais tarde.", // CloseCancelled
};

} // namespace juxui::builtin
