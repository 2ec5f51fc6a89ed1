<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Zur Korrektur auf die Scheibe an der Stelle klicken, an der der tatsächliche Treffer liegen sollte. Der nächste Schuss wird entsprechend versetzt.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>Das Training %1 von %2 ist in einem Stand geöffnet und wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Das Training %1 von %2 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Schütze %1 hat ein Training in einem Stand geöffnet und wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Schütze %1 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Fehler beim Lesen von %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Die Datei %1 ist kein gültiges VELKO-Dokument.</translation>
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
        <source>Unable to load session %1 of %2.</source>
        <translation>Das Training %1 von %2 kann nicht geladen werden.</translation>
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
</context>
</TS>
