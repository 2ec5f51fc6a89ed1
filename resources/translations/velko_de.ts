<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutMode</name>
    <message>
        <source>%1 version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Check for support and updates &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Support und Aktualisierungen: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Close Diagnostics</source>
        <translation>Diagnose schließen</translation>
    </message>
</context>
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Schützen hinzufügen</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Der Schütze kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Die vorhandenen Trainingsdateien haben ein neueres Format. Bitte installieren Sie die neueste Programmversion.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Fehler beim Öffnen der Trainingsdateien.</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Das Gerät wird von dieser Programmversion nicht unterstützt</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Wartung erforderlich. Bitte wenden Sie sich an den VELKO-Support</translation>
    </message>
    <message>
        <source>The device driver for the VELKO device is not installed or outdated. Please download and install the latest one from </source>
        <translation>Der Treiber für das VELKO-Gerät ist nicht installiert oder veraltet. Bitte laden Sie den neuesten herunter und installieren Sie ihn: </translation>
    </message>
    <message>
        <source>Insufficient permission for usb device</source>
        <translation>Keine ausreichende Berechtigung für das USB-Gerät</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Die Firmware des Geräts ist veraltet. Bitte aktualisieren Sie sie auf die neueste Version</translation>
    </message>
    <message>
        <source>The sensor %1 did not respond while starting up</source>
        <translation>Der Sensor %1 hat beim Starten nicht geantwortet</translation>
    </message>
    <message>
        <source>The training database could not be read: %1.</source>
        <translation>Die Trainingsdatenbank konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>The sensor %1 is in use. It restarts to take the new firmware, and its range stops until the update is done. Update now?</source>
        <translation>Der Sensor %1 wird verwendet. Er startet neu, um die neue Firmware zu übernehmen, und sein Stand hält bis zum Ende der Aktualisierung an. Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Das Gerät wird von dieser Programmversion nicht unterstützt</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Wartung erforderlich. Bitte wenden Sie sich an den VELKO-Support</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Aktualisierung auf Firmware-Version %1 verfügbar</translation>
    </message>
    <message>
        <source>Firmware is up to date</source>
        <translation>Firmware ist aktuell</translation>
    </message>
    <message>
        <source>Connected devices</source>
        <translation>Angeschlossene Geräte</translation>
    </message>
    <message>
        <source>Update status</source>
        <translation>Aktualisierungsstatus</translation>
    </message>
    <message>
        <source>Device model</source>
        <translation>Gerätemodell</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>No devices connected</source>
        <translation>Keine Geräte angeschlossen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Das Gerät hat beim Starten nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>FileNameText</name>
    <message>
        <source>“%1”</source>
        <comment>a file name or path set apart within a sentence, with the quotes of the language</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>it holds another image than when the program started</source>
        <translation>sie enthält ein anderes Abbild als beim Start des Programms</translation>
    </message>
