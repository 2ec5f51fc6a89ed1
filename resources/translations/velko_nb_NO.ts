<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Legg til skytter</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Kan ikke lagre skytteren</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Navnet finnes allerede</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Eksisterende treningsfiler har et nyere format. Installer nyeste programvare.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Feil ved åpning av treningsfilene.</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Skriftstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Plasseres %1 m fra skytteren</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Skriv ut skive – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulert avstand til skiven</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Faktisk avstand til den utskrevne skiven i meter</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Skriv ut tittel</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Skriv ut ramme</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Skriv ut poengringer</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Skriv ut ringtall</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Skriv ut VELKO-logo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Forrige kalibrering brukes. Hvis sensorfestet er justert eller flyttet, må du kalibrere på nytt.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>For å korrigere klikker du på skiven der du mener det virkelige treffet skal være. Neste skudd flyttes tilsvarende.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>Treningen %1 til %2 er åpen på en standplass og ble ikke slettet.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Kan ikke slette treningen %1 til %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Skytteren %1 har en trening åpen på en standplass og ble ikke slettet.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Kan ikke slette skytteren %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Feil ved lesing fra %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Filen %1 er ikke et gyldig VELKO-dokument.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installer nyeste programvare for å få tilgang til treninger lagret i et nyere format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Kan ikke importere %n fil.</numerusform>
            <numerusform>Kan ikke importere %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Kan ikke eksportere til filen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Kan ikke slette %n post.</numerusform>
            <numerusform>Kan ikke slette %n poster.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>Kan ikke laste inn treningen %1 til %2.</translation>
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
        <translation>Fastvareoppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Starter fastvareoppdateringen</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Sletter flashminnet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver fastvaren til enheten</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Kontrollerer fastvaren</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Starter enheten på nytt</translation>
    </message>
</context>
</TS>
