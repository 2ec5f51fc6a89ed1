<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Lägg till skytt</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Det går inte att spara skytten</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Namnet finns redan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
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
        <translation>Befintliga träningsfiler har ett nyare format. Installera den senaste programvaran.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Fel vid öppning av träningsfilerna.</translation>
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
        <translation>Välj</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Teckenstil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Placeras %1 m från skytten</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Skriv ut tavla – %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Simulerat avstånd till tavlan</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Verkligt avstånd till den utskrivna tavlan i meter</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Skriv ut rubrik</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Skriv ut ram</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Skriv ut poängringar</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Skriv ut ringsiffror</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Skriv ut VELKO-logotyp</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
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
        <translation>Föregående kalibrering används. Om sensorfästet har justerats eller flyttats måste du kalibrera om.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Korrigera genom att klicka på tavlan där du anser att den verkliga träffen ska vara. Nästa skott flyttas i enlighet med detta.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>Träningen %1 för %2 är öppen på en skjutplats och togs inte bort.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Det går inte att ta bort träningen %1 för %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Skytten %1 har en träning öppen på en skjutplats och togs inte bort.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Det går inte att ta bort skytten %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Fel vid läsning från %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Filen %1 är inte ett giltigt VELKO-dokument.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installera den senaste programvaran för att komma åt träningar som sparats i ett nyare format.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Det går inte att importera %n fil.</numerusform>
            <numerusform>Det går inte att importera %n filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Det går inte att exportera till filen %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Det går inte att ta bort %n post.</numerusform>
            <numerusform>Det går inte att ta bort %n poster.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>Det går inte att läsa in träningen %1 för %2.</translation>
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
        <translation>Uppdateringen av den inbyggda programvaran misslyckades</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Startar uppdateringen av den inbyggda programvaran</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Raderar flashminnet</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Skriver den inbyggda programvaran till enheten</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Kontrollerar den inbyggda programvaran</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Startar om enheten</translation>
    </message>
</context>
</TS>