</context>
<context>
    <name>FirmwareManager</name>
    <message>
        <source>not a regular file but a FIFO</source>
        <translation>keine reguläre Datei, sondern ein FIFO</translation>
    </message>
    <message>
        <source>not a regular file but a character device</source>
        <translation>keine reguläre Datei, sondern ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>not a regular file but a block device</source>
        <translation>keine reguläre Datei, sondern ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>not a regular file but a socket</source>
        <translation>keine reguläre Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>not a regular file but a folder</source>
        <translation>keine reguläre Datei, sondern ein Ordner</translation>
    </message>
    <message>
        <source>not a regular file but one of an unknown kind</source>
        <translation>keine reguläre Datei, sondern etwas Unbekanntes</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>too short for a firmware file</source>
        <translation>zu kurz für eine Firmware-Datei</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>changed while it was opened</source>
        <translation>hat sich beim Öffnen geändert</translation>
    </message>
    <message>
        <source>the same image as %1</source>
        <translation>dasselbe Abbild wie %1</translation>
    </message>
    <message>
        <source>its name carries no product id and hardware version</source>
        <translation>ihr Name enthält weder Produkt-ID noch Hardwareversion</translation>
    </message>
    <message>
        <source>its size differs from the one its content gives</source>
        <translation>ihre Größe weicht von der ab, die ihr Inhalt angibt</translation>
    </message>
    <message>
        <source>not a firmware file of this format</source>
        <translation>keine Firmware-Datei dieses Formats</translation>
    </message>
    <message>
        <source>its checksum does not match its content</source>
        <translation>ihre Prüfsumme passt nicht zu ihrem Inhalt</translation>
    </message>
    <message>
        <source>its product id or hardware version differs from its name</source>
        <translation>ihre Produkt-ID oder Hardwareversion weicht von ihrem Namen ab</translation>
    </message>
    <message>
        <source>Firmware: %1 skipped: %2.</source>
        <translation>Firmware: %1 übersprungen: %2.</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftschnitt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Are you sure you want to quit application?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Your attention needed</source>
        <translation>Ihre Aufmerksamkeit ist gefragt</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Vollbildmodus verlassen</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Fenster im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>Exporting to %1</source>
        <translation>Export nach %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Saving the practice...</source>
        <translation>Training wird gespeichert…</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>In %1 m Entfernung vom Schützen aufstellen</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Scheibe drucken – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulierte Entfernung zur Scheibe</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Tatsächliche Entfernung zur gedruckten Scheibe in Metern</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Titel drucken</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Rahmen drucken</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Ringe drucken</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Ringzahlen drucken</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>VELKO-Logo drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Die vorherige Kalibrierung wird verwendet. Wurde die Sensorhalterung verstellt oder verschoben, muss neu kalibriert werden.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Klicken Sie zur Korrektur auf die Stelle der Scheibe, an der der tatsächliche Treffer liegen sollte. Der nächste Schuss wird entsprechend versetzt.</translation>
    </message>
    <message>
        <source>The practice could not be saved: %1.</source>
        <translation>Das Training konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message>
        <source>Unsupported target</source>
        <translation>Nicht unterstützte Scheibe</translation>
    </message>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n Schuss</numerusform>
            <numerusform>%n Schuss</numerusform>
        </translation>
    </message>
    <message>
        <source>Select file(s) to import from</source>
        <translation>Dateien zum Importieren wählen</translation>
    </message>
    <message>
        <source>Velko files (*.%1)</source>
        <translation>Velko-Dateien (*.%1)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Select file to export to</source>
        <translation>Zieldatei für den Export wählen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Shooters</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Practices</source>
        <translation>Trainings</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Einträge wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Listing practices…</source>
        <translation>Trainings werden gelesen…</translation>
    </message>
</context>
<context>
    <name>RangeView_CatalogMode_SessionViewStep</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous session</source>
        <translation>Vorheriges Training</translation>
    </message>
    <message>
        <source>Next session</source>
        <translation>Nächstes Training</translation>
    </message>
</context>
<context>
    <name>RangeView_Footer</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_CalibrationStep</name>
    <message>
        <source>Aim at the target to see the optical sensor&apos;s field of view. Take a shot and then move the gun off target to see the preview image.</source>
        <translation>Zielen Sie auf die Scheibe, um das Sichtfeld des optischen Sensors zu sehen. Geben Sie einen Schuss ab und nehmen Sie die Waffe dann von der Scheibe, um das Vorschaubild zu sehen.</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>Sicht</translation>
    </message>
    <message>
        <source>Preview mode</source>
        <translation>Vorschaumodus</translation>
    </message>
    <message>
        <source>Shot sensitivity</source>
        <translation>Schussempfindlichkeit</translation>
    </message>
    <message>
        <source>Max sensitivity</source>
        <translation>Max. Empfindlichkeit</translation>
    </message>
    <message>
        <source>Min sensitivity</source>
        <translation>Min. Empfindlichkeit</translation>
    </message>
    <message>
        <source>Ultra sensitive mode</source>
        <translation>Höchstempfindlicher Modus</translation>
    </message>
    <message>
        <source>Filter foreign shots</source>
        <translation>Fremde Schüsse filtern</translation>
    </message>
    <message>
        <source>Back to Shooting</source>
        <translation>Zurück zum Schießen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Clear target</source>
        <translation>Scheibe leeren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ConfigureHardwareStep</name>
    <message>
        <source>The device is not supported by this version of software</source>
        <translation>Das Gerät wird von dieser Programmversion nicht unterstützt</translation>
    </message>
    <message>
        <source>Service required. Please contact VELKO tech support</source>
        <translation>Wartung erforderlich. Bitte wenden Sie sich an den VELKO-Support</translation>
    </message>
    <message>
        <source>The device firmware is outdated. Please update to latest version</source>
        <translation>Die Firmware des Geräts ist veraltet. Bitte aktualisieren Sie sie auf die neueste Version</translation>
    </message>
    <message>
        <source>This device is already used in another window</source>
        <translation>Dieses Gerät wird bereits in einem anderen Fenster verwendet</translation>
    </message>
    <message>
        <source>Update is available to firmware version %1</source>
        <translation>Aktualisierung auf Firmware-Version %1 verfügbar</translation>
    </message>
    <message>
        <source>%1 - %2 (s/n: %3)</source>
        <translation>%1 - %2 (S/N: %3)</translation>
    </message>
    <message>
        <source>%1 (s/n: %2)</source>
        <translation>%1 (S/N: %2)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Keine Geräte</translation>
    </message>
    <message>
        <source>The device did not respond while starting up</source>
        <translation>Das Gerät hat beim Starten nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectShooterStep</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>No shooter</source>
        <translation>Kein Schütze</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_SelectTargetStep</name>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Caliber</source>
        <translation>Kaliber</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Print target</source>
        <translation>Scheibe drucken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>RangeView_PracticeMode_ShootingStep</name>
    <message>
        <source>Stop practice</source>
        <translation>Training beenden</translation>
    </message>
    <message>
        <source>Make correction</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>New session</source>
        <translation>Neues Training</translation>
    </message>
    <message>
        <source>Are you sure you want to restart session?</source>
        <translation>Möchten Sie das Training wirklich neu beginnen?</translation>
    </message>
</context>
<context>
    <name>RangeView_TargetView</name>
    <message>
        <source>Start replay</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Resume replay</source>
        <translation>Wiedergabe fortsetzen</translation>
    </message>
    <message>
        <source>Pause replay</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>Stop replay</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>RangeView_Title</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Select shooter</source>
        <translation>Schütze wählen</translation>
    </message>
    <message>
        <source>Configure hardware | %1</source>
        <translation>Gerät einrichten | %1</translation>
    </message>
    <message>
        <source>Select target | %1</source>
        <translation>Scheibe wählen | %1</translation>
    </message>
    <message>
        <source>Calibration | %1 | %2 | %3%4</source>
        <translation>Kalibrierung | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3%4</source>
        <translation>Training | %1 | %2 | %3%4</translation>
    </message>
    <message>
        <source>Practice | %1 | %2 | %3 | %4%5</source>
        <translation>Training | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Catalog | %1 | %2 | %3 | %4%5</source>
        <translation>Archiv | %1 | %2 | %3 | %4%5</translation>
    </message>
    <message>
        <source>New window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Leave the full screen mode</source>
        <translation>Vollbildmodus verlassen</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <translation>Fenster im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>RangeView_UndefinedMode</name>
    <message>
        <source>Start new practice</source>
        <translation>Neues Training beginnen</translation>
    </message>
    <message>
        <source>Open recent sessions</source>
        <translation>Letzte Trainings öffnen</translation>
    </message>
</context>
<context>
    <name>RealValue</name>
    <message>
        <source>%1 mm</source>
        <comment>millimetres</comment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>metres</comment>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <comment>feet</comment>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 in</source>
        <comment>inches</comment>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>%1 yd</source>
        <comment>yards</comment>
        <translation>%1 yd</translation>
    </message>
</context>
<context>
    <name>SceneGraphChoice</name>
    <message>
        <source>Drawing with OpenGL on %1.</source>
        <translation>Darstellung mit OpenGL auf %1.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL, as %1 asks.</source>
        <translation>Darstellung mit OpenGL, wie %1 verlangt.</translation>
    </message>
    <message>
        <source>Drawing with OpenGL.</source>
        <translation>Darstellung mit OpenGL.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL here is only the software rasterizer %1.</source>
        <translation>Darstellung mit dem Software-Renderer: OpenGL ist hier nur der Software-Rasterizer %1.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer: OpenGL is not available.</source>
        <translation>Darstellung mit dem Software-Renderer: OpenGL ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer, as %1 asks.</source>
        <translation>Darstellung mit dem Software-Renderer, wie %1 verlangt.</translation>
    </message>
    <message>
        <source>Drawing with the software renderer.</source>
        <translation>Darstellung mit dem Software-Renderer.</translation>
    </message>
    <message>
        <source>Drawing with the graphics interface %1.</source>
        <translation>Darstellung mit der Grafikschnittstelle %1.</translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message>
        <source>the record number of a row</source>
        <translation>die Datensatznummer einer Zeile</translation>
    </message>
    <message>
        <source>the identifier of a practice</source>
        <translation>die Kennung eines Trainings</translation>
    </message>
    <message>
        <source>the shooter of a practice</source>
        <translation>der Schütze eines Trainings</translation>
    </message>
    <message>
        <source>the target of a practice</source>
        <translation>die Scheibe eines Trainings</translation>
    </message>
    <message>
        <source>the unit of the distance of a practice</source>
        <translation>die Einheit der Entfernung eines Trainings</translation>
    </message>
    <message>
        <source>the distance of a practice</source>
        <translation>die Entfernung eines Trainings</translation>
    </message>
    <message>
        <source>the unit of the caliber of a practice</source>
        <translation>die Einheit des Kalibers eines Trainings</translation>
    </message>
    <message>
        <source>the caliber of a practice</source>
        <translation>das Kaliber eines Trainings</translation>
    </message>
    <message>
        <source>the start time of a practice</source>
        <translation>die Startzeit eines Trainings</translation>
    </message>
    <message>
        <source>the shot count of a practice</source>
        <translation>die Schusszahl eines Trainings</translation>
    </message>
    <message>
        <source>the sample rate of a practice</source>
        <translation>die Abtastrate eines Trainings</translation>
    </message>
    <message>
        <source>the shooting position of a practice</source>
        <translation>der Anschlag eines Trainings</translation>
    </message>
    <message>
        <source>the comments of a practice</source>
        <translation>die Kommentare eines Trainings</translation>
    </message>
    <message>
        <source>the additional data of a practice</source>
        <translation>die zusätzlichen Daten eines Trainings</translation>
    </message>
    <message>
        <source>the name of a shooter</source>
        <translation>der Name eines Schützen</translation>
    </message>
    <message>
        <source>the practice of an aiming trace</source>
        <translation>das Training einer Zielspur</translation>
    </message>
    <message>
        <source>the start time of an aiming trace</source>
        <translation>die Startzeit einer Zielspur</translation>
    </message>
    <message>
        <source>the time at which an aiming trace entered the target</source>
        <translation>der Zeitpunkt des Eintritts einer Zielspur in die Scheibe</translation>
    </message>
    <message>
        <source>the sample data of an aiming trace</source>
        <translation>die Messpunkte einer Zielspur</translation>
    </message>
    <message>
        <source>the position of a sample of an aiming trace</source>
        <translation>die Position eines Messpunkts einer Zielspur</translation>
    </message>
    <message>
        <source>the angle of a sample of an aiming trace</source>
        <translation>der Winkel eines Messpunkts einer Zielspur</translation>
    </message>
    <message>
        <source>the additional data of an aiming trace</source>
        <translation>die zusätzlichen Daten einer Zielspur</translation>
    </message>
    <message>
        <source>the aiming trace of a shot</source>
        <translation>die Zielspur eines Schusses</translation>
    </message>
    <message>
        <source>the time of a shot</source>
        <translation>die Zeit eines Schusses</translation>
    </message>
    <message>
        <source>the place of a shot in its aiming trace</source>
        <translation>die Stelle eines Schusses in seiner Zielspur</translation>
    </message>
    <message>
        <source>the position of a shot between two samples</source>
        <translation>die Lage eines Schusses zwischen zwei Messpunkten</translation>
    </message>
    <message>
        <source>the series of a shot</source>
        <translation>die Serie eines Schusses</translation>
    </message>
    <message>
        <source>the miss mark of a shot</source>
        <translation>die Fehlschussmarke eines Schusses</translation>
    </message>
    <message>
        <source>the additional data of a shot</source>
        <translation>die zusätzlichen Daten eines Schusses</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <translation>%1 beträgt %2 und liegt außerhalb des zulässigen Bereichs (%3 bis %4)</translation>
    </message>
    <message>
        <source>%1 is %2, not a whole number</source>
        <translation>%1 beträgt %2, keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>es fehlt %1</translation>
    </message>
    <message>
        <source>%1 is %2, a value that this program does not know</source>
        <translation>%1 beträgt %2, ein Wert, den dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 takes %2 bytes, more than this program writes there (%3 at most)</source>
        <extracomment>%1 names additional data or the samples of an aiming trace, named in the plural in many languages.</extracomment>
        <translation>%1 belegen %2 Bytes, mehr als dieses Programm dort schreibt (höchstens %3)</translation>
    </message>
    <message>
        <source>an aiming trace belongs to no practice</source>
        <translation>eine Zielspur gehört zu keinem Training</translation>
    </message>
    <message>
        <source>a shot belongs to no aiming trace</source>
        <translation>ein Schuss gehört zu keiner Zielspur</translation>
    </message>
    <message>
        <source>a shot does not lie on the aiming trace that holds it</source>
        <translation>ein Schuss liegt nicht auf der Zielspur, die ihn enthält</translation>
    </message>
    <message>
        <source>%1 rad</source>
        <extracomment>An angle in radians, %1 its number.</extracomment>
        <translation>%1 rad</translation>
    </message>
    <message>
        <source>%1 lies between two milliseconds, at %2</source>
        <translation>%1 liegt zwischen zwei Millisekunden (%2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>es fehlen %1</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <comment>of a value named in the plural in many languages</comment>
        <translation>%1 lassen sich nicht lesen</translation>
    </message>
    <message>
        <source>an aiming trace holds no sample</source>
        <translation>eine Zielspur enthält keinen einzigen Messpunkt</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 beträgt %2, aber die Zielspuren des Trainings enthalten %Ln Schuss</numerusform>
            <numerusform>%1 beträgt %2, aber die Zielspuren des Trainings enthalten %Ln Schuss</numerusform>
        </translation>
    </message>
    <message>
        <source>the additional data of a practice, its aiming traces and its shots take more room together than this program writes for one practice</source>
        <translation>die zusätzlichen Daten eines Trainings, seiner Zielspuren und seiner Schüsse belegen zusammen mehr Platz, als dieses Programm für ein Training schreibt</translation>
    </message>
    <message>
        <source>%1 is %2, not in the form that this program writes</source>
        <translation>%1 lautet %2, in einer Form, die dieses Programm nicht schreibt</translation>
    </message>
    <message>
        <source>the first shot of a practice is in series %1, but this program begins every practice with series %2</source>
        <translation>der erste Schuss eines Trainings liegt in Serie %1, aber dieses Programm beginnt jedes Training mit Serie %2</translation>
    </message>
    <message>
        <source>a shot is in series %1 after a shot in series %2, but this program numbers the series one after the other</source>
        <translation>ein Schuss liegt in Serie %1 nach einem Schuss in Serie %2, aber dieses Programm zählt die Serien der Reihe nach</translation>
    </message>
    <message>
        <source>%1 is %2, outside the range allowed (%3 to %4)</source>
        <comment>of a time: %2, %3 and %4 are dates and times</comment>
        <translation>%1 ist der %2 und liegt außerhalb des zulässigen Bereichs (%3 bis %4)</translation>
    </message>
</context>
<context>
    <name>SettingsEditorMode</name>
    <message>
        <source>Target background</source>
        <translation>Scheibenhintergrund</translation>
    </message>
    <message>
        <source>Target &apos;White&apos;</source>
        <translation>Scheibe „Weiß“</translation>
    </message>
    <message>
        <source>Target &apos;Black&apos;</source>
        <translation>Scheibe „Schwarz“</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Schuss</translation>
    </message>
    <message>
        <source>Shot border</source>
        <translation>Schussrand</translation>
    </message>
    <message>
        <source>Selected shot</source>
        <translation>Ausgewählter Schuss</translation>
    </message>
    <message>
        <source>Selected shot border</source>
        <translation>Rand des ausgewählten Schusses</translation>
    </message>
    <message>
        <source>Aimpoint</source>
        <translation>Haltepunkt</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Zielspur</translation>
    </message>
    <message>
        <source>Trace 1 sec before shot</source>
        <translation>Zielspur 1 s vor dem Schuss</translation>
    </message>
    <message>
        <source>Follow through trace</source>
        <translation>Nachhaltespur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Auto replay aiming trace after the shot</source>
        <translation>Zielspur nach dem Schuss automatisch wiedergeben</translation>
    </message>
    <message>
        <source>Play shot sound</source>
        <translation>Schussgeräusch abspielen</translation>
    </message>
    <message>
        <source>Ask for confirmation when closing the program</source>
        <translation>Beim Beenden des Programms nachfragen</translation>
    </message>
    <message>
        <source>Power supply frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Some types of lamps may cause excessive flickering.
To improve sensor performance please select the power frequency corresponding to your region.
You need to restart practice session(s) to apply the change.</source>
        <translation>Manche Lampen können starkes Flimmern verursachen.
Wählen Sie für eine bessere Sensorleistung die Netzfrequenz Ihrer Region.
Die Änderung gilt erst nach einem Neustart der Trainings.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency for %1 is %2 Hz.</source>
        <translation>Automatisch erkannte Netzfrequenz (%1): %2 Hz.</translation>
    </message>
    <message>
        <source>Both 50 and 60 Hz power supply frequencies are used in %1. Please select the right frequency manually.</source>
        <translation>In diesem Land (%1) werden Netzfrequenzen von 50 und 60 Hz verwendet. Bitte wählen Sie die richtige Frequenz von Hand.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset storage</source>
        <translation>Daten zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete all data?</source>
        <translation>Möchten Sie wirklich alle Daten endgültig löschen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Auto-detected power supply frequency is %1 Hz.</source>
        <translation>Automatisch erkannte Netzfrequenz: %1 Hz.</translation>
    </message>
</context>
<context>
    <name>ShootingView_Maximized</name>
    <message>
        <source>Window %1</source>
        <translation>Fenster %1</translation>
    </message>
</context>
<context>
    <name>ShotList</name>
    <message>
        <source>Serie %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Shot index</source>
        <translation>Schussnummer</translation>
    </message>
    <message>
        <source>D</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Shot orientation relative to center</source>
        <translation>Richtung des Treffers zur Mitte</translation>
    </message>
    <message>
        <source>R</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Aiming time</source>
        <translation>Zielzeit</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>Aiming trace speed (control interval) (mm/s)</source>
        <translation>Geschwindigkeit der Zielspur (Kontrollintervall) (mm/s)</translation>
    </message>
</context>
<context>
    <name>ShowMessageAndQuit</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Schütze %1 hat ein Training in einem Stand geöffnet und wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Schütze %1 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Bitte installieren Sie die neueste Programmversion, um auf Trainings in einem neueren Format zuzugreifen.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>%n Datei kann nicht importiert werden.</numerusform>
            <numerusform>%n Dateien können nicht importiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Export in die Datei %1 nicht möglich.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>%n Eintrag kann nicht gelöscht werden.</numerusform>
            <numerusform>%n Einträge können nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>unknown date</source>
        <extracomment>Stands for the date in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>unbekannten Datum</translation>
    </message>
    <message>
        <source>unsupported target</source>
        <extracomment>Stands for the target&apos;s name in &quot;the session of %1 (%2)&quot;.</extracomment>
        <translation>nicht unterstützte Scheibe</translation>
    </message>
    <message>
        <source>The session of %1 (%2) is open in a range and was not deleted.</source>
        <translation>Das Training vom %1 (%2) ist in einem Stand geöffnet und wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2).</source>
        <translation>Das Training vom %1 (%2) kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2).</source>
        <translation>Das Training vom %1 (%2) kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): its additional data is more than the training database can hold.</source>
        <translation>Das Training vom %1 (%2) kann nicht gespeichert werden: Seine zusätzlichen Daten sind umfangreicher, als die Trainingsdatenbank aufnehmen kann.</translation>
    </message>
    <message>
        <source>the training database refused the write</source>
        <translation>Die Trainingsdatenbank hat das Schreiben abgelehnt</translation>
    </message>
    <message>
        <source>the training database is not open</source>
        <translation>Die Trainingsdatenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>its additional data is more than the training database can hold</source>
        <translation>Seine zusätzlichen Daten sind umfangreicher, als die Trainingsdatenbank aufnehmen kann</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a session document.</source>
        <translation>Die Datei %1 ist kein Trainingsdokument.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>Die Datei %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the program.</source>
        <translation>Die Datei %1 wurde von einer neueren Programmversion geschrieben.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
    <message>
        <source>%1 was written by an older version of the program and cannot be imported.</source>
        <translation>Die Datei %1 wurde von einer älteren Programmversion geschrieben und kann nicht importiert werden.</translation>
    </message>
    <message>
        <source>%1 holds no practice.</source>
        <translation>Die Datei %1 enthält kein Training.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the training database: %2.</source>
        <translation>Die Datei %1 konnte nicht in der Trainingsdatenbank gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is already in the training database.</source>
        <translation>Das Training vom %1 (%2) in %3 ist bereits in der Trainingsdatenbank.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 differs from the one in the training database, which was kept.</source>
        <translation>Das Training vom %1 (%2) in %3 weicht von dem in der Trainingsdatenbank ab; dieses wurde beibehalten.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 is open in a range and was not completed.</source>
        <translation>Das Training vom %1 (%2) in %3 ist in einem Stand geöffnet und wurde nicht ergänzt.</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was completed with the shots that the training database lacked.</source>
        <translation>Das Training vom %1 (%2) wurde um die Schüsse aus %3 ergänzt, die in der Trainingsdatenbank fehlten.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: %n Training importiert.</numerusform>
            <numerusform>%1: %n Trainings importiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n Training um die Schüsse ergänzt, die in der Trainingsdatenbank fehlten.</numerusform>
            <numerusform>%1: %n Trainings um die Schüsse ergänzt, die in der Trainingsdatenbank fehlten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n Training ist bereits in der Trainingsdatenbank.</numerusform>
            <numerusform>%1: %n Trainings sind bereits in der Trainingsdatenbank.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n Training weicht von dem in der Trainingsdatenbank ab; dieses wurde beibehalten.</numerusform>
            <numerusform>%1: %n Trainings weichen von denen in der Trainingsdatenbank ab; diese wurden beibehalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n in einem Stand geöffnetes Training wurde nicht ergänzt.</numerusform>
            <numerusform>%1: %n in einem Stand geöffnete Trainings wurden nicht ergänzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n Training</numerusform>
            <numerusform>%n Trainings</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: there is no room left in %2.</source>
        <translation>Die Datei %1 kann für den Import nicht kopiert werden: Im Ordner %2 ist kein Platz mehr.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged; it was not opened and is left as it is.</source>
        <translation>Die Trainingsdatenbank %1 ist beschädigt; sie wurde nicht geöffnet und bleibt unverändert.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged, and no backup copy of it could be made.</source>
        <translation>Die Trainingsdatenbank %1 ist beschädigt, und es konnte keine Sicherungskopie von ihr angelegt werden.</translation>
    </message>
    <message>
        <source>The training database %1 is damaged. A backup copy of it was made as %2; what can still be read from it stays in use.</source>
        <translation>Die Trainingsdatenbank %1 ist beschädigt. Eine Sicherungskopie wurde als %2 angelegt; was sich noch aus ihr lesen lässt, bleibt in Gebrauch.</translation>
    </message>
    <message>
        <source>Unable to delete the training records: %1.</source>
        <translation>Die Trainingsdaten können nicht gelöscht werden: %1.</translation>
    </message>
    <message>
        <source>Unable to delete the session of %1 (%2): %3.</source>
        <translation>Das Training vom %1 (%2) kann nicht gelöscht werden: %3.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1: %2.</source>
        <translation>Schütze %1 kann nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>Unable to save the session of %1 (%2): %3.</source>
        <translation>Das Training vom %1 (%2) kann nicht gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Unable to save shooter %1: %2.</source>
        <translation>Schütze %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be copied for the import: the folder %2 takes no new files.</source>
        <translation>Die Datei %1 kann für den Import nicht kopiert werden: Im Ordner %2 können keine neuen Dateien angelegt werden.</translation>
    </message>
    <message>
        <source>%1: the session of %2 (%3) was not imported: %4.</source>
        <extracomment>%1 is the document, %2 and %3 the date and target of the session, %4 why it was refused (such as &quot;the caliber of a practice is -4.5 mm, outside the range allowed (1 mm to 20 mm)&quot;).</extracomment>
        <translation>%1: Das Training vom %2 (%3) wurde nicht importiert: %4.</translation>
    </message>
    <message>
        <source>%1 is damaged outside its sessions: %2.</source>
        <translation>Die Datei %1 ist außerhalb ihrer Trainings beschädigt: %2.</translation>
    </message>
    <message>
        <source>its target is one that this program does not know (%1)</source>
        <translation>es wurde auf einer Scheibe geschossen, die dieses Programm nicht kennt (%1)</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming traces, more than this program records in one practice</source>
        <translation>es enthält mehr als %1 Zielspuren, mehr als dieses Programm in einem Training aufzeichnet</translation>
    </message>
    <message>
        <source>it holds more than %1 shots, more than this program records in one practice</source>
        <translation>es enthält mehr als %1 Schüsse, mehr als dieses Programm in einem Training aufzeichnet</translation>
    </message>
    <message>
        <source>it holds more than %1 aiming samples, more than this program records in one practice</source>
        <translation>es enthält mehr als %1 Messpunkte der Zielspuren, mehr als dieses Programm in einem Training aufzeichnet</translation>
    </message>
    <message>
        <source>it holds the same shot twice</source>
        <translation>es enthält denselben Schuss zweimal</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>The session of %1 (%2) in %3 was not imported: %4.</source>
        <translation>Das Training vom %1 (%2) in %3 wurde nicht importiert: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: %n weiteres Training wurde nicht importiert.</numerusform>
            <numerusform>%1: %n weitere Trainings wurden nicht importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load the session of %1 (%2): %3.</source>
        <translation>Das Training vom %1 (%2) kann nicht geladen werden: %3.</translation>
    </message>
</context>
<context>
    <name>StorageFailure</name>
    <message>
        <source>the database is in use by another program</source>
        <translation>Die Datenbank wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>the database file is read-only</source>
        <translation>Die Datenbankdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk could not be read or written</source>
        <translation>Der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>the database file is damaged</source>
        <translation>Die Datenbankdatei ist beschädigt</translation>
    </message>
    <message>
        <source>the database file is missing or cannot be opened</source>
        <translation>Die Datenbankdatei fehlt oder kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the database reported an error</source>
        <translation>Die Datenbank hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>UnsavedPractices</name>
    <message>
        <source>Unsaved practice %1</source>
        <extracomment>The name of a document of practices that could not be saved; %1 is its date and time. Keep %1 at the end: the program finds the documents named so by the date and time that end their names.</extracomment>
        <translation>Nicht gespeichertes Training %1</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n Training konnte nicht in der Trainingsdatenbank gespeichert werden. Es wurde als %1 gespeichert und wird beim nächsten Start von dort übernommen.</numerusform>
            <numerusform>%n Trainings konnten nicht in der Trainingsdatenbank gespeichert werden. Sie wurden als %1 gespeichert und werden beim nächsten Start von dort übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n Training konnte weder in der Trainingsdatenbank noch als Dokument gespeichert werden.</numerusform>
            <numerusform>%n Trainings konnten weder in der Trainingsdatenbank noch als Dokument gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays in %2 until it is restored or you delete it.</source>
        <translation>Die Datei %1 bleibt im Ordner %2, bis sie übernommen wurde oder Sie sie löschen.</translation>
    </message>
    <message>
        <source>%1 in %2 was not written by this version of the program and is not restored by itself.</source>
        <translation>Die Datei %1 im Ordner %2 wurde nicht von dieser Programmversion geschrieben und wird nicht automatisch übernommen.</translation>
    </message>
    <message>
        <source>%1 is restored into the training database as soon as the database accepts writes (now: %2). Until then it stays in %3.</source>
        <translation>Die Datei %1 wird in die Trainingsdatenbank übernommen, sobald die Datenbank Schreibzugriffe annimmt (derzeit: %2). Bis dahin bleibt sie im Ordner %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n Training, das zuvor nicht gespeichert werden konnte, wurde aus %1 übernommen.</numerusform>
            <numerusform>%n Trainings, die zuvor nicht gespeichert werden konnten, wurden aus %1 übernommen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file could not be removed; you may delete it.</source>
        <translation>Die Datei konnte nicht entfernt werden; Sie können sie selbst löschen.</translation>
    </message>
    <message>
        <source>%1 in %2 has changed since the program wrote it and is not restored by itself.</source>
        <translation>Die Datei %1 im Ordner %2 wurde geändert, seit das Programm sie geschrieben hat, und wird nicht automatisch übernommen.</translation>
    </message>
    <message>
        <source>If it holds practices that are missing, import it from “Open recent sessions”.</source>
        <translation>Wenn sie fehlende Trainings enthält, importieren Sie sie unter „Letzte Trainings öffnen“.</translation>
    </message>
    <message>
        <source>%1 stays in %2: this version of the program cannot restore the rest of it.</source>
        <translation>Die Datei %1 bleibt im Ordner %2: Diese Version des Programms kann den Rest nicht daraus übernehmen.</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Firmware-Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Firmware-Aktualisierung wird gestartet</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Flash-Speicher wird gelöscht</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Firmware wird auf das Gerät geschrieben</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Firmware wird geprüft</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Gerät wird neu gestartet</translation>
    </message>
    <message>
        <source>The firmware file %1 cannot be used: %2.</source>
        <translation>Die Firmware-Datei %1 kann nicht verwendet werden: %2.</translation>
    </message>
</context>
</TS>
